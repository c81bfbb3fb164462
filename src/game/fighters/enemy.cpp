/*
 * Runs the computer fighter as two routines side by side: the state routine set through SetUpdate,
 * and a hand routine in _onFinishAttack that either does nothing or eases the hand back.
 * UpdateIdle picks the next state; the attack states turn the hand until it can fire, and
 * UpdateJump waits for a landing. Shots go through SpawnButtlet, whose _isSpawned flag allows one
 * volley per attack. Its delayed actions belong to the current state: OnIdle, OnJump and
 * OnJumpAttack cancel whatever is still waiting.
 */
#include "game/fighters/enemy.h"

#include <cmath>

#include "engine/services/random.h"
#include "engine/services/services.h"
#include "engine/tween/tween.h"
#include "game/audio/sound_manager.h"
#include "game/core/game_manager.h"
#include "game/fighters/hands.h"
#include "game/fighters/player.h"
#include "game/fighters/team_band.h"
#include "game/persistence/game_prefs.h"

namespace game {

namespace {
constexpr float kHandTurnDegreesPerSecond = 200.0f;
constexpr float kAttackSeconds = 1.0f;
constexpr float kJumpSettleSeconds = 0.2f;
constexpr float kJumpGiveUpSeconds = 5.0f;
constexpr float kJumpAttackWaitSeconds = 2.0f;
constexpr float kBurstSpacing = 0.2f;
constexpr float kJumpForce = 500.0f;
constexpr float kJumpSideways = 0.2f;
// An opponent lying where no rule sends the computer (too far, or on its right) would be left
// alone for ever; after this long without a decision it jumps towards them anyway.
constexpr float kUndecidedSeconds = 3.0f;

// Gives 0, 1 or 2, so a test against 0 succeeds one time in three.
int DrawOneOfThree() { return engine::Engine::Current()->services().random->Range(0, 3); }
}  // namespace

void Enemy::Awake() {
    GameManager::Enemy = this;
    if (TeamBand* band = gameObject().GetComponentInChildren<TeamBand>(true)) band->SetBlue(false);
}

Player* Enemy::Opponent() const { return _player.Get(); }

HDirection Enemy::Direction() const {
    // Without an opponent the answer is Right; equal x positions also give Right, as the
    // comparison is strict.
    const Player* player = _player.Get();
    if (!player) return HDirection::Right;
    return transform().Position().x > player->transform().Position().x ? HDirection::Left : HDirection::Right;
}

float Enemy::DistancePlayer() const {
    const Player* player = _player.Get();
    // A distance of 0 makes a missing opponent count as within any positive attack distance.
    if (!player) return 0;
    return std::fabs(transform().Position().x - player->transform().Position().x);
}

float Enemy::DistanceAttack() const { return _config.DistanceAttack(GamePrefs::ComputerMode()); }

Enemy::State Enemy::CurrentState() const {
    // The state is not stored anywhere: it is read back from the routine in force, so a new state
    // routine needs a line here or it reports None.
    const Routine r = UpdateCallback();
    if (r == static_cast<Routine>(&Enemy::UpdateIdle)) return State::Idle;
    if (r == static_cast<Routine>(&Enemy::UpdateAttack)) return State::Attack;
    if (r == static_cast<Routine>(&Enemy::UpdateJumpAttack)) return State::JumpAttack;
    if (r == static_cast<Routine>(&Enemy::UpdateJump)) return State::Jump;
    if (IsStunning()) return State::Stun;
    return State::None;
}

void Enemy::OnStart() {
    // The opponent is taken once, here; it must be in place before OnIdle starts the decisions.
    _player = GameManager::MainPlayer.Get();
    Entity::OnStart();
    OnIdle();
}

void Enemy::OnUpdate() {
    if (IsPreview()) return;
    RunUpdateCallback();
    (this->*_onFinishAttack)();
    FixRotation();
    FixAnchorHingeJoint();
}

void Enemy::Delay(float delay, std::function<void()> action) {
    // The address of _delayTarget is the tag CancelDelayed kills by; its value is not used. The
    // actions capture `this`, so the link to the fighter's handle is what stops them outliving it.
    engine().tweens().DelayedCall(delay, std::move(action)).SetTarget(&_delayTarget).SetLink(Handle());
}

void Enemy::CancelDelayed() { engine().tweens().KillByTarget(&_delayTarget); }

void Enemy::Jump(HDirection direction) {
    SoundManager::PlaySound(SoundID::Jump);
    const float side = direction == HDirection::Left ? -kJumpSideways : kJumpSideways;
    // Pushes with (-100, 500) to the left or (100, 500) to the right.
    if (engine::Rigidbody2D* rb = Rigidbody())
        rb->AddForce(engine::Vec2(side, 1.0f) * kJumpForce, engine::ForceMode::Force);
}

void Enemy::OnIdle() {
    CancelDelayed();
    Entity::OnIdle();
    _undecidedTime = 0;
    SetRemainTime(_config.IdleTime());
    SetUpdate(static_cast<Routine>(&Enemy::UpdateIdle));
}

void Enemy::OnAttack() {
    _onFinishAttack = &Enemy::HandDoNothing;
    _isSpawned = false;
    SetRemainTime(kAttackSeconds);
    SetUpdate(static_cast<Routine>(&Enemy::UpdateAttack));
}

void Enemy::OnJumpAttack() {
    CancelDelayed();
    SetRemainTime(kAttackSeconds);
    _onFinishAttack = &Enemy::HandDoNothing;
    _accTimeJumpAttack = 0;
    Jump(Direction());
    _isSpawned = false;
    SetUpdate(static_cast<Routine>(&Enemy::UpdateJumpAttack));
}

void Enemy::OnJump() {
    CancelDelayed();
    _accTimeJump = 0;
    SetRemainTime(kJumpSettleSeconds);
    // Clears the old contact, so that the flag must be set again before UpdateJump takes it for a
    // landing.
    SetCollisionGround(false);
    Jump(Direction());
    SetUpdate(static_cast<Routine>(&Enemy::UpdateJump));
}

void Enemy::UpdateIdle() {
    AddRemainTime(-engine().time().DeltaTime());
    if (RemainTime() > 0) return;
    const Player* player = _player.Get();
    // Standing is tested before distance, so it brings on a jump attack however far away the
    // opponent is.
    if (player && player->Standing()) {
        OnJumpAttack();
    } else if (DistancePlayer() < DistanceAttack()) {
        if (DrawOneOfThree() == 0) {
            OnJumpAttack();
        } else {
            OnAttack();
        }
    } else if (DistancePlayer() < _config.DistanceJump() && Direction() == HDirection::Left) {
        // The undecided time grows only on frames where no earlier branch applied, and OnIdle
        // resets it. An opponent to the right and out of attack range is therefore jumped at after
        // about 3 seconds.
        OnJump();
    } else if ((_undecidedTime += engine().time().DeltaTime()) > kUndecidedSeconds) {
        OnJump();
    }
    // Otherwise the timer stays spent and the decision is made again next frame.
}

void Enemy::TurnHandOrBurst(float dt) {
    // Once the hand is easing back, turning it here would work against UpdateFinishAttack.
    if (_onFinishAttack == &Enemy::UpdateFinishAttack) return;
    Hands* hand = Hand();
    if (!hand) return;
    if (hand->CanAttack()) {
        SpawnButtlet(true);
    } else {
        engine::Vec3 angle = hand->GetAngle();
        // At 200 degrees per second, a full one-second attack turns the hand by about 200 degrees
        // if it never gets to fire.
        angle.z += dt * kHandTurnDegreesPerSecond;
        hand->SetAngle(angle);
    }
}

void Enemy::UpdateAttack() {
    const float dt = engine().time().DeltaTime();
    AddRemainTime(-dt);
    TurnHandOrBurst(dt);
    if (RemainTime() > 0) return;
    // Fires a single shot if the hand never lined up; after a burst _isSpawned is set and this
    // does nothing.
    SpawnButtlet(false);
    // With the opponent to the right a jump always follows; to the left, one time in three.
    if (DrawOneOfThree() == 0 || Direction() == HDirection::Right) {
        OnJump();
    } else {
        OnIdle();
    }
}

void Enemy::UpdateJumpAttack() {
    const float dt = engine().time().DeltaTime();
    AddRemainTime(-dt);
    TurnHandOrBurst(dt);
    if (RemainTime() > 0) return;
    Hands* hand = Hand();
    if (hand && hand->CanAttack()) {
        SpawnButtlet(true);
        OnIdle();
        return;
    }
    // Counts only after the first second has run out, so the fallback single shot comes about 3
    // seconds after the leap.
    _accTimeJumpAttack += dt;
    if (_accTimeJumpAttack > kJumpAttackWaitSeconds) {
        _accTimeJumpAttack = 0;
        SpawnButtlet(false);
        OnIdle();
    }
}

void Enemy::UpdateJump() {
    const float dt = engine().time().DeltaTime();
    AddRemainTime(-dt);
    _accTimeJump += dt;
    // The 0.2 second settle time keeps the moment of take-off from being read as a landing.
    if (RemainTime() <= 0 && (IsCollisionGround() || CanJump())) {
        const Player* player = _player.Get();
        if (player && player->Standing()) {
            OnAttack();
        } else {
            OnIdle();
        }
    }
    // A jump that never lands gives up; this may override the landing decision above.
    if (_accTimeJump > kJumpGiveUpSeconds) {
        _accTimeJump = 0;
        OnIdle();
    }
}

void Enemy::UpdateFinishAttack() {
    if (Hands* hand = Hand()) hand->ResetAngle(DefaultHandAngle());
}

void Enemy::SpawnButtlet(bool isMutil) {
    // One volley per attack: TurnHandOrBurst may ask on every frame, and only OnAttack and
    // OnJumpAttack clear the flag.
    if (_isSpawned) return;
    _isSpawned = true;
    if (isMutil) {
        const int amount = _config.AmountBullet();
        float finishAt = 0;
        for (int i = 0; i < amount; ++i) {
            Delay(kBurstSpacing * static_cast<float>(i), [this] { SpawnEffectWeapon(); });
            // Sums the offsets of the shots: three shots at 0, 0.2 and 0.4 seconds put the finish
            // at 0.6. With an amount of 0 nothing is fired and the finish has no delay.
            finishAt += kBurstSpacing * static_cast<float>(i);
        }
        Delay(finishAt, [this] { OnFinishAttack(); });
    } else {
        SpawnEffectWeapon();
        Delay(_config.DelayAttack(), [this] { OnFinishAttack(); });
    }
}

void Enemy::SpawnEffectWeapon() { FireWeapon(_player.Get()); }

// From the next call in OnUpdate the hand eases back on each frame, until a new attack puts
// HandDoNothing back.
void Enemy::OnFinishAttack() { _onFinishAttack = &Enemy::UpdateFinishAttack; }

}  // namespace game
