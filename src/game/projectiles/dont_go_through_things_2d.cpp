#include "game/projectiles/dont_go_through_things_2d.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_world.h"

namespace game {

engine::Vec2 DontGoThroughThings2D::CurrentPosition() const {
    // The transform: code-flown bodies move it between steps, physics-flown ones are synced
    // to it after every step, so it is the body's position the next step starts from.
    return transform().Position().xy();
}

void DontGoThroughThings2D::Start() {
    physics = &engine().physics();
    if (!guarded) guarded = gameObject().GetComponent<engine::BoxCollider2D>();
    if (!guarded) guarded = gameObject().GetComponent<engine::Collider2D>();
    // Watched from here: a started component is always told OnDestroy, where it ends the watch.
    if (guarded) guarded->Watch(&watch);
    previousPosition = CurrentPosition();
    if (const engine::Collider2D* c = watch.Collider()) {
        // A 2D box has no depth: the smaller of its two half-extents.
        const engine::Vec2 e = c->Bounds().Extents();
        minimumExtent = std::min(e.x, e.y);
    }
    partialExtent = minimumExtent * (1.0f - skinWidth);
    sqrMinimumExtent = minimumExtent * minimumExtent;
}

void DontGoThroughThings2D::OnDestroy() {
    if (engine::Collider2D* watched = watch.Collider()) watched->Watch(nullptr);
}

void DontGoThroughThings2D::FixedUpdate() {
    const engine::Vec2 from = previousPosition;
    const engine::Vec2 position = CurrentPosition();
    const engine::Vec2 movement = position - from;
    previousPosition = position;
    const float sqrLength = movement.Dot(movement);
    if (sqrLength <= sqrMinimumExtent || sqrLength == 0) return;
    // Without a collider, a plain ray.
    const std::optional<engine::RaycastHit2D> hit = physics->RaycastAlong(watch, from, movement, layerMask, true);
    if (!hit) return;
    if (hit->collider->IsTrigger()) {
        if (engine::Collider2D* mine = watch.Collider()) physics->SendTriggerEnter(*hit->collider, *mine);
        previousPosition = CurrentPosition();  // in case the trigger moved this body
        return;
    }
    // Back off along the movement by a little less than the half-extent, so the next step
    // finds the contact instead of the far side of the collider.
    const engine::Vec2 stop = hit->point - movement * (partialExtent / std::sqrt(sqrLength));
    transform().SetPosition({stop.x, stop.y, transform().Position().z});
    previousPosition = CurrentPosition();
}

}  // namespace game
