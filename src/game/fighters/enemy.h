// The computer fighter: a small state machine that idles, attacks on the spot, jumps toward
// the human, or jumps and attacks at once, by distance, by whether the human stands still and
// by chance. Only the stored difficulty scales it (the distance at which it attacks).
#pragma once

#include <functional>

#include "game/fighters/enemy_config.h"
#include "game/fighters/entity.h"

namespace game {

class Player;

class Enemy : public Entity {
public:
    // Which state routine runs, for the match interface and tests.
    enum class State { None, Idle, Attack, JumpAttack, Jump, Stun };

    Enemy() = default;

    void SetEnemyConfig(const EnemyConfig& config) { _config = config; }
    const EnemyConfig& GetEnemyConfig() const { return _config; }

    HDirection Direction() const;
    float DistancePlayer() const;
    // Scaled by the stored difficulty, read at every decision.
    float DistanceAttack() const;
    State CurrentState() const;
    bool IsSpawned() const { return _isSpawned; }
    bool HandIsEasingBack() const { return _onFinishAttack == &Enemy::UpdateFinishAttack; }
    Player* Opponent() const;

    void OnIdle() override;
    void OnJump() override;
    void OnAttack() override;
    void OnJumpAttack();
    void Jump(HDirection direction);
    void SpawnButtlet(bool isMutil);
    void SpawnEffectWeapon();
    void OnFinishAttack();

    // State routines.
    void UpdateIdle();
    void UpdateAttack();
    void UpdateJumpAttack();
    void UpdateJump();
    void UpdateFinishAttack();

protected:
    void Awake() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    using HandRoutine = void (Enemy::*)();
    void HandDoNothing() {}
    // Runs `action` after `delay` seconds of scaled time (at once for 0 or less); cancelled
    // by CancelDelayed and with the fighter.
    void Delay(float delay, std::function<void()> action);
    void CancelDelayed();
    void TurnHandOrBurst(float dt);

    HandRoutine _onFinishAttack = &Enemy::HandDoNothing;
    bool _isSpawned = false;
    EnemyConfig _config;
    engine::Ref<Player> _player;
    float _accTimeJump = 0;
    float _accTimeJumpAttack = 0;
    float _undecidedTime = 0;  // idle with the timer spent and no rule that applies
    int _delayTarget = 0;      // identity of this fighter's delayed actions in the tween manager
};

}  // namespace game
