// The fighter driven by a human: binds one side's controls (its SideControls: the bus events of
// its on-screen buttons, its keys and its game pad), winds the hand while attack is held and fires on
// release, adds the saved weapon upgrades to its damage, and tells whether it has stood still.
#pragma once

#include "game/fighters/entity.h"

namespace game {

class Player : public Entity {
public:
    Player() = default;

    game::PlayerType Playertypes() const { return _playerType; }
    // Stores the side, registers the fighter as that side's player and subscribes its two
    // control listeners; the team band takes the side's colour. Set once per fighter.
    void SetPlayertypes(game::PlayerType type);
    void SetPlayerType(game::PlayerType type) { SetPlayertypes(type); }
    bool HasSide() const { return _hasSide; }

    // Stood on the floor for 3 s without a jump attempt.
    bool Standing() const { return _standing; }
    float AccTime() const { return _accTime; }

    // Hero damage plus the saved weapon's upgrades (not in two-player mode).
    int Damage() const override;

    // Control listeners.
    void OnButtonJump(ActionType type);
    void OnButtonAttack(ActionType type);

    void OnJump() override;
    void OnAttack() override;
    void OnFinishAttack();
    void OnIdle() override;
    void SpawnEffectWeapon();

    // State routines.
    void UpdateAttack();
    void UpdateFinishAttack();

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void ReadDeviceControls();
    void CheckStanding();
    void Unbind();

    game::PlayerType _playerType = game::PlayerType::Player1;
    bool _standing = false;
    float _accStandTime = 0;
    float _accTime = 0;
    bool _hasSide = false;
};

}  // namespace game
