/*
 * Start launches one endless tween on the door's local height, and each step goes through
 * MoveDoor, which prefers the physics body over the transform. Without a wired door nothing runs.
 */
#include "game/match/elevator.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"
#include "game/match/background.h"

namespace game {

float Elevator::Distance() const {
    const engine::BoxCollider2D* box = _door.Get();
    return box ? box->Size().y : 0.0f;
}

engine::Transform* Elevator::Door() const {
    engine::BoxCollider2D* box = _door.Get();
    return box ? &box->transform() : nullptr;
}

void Elevator::Start() {
    engine::BoxCollider2D* box = _door.Get();
    if (!box) return;
    // Must come before the door starts to move, because its path goes through the roof. It needs
    // the ground registered and its collider built by now.
    if (Background* ground = GameManager::GroundMain.Get())
        if (engine::BoxCollider2D* groundBox = ground->Collider()) engine().physics().IgnoreCollision(*box, *groundBox);
    // From a local height of 0 with a collider 2 high, the door sinks to -2 in two seconds, then
    // takes two more to return.
    const float from = box->transform().LocalPosition().y;
    // Linked to the elevator: destroying it ends the loop.
    engine()
        .tweens()
        .Float(from, -Distance(), kTravelSeconds, [this](float y) { MoveDoor(y); })
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(this)
        .SetLink(Handle());
}

void Elevator::MoveDoor(float localY) {
    engine::Transform* door = Door();
    if (!door) return;
    const engine::Vec3 local = door->LocalPosition();
    engine::Rigidbody2D* body = door->gameObject().GetComponent<engine::Rigidbody2D>();
    // A body is moved in world space, so the local target has to pass through the parent. Without
    // a body or a parent the local position is set directly.
    if (!body || !door->Parent()) {
        door->SetLocalPosition({local.x, localY, local.z});
        return;
    }
    // A kinematic body moved by velocity lifts what stands on it instead of teleporting
    // through it.
    body->MovePosition(door->Parent()->TransformPoint({local.x, localY}));
}

}  // namespace game
