// Keeps a fast body from passing through thin colliders between two physics steps: a ray cast
// along the step's movement stops it at a solid collider, or tells a skipped trigger that it
// was entered. Colliders whose contacts with this one are ignored (a shot and its owner) are
// looked through. Works with the object's box collider, or any collider when it has none.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"

namespace game {

class DontGoThroughThings2D : public engine::Component {
public:
    uint16_t layerMask = 0xFFFF;
    float skinWidth = 0.1f;

    float MinimumExtent() const { return minimumExtent; }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    engine::Vec2 CurrentPosition() const;
    // A hit that may stop this body: not its own collider, nor one whose contacts it ignores.
    bool Counts(const engine::RaycastHit2D& hit, engine::Collider2D* mine) const;

    float minimumExtent = 0;
    float partialExtent = 0;
    float sqrMinimumExtent = 0;
    engine::Vec2 previousPosition;
    engine::Ref<engine::Rigidbody2D> myRigidbody;
    engine::Ref<engine::Collider2D> myCollider;
    std::vector<engine::RaycastHit2D> _hits;
};

}  // namespace game
