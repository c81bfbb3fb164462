// Keeps a fast body from passing through thin colliders between two physics steps: a ray cast
// along the step's movement stops it at a solid collider, or tells a skipped trigger that it
// was entered. The ray only sees colliders this one can touch, so those whose contacts with it
// are ignored (a shot and its owner) are looked through; along a step the body flew, it tests
// only the few shapes Box2D already pairs with it. Works with the object's box collider, or
// any collider when it has none.
#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"

namespace game {

class DontGoThroughThings2D : public engine::Component {
public:
    uint16_t layerMask = 0xFFFF;
    float skinWidth = 0.1f;

    float MinimumExtent() const { return minimumExtent; }
    // The collider to guard, when the template has it at hand: spares the search in Start,
    // made for every shot.
    void SetCollider(engine::Collider2D* collider) { guarded = collider; }

protected:
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;

private:
    engine::Vec2 CurrentPosition() const;

    // What every step reads first and together (the public settings are read only for a ray):
    // every flying shot has a guard.
    engine::Vec2 previousPosition;
    float sqrMinimumExtent = 0;
    // The guarded collider, from Start on, and what the ray along a step asks of it first,
    // kept here by the collider itself.
    engine::ColliderWatch watch;
    // The engine's, kept from Start: asking for it every step reads the object's record, one
    // memory fetch more for every flying shot.
    engine::PhysicsWorld* physics = nullptr;
    float minimumExtent = 0;
    float partialExtent = 0;
    engine::Collider2D* guarded = nullptr;  // as set, watched once the guard starts
};

}  // namespace game
