/*
 * Holds a weapon's projectile, damage and placement in the hand. Configure only stores the
 * placement; the transform moves when Construct or SetOnConfig applies it, so Configure has to
 * come first.
 */
#include "game/fighters/weapon.h"

namespace game {

void Weapon::Configure(const WeaponSetup& setup) {
    _defaultPos = setup.defaultPos;
    _localScale = setup.localScale;
    _localRotation = setup.localRotation;
    _bullet = setup.bullet;
    _id = setup.id;
    _type = setup.type;
    _pointShot = setup.pointShot ? setup.pointShot->gameObject().Handle() : engine::ObjectHandle{};
}

// The handle is resolved on every call, so a muzzle object that is gone falls back to the weapon's
// own position.
engine::Vec3 Weapon::PointShot() const {
    if (const engine::GameObject* point = engine().Resolve(_pointShot)) return point->transform().Position();
    return transform().Position();
}

void Weapon::Construct(int damage) {
    _damage = damage;
    SetOnConfig();
}

// Overwrites the configured placement, so a later Construct restores the captured one.
void Weapon::OnConfig() {
    _defaultPos = transform().LocalPosition();
    _localScale = transform().LocalScale();
    _localRotation = transform().LocalEulerAngles();
}

void Weapon::SetOnConfig() {
    transform().SetLocalPosition(_defaultPos);
    transform().SetLocalScale(_localScale);
    transform().SetLocalEulerAngles(_localRotation);
}

const char* WeaponTypeName(WaeponType type) {
    switch (type) {
        case WaeponType::Poleax: return "Poleax";
        case WaeponType::Ak: return "Ak";
        case WaeponType::Cannon: return "Cannon";
        case WaeponType::Pistol: return "Pistol";
        case WaeponType::Laser: return "Laser";
    }
    // A value matching no case gives an empty string, so callers can compare the result without a
    // null check.
    return "";
}

}  // namespace game
