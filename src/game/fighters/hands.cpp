/*
 * Arms a fighter's hand and turns its pose into a firing position and direction. InitHand swaps
 * the weapon object for one from the catalogue, and the name and firing point are then read from
 * whichever weapon is held. Direction compares the world positions of the hand and its aim point,
 * so it follows both rotation and mirroring without a sign of its own. Trigger events maintain the
 * flag behind CanAttack.
 */
#include "game/fighters/hands.h"

#include "game/catalogue/prefabs_factory.h"
#include "game/fighters/player.h"
#include "game/fighters/weapon.h"

namespace game {

namespace {
constexpr float kResetFactor = 0.025f;
}

void Hands::Wire(engine::Transform* target, engine::Collider2D* trigger) {
    _target = target ? target->gameObject().Handle() : engine::ObjectHandle{};
    _trigger = trigger;
}

engine::Transform* Hands::Target() const {
    engine::GameObject* o = engine().Resolve(_target);
    return o ? &o->transform() : nullptr;
}

game::Weapon* Hands::Weapon() const { return _weapon.Get(); }

void Hands::Awake() {
    _mirrorSign = transform().MirrorSign();
    if (!_weapon) _weapon = gameObject().GetComponentInChildren<game::Weapon>(true);
}

void Hands::Update() {
    // The trigger's shape was placed when it was made; a fighter mirrored afterwards (the
    // right-hand side) needs it placed again.
    const float sign = transform().MirrorSign();
    if (sign != _mirrorSign) {
        _mirrorSign = sign;
        if (engine::Collider2D* trigger = _trigger.Get()) trigger->Rebuild();
    }
}

std::string Hands::WeaponName() const {
    const game::Weapon* weapon = Weapon();
    return weapon ? WeaponTypeName(weapon->Type()) : std::string();
}

engine::Vec3 Hands::WeaponPos() const {
    const game::Weapon* weapon = Weapon();
    return weapon ? weapon->PointShot() : transform().Position();
}

engine::Vec2 Hands::Direction() const {
    const engine::Transform* target = Target();
    if (!target) return {};
    return (target->Position().xy() - transform().Position().xy()).Normalized();
}

engine::Vec3 Hands::GetAngle() const { return transform().LocalEulerAngles(); }

void Hands::SetAngle(engine::Vec3 angle) { transform().SetLocalEulerAngles(angle); }

// The step is a share of the remaining gap per call, not per second: from 40 toward 0 the hand
// goes to 39, then 38.025.
void Hands::ResetAngle(engine::Vec3 end) {
    // Raw component-wise interpolation: from 350 toward 0 it eases down, never through 360.
    SetAngle(engine::Lerp(GetAngle(), end, kResetFactor));
}

bool Hands::IsHandPlayer() const { return gameObject().GetComponentInParent<Player>() != nullptr; }

void Hands::InitHand(game::WeaponID id) {
    const PrefabsFactory* factory = PrefabsFactory::Instance();
    const WeaponData* data = factory ? factory->GetWeaponData(id) : nullptr;
    // The record is looked up before the old weapon is destroyed, so a failed lookup cannot leave
    // the hand empty.
    if (!data) return;
    if (game::Weapon* old = Weapon()) engine().Destroy(old->gameObject());
    engine::GameObject& built = engine().Instantiate(data->Weapon, transform());
    built.transform().SetLocalPosition({});
    _weapon = built.GetComponentInChildren<game::Weapon>(true);
    ++_armCount;
    if (game::Weapon* weapon = Weapon()) weapon->Construct(data->Damage);
}

void Hands::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag("Player") && !IsHandPlayer()) _canAttack = true;
}

// No owner check is needed here, because a human's hand never has the flag raised.
void Hands::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag("Player")) _canAttack = false;
}

}  // namespace game
