// The hand of a fighter: carries the weapon, turns to aim, knows where the weapon fires from
// and in which direction, can be re-armed with any catalogue weapon, and, on the computer's
// fighter, senses when its trigger overlaps the human fighter.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "game/core/enums.h"

namespace game {

class Weapon;

class Hands : public engine::Component {
public:
    // Template wiring: the aim point (a child moving with the hand) and the hand's trigger.
    void Wire(engine::Transform* target, engine::Collider2D* trigger);

    engine::Transform* Target() const;
    game::Weapon* Weapon() const;
    bool CanAttack() const { return _canAttack; }

    // "Poleax", "Ak", "Cannon", "Pistol" or "Laser"; empty when unarmed.
    std::string WeaponName() const;
    // World position of the held weapon's point of fire (the hand's when unarmed).
    engine::Vec3 WeaponPos() const;
    // Unit vector from the hand toward the aim point (zero when they coincide).
    engine::Vec2 Direction() const;
    engine::Vec3 GetAngle() const;
    void SetAngle(engine::Vec3 angle);
    // One step of the ease back to `end`: 2.5 % of the way, on the raw angles (no wrapping).
    void ResetAngle(engine::Vec3 end);
    bool IsHandPlayer() const;
    // Arms the hand with catalogue weapon `id`; an id without a record keeps the weapon.
    void InitHand(game::WeaponID id);
    // How many weapons InitHand has built (for checks that re-arming happens only on change).
    int ArmCount() const { return _armCount; }

protected:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    engine::ObjectHandle _target;
    engine::Ref<game::Weapon> _weapon;
    bool _canAttack = false;
    engine::Ref<engine::Collider2D> _trigger;
    float _mirrorSign = 1;
    int _armCount = 0;
};

}  // namespace game
