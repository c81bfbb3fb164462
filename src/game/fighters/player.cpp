#include "game/fighters/player.h"

#include "engine/input/input.h"
#include "game/core/event_handler.h"
#include "game/core/game_manager.h"
#include "game/core/manager.h"
#include "game/core/saturating.h"
#include "game/fighters/enemy.h"
#include "game/fighters/hands.h"
#include "game/fighters/team_band.h"
#include "game/persistence/user_data_helper.h"

namespace game {

namespace {
constexpr float kStandSeconds = 3.0f;
constexpr float kWindDegreesPerSecondSquared = 10.0f;

// A side's own devices: keys and the game pad of the same index.
struct SideKeys {
    engine::Key jump, attack;
    int pad;
};
constexpr SideKeys kPlayer1Keys{engine::Key::W, engine::Key::E, 0};
constexpr SideKeys kPlayer2Keys{engine::Key::O, engine::Key::P, 1};
}  // namespace

void Player::SetPlayertypes(game::PlayerType type) {
    if (_hasSide) Unbind();
    _playerType = type;
    _hasSide = true;
    if (IsPlayer1(type)) {
        GameManager::MainPlayer = this;
        EventHandler::onButtonJump.Subscribe(this, &Player::OnButtonJump);
        EventHandler::onButtonAttack.Subscribe(this, &Player::OnButtonAttack);
    } else {
        GameManager::MainPlayer2 = this;
        EventHandler::onButtonJump2.Subscribe(this, &Player::OnButtonJump);
        EventHandler::onButtonAttack2.Subscribe(this, &Player::OnButtonAttack);
    }
    if (TeamBand* band = gameObject().GetComponentInChildren<TeamBand>(true)) band->SetBlue(IsPlayer1(type));
}

void Player::Unbind() {
    if (IsPlayer1(_playerType)) {
        EventHandler::onButtonJump.Unsubscribe(this, &Player::OnButtonJump);
        EventHandler::onButtonAttack.Unsubscribe(this, &Player::OnButtonAttack);
    } else {
        EventHandler::onButtonJump2.Unsubscribe(this, &Player::OnButtonJump);
        EventHandler::onButtonAttack2.Unsubscribe(this, &Player::OnButtonAttack);
    }
}

void Player::OnDestroy() {
    Unbind();
    Entity::OnDestroy();
}

int Player::Damage() const {
    int damage = GetDamageCmp().DamageMax();
    if (IsP2(Manager::Instance().GameMode())) return damage;
    if (const auto& weapon = UserDataHelper::UserData().WeaponCurrent()) damage = SaturatingAdd(damage, weapon->DamageExtra());
    return damage;
}

void Player::OnStart() {
    Entity::OnStart();
    if (!IsGamePlay(Manager::Instance().SceneType())) return;
    if (const auto& weapon = UserDataHelper::UserData().WeaponCurrent()) SetWeaponID(weapon->Id());
}

void Player::OnUpdate() {
    ReadDeviceControls();
    RunUpdateCallback();
    Entity::OnUpdate();
    CheckStanding();
}

void Player::ReadDeviceControls() {
    // Keys and pads act directly: no ready or pause check, unlike the on-screen buttons.
    const SideKeys& keys = IsPlayer1(_playerType) ? kPlayer1Keys : kPlayer2Keys;
    const engine::Input& input = engine().input();
    if (input.GetKeyDown(keys.jump) || input.GetPadDown(keys.pad, engine::PadButton::South)) OnJump();
    const bool attackDown =
        input.GetKeyDown(keys.attack) || input.GetPadDown(keys.pad, engine::PadButton::East);
    const bool attackUp = input.GetKeyUp(keys.attack) || input.GetPadUp(keys.pad, engine::PadButton::East);
    if (attackDown) {
        OnAttack();
    } else if (attackUp) {
        OnFinishAttack();
    }
}

void Player::CheckStanding() {
    if (!IsCollisionGround() && !CanJump()) return;
    _accStandTime += engine().time().DeltaTime();
    if (_accStandTime >= kStandSeconds) _standing = true;
}

void Player::OnButtonJump(ActionType type) {
    if (type == ActionType::Jump && !IsFinish()) OnJump();
}

void Player::OnButtonAttack(ActionType type) {
    if (IsFinish()) return;
    if (type == ActionType::FinishAttack) {
        OnFinishAttack();
    } else if (type == ActionType::Attack) {
        OnAttack();
    }
}

void Player::OnJump() {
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
    angle.z += _accTime * kWindDegreesPerSecondSquared;
    hand->SetAngle(angle);
}

void Player::OnFinishAttack() {
    if (IsStunning()) return;
    SpawnEffectWeapon();
    SetUpdate(static_cast<Routine>(&Player::UpdateFinishAttack));
}

void Player::UpdateFinishAttack() {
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
