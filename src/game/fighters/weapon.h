// A weapon held in a hand: its kind, its projectile template, its point of fire and its
// placement in the hand.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "game/core/enums.h"

namespace game {

// What a weapon template authors.
struct WeaponSetup {
    engine::Vec3 defaultPos;
    engine::Vec3 localScale{1, 1, 1};
    engine::Vec3 localRotation;
    engine::Template bullet;
    game::WeaponID id = game::WeaponID::Default;
    WaeponType type = WaeponType::Pistol;
    engine::Transform* pointShot = nullptr;
};

class Weapon : public engine::Component {
public:
    void Configure(const WeaponSetup& setup);

    const engine::Template& Bullet() const { return _bullet; }
    game::WeaponID ID() const { return _id; }
    WaeponType Type() const { return _type; }
    int Damage() const { return _damage; }
    // World position of the point of fire (the weapon's own when none is wired).
    engine::Vec3 PointShot() const;

    // Stores the damage and restores the authored placement in the hand.
    void Construct(int damage);
    // Authoring commands: capture the current placement / apply the captured one.
    void OnConfig();
    void SetOnConfig();

private:
    engine::Vec3 _defaultPos;
    engine::Vec3 _localScale{1, 1, 1};
    engine::Vec3 _localRotation;
    engine::Template _bullet;
    game::WeaponID _id = game::WeaponID::Default;
    WaeponType _type = WaeponType::Pistol;
    engine::ObjectHandle _pointShot;
    int _damage = 0;
};

// The kind's name as the fighters compare it: "Poleax", "Ak", "Cannon", "Pistol", "Laser".
const char* WeaponTypeName(WaeponType type);

}  // namespace game
