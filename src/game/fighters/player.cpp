/*
 * Turns one side's control events, keys and pad into jumps and hand-aimed shots. Button events and
 * device input end in the same handlers, which pick the state routine that OnUpdate then runs each
 * frame: pressing attack selects the wind-up, releasing it fires and selects the ease back. A stun
 * blocks these handlers. Saved upgrades, the agreed loadout and the opponent depend on the game
 * mode and on the side, so the side must be set before the fighter starts.
 */
#include "game/fighters/player.h"

#include "engine/input/input.h"
#include "game/core/game_manager.h"
#include "game/core/manager.h"
#include "game/core/saturating.h"
#include "game/fighters/control_capture.h"
#include "game/fighters/enemy.h"
#include "game/fighters/hands.h"
#include "game/fighters/side_controls.h"
#include "game/fighters/side_loadout.h"
#include "game/fighters/team_band.h"
#include "game/persistence/user_data_helper.h"

namespace game {

namespace {
constexpr float kStandSeconds = 3.0f;
constexpr float kWindDegreesPerSecondSquared = 10.0f;
}  // namespace

void Player::SetPlayertypes(game::PlayerType type) {
    // Must run before the side is overwritten: Unbind finds the old listeners through _playerType.
    if (_hasSide) Unbind();
    _playerType = type;
    _hasSide = true;
    const SideControls& controls = ControlsOf(type);
    *controls.player = this;
    controls.onJump->Subscribe(this, &Player::OnButtonJump);
    controls.onAttack->Subscribe(this, &Player::OnButtonAttack);
    if (TeamBand* band = gameObject().GetComponentInChildren<TeamBand>(true)) band->SetBlue(IsPlayer1(type));
}

void Player::Unbind() {
    const SideControls& controls = ControlsOf(_playerType);
    controls.onJump->Unsubscribe(this, &Player::OnButtonJump);
    controls.onAttack->Unsubscribe(this, &Player::OnButtonAttack);
}

void Player::OnDestroy() {
    Unbind();
    Entity::OnDestroy();
}

int Player::Damage() const {
    int damage = GetDamageCmp().DamageMax();
    if (IsP2(Manager::Instance().GameMode())) return damage;
    if (const auto& weapon = UserDataHelper::UserData().WeaponCurrent())
        damage = SaturatingAdd(damage, weapon->DamageExtra());
    return damage;
}

int Player::MaxHp() const {
    const int hp = Entity::MaxHp();
    // Bought hit points stay out of previews and two-player matches, which use the hero's own
    // value.
    if (IsPreview() || IsP2(Manager::Instance().GameMode())) return hp;
    // The hero in use is the one a single human fights with: its bought hit points count.
    if (const auto& hero = UserDataHelper::UserData().HeroCurrent()) return hp + hero->HpExtra();
    return hp;
}

void Player::OnStart() {
    Entity::OnStart();
    if (IsPreview() || !IsGamePlay(Manager::Instance().SceneType())) return;
    // An agreed loadout for this side wins over the saved weapon, hence the early return.
    if (const std::optional<SideLoadout>& agreed = SideLoadouts::Of(_playerType)) {
        SetWeaponID(agreed->weapon);
        return;
    }
    if (const auto& weapon = UserDataHelper::UserData().WeaponCurrent()) SetWeaponID(weapon->Id());
}

// Controls come first, so a press picks the routine that already runs in this same frame.
void Player::OnUpdate() {
    ReadDeviceControls();
    RunUpdateCallback();
    Entity::OnUpdate();
    CheckStanding();
}

void Player::ReadDeviceControls() {
    // Keys and pads act directly: no ready or pause check, unlike the on-screen buttons.
    // Online they reach the fighter through the captured presses instead.
    if (ControlRouting::Capture) return;
    const SideControls& controls = ControlsOf(_playerType);
    const engine::Input& input = engine().input();
    if (controls.JumpPressed(input)) OnJump();
    const bool attackDown = controls.AttackPressed(input);
    const bool attackUp = controls.AttackReleased(input);
    if (attackDown) {
        OnAttack();
    } else if (attackUp) {
        OnFinishAttack();
    }
}

// Floor contact of either body or leg counts. Time in the air pauses the count without clearing
// it: 2 s on the floor, a knock upward, then 1 s more still makes 3 s.
void Player::CheckStanding() {
    if (!IsCollisionGround() && !CanJump()) return;
    _accStandTime += engine().time().DeltaTime();
    if (_accStandTime >= kStandSeconds) _standing = true;
}

// Bus events do not depend on this fighter's per-frame work, so a finished or preview fighter has
// to be ruled out here.
void Player::OnButtonJump(ActionType type) {
    if (type == ActionType::Jump && !IsFinish() && !IsPreview()) OnJump();
}

void Player::OnButtonAttack(ActionType type) {
    if (IsFinish() || IsPreview()) return;
    if (type == ActionType::FinishAttack) {
        OnFinishAttack();
    } else if (type == ActionType::Attack) {
        OnAttack();
    }
}

void Player::OnJump() {
    // A press while stunned is no attempt: it leaves the standing time as it was.
    if (IsStunning()) return;
    Entity::OnJump();
    // Every attempt counts, also one in the air that pushed nothing.
    _accStandTime = 0;
    _standing = false;
}

void Player::OnAttack() {
    if (IsStunning()) return;
    _accTime = 0;
    SetUpdate(static_cast<Routine>(&Player::UpdateAttack));
}

void Player::UpdateAttack() {
    Hands* hand = Hand();
    _accTime += engine().time().DeltaTime();
    if (!hand) return;
    engine::Vec3 angle = hand->GetAngle();
    // The step grows with the time held: at 0.5 s one frame adds 0.5 * 10 = 5 degrees.
    angle.z += _accTime * kWindDegreesPerSecondSquared;
    hand->SetAngle(angle);
}

void Player::OnFinishAttack() {
    if (IsStunning()) return;
    // Fires before the routine changes, so the shot leaves at the wound-up angle.
    SpawnEffectWeapon();
    SetUpdate(static_cast<Routine>(&Player::UpdateFinishAttack));
}

void Player::UpdateFinishAttack() {
    // Stays the routine until another replaces it, with ever smaller steps: 40 degrees from rest,
    // one frame takes off 1.
    if (Hands* hand = Hand()) hand->ResetAngle(DefaultHandAngle());
}

void Player::OnIdle() {
    Entity::OnIdle();
    SetUpdate(static_cast<Routine>(&Player::UpdateFinishAttack));
}

void Player::SpawnEffectWeapon() {
    Entity* opponent = nullptr;
    if (IsP2(Manager::Instance().GameMode())) {
        opponent = IsPlayer1(_playerType) ? static_cast<Entity*>(GameManager::MainPlayer2.Get())
                                          : static_cast<Entity*>(GameManager::MainPlayer.Get());
    } else {
        opponent = GameManager::Enemy.Get();
    }
    FireWeapon(opponent);
}

}  // namespace game
