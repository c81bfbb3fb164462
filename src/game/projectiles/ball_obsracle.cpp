/*
 * Pushes the ball sideways by the sign of the direction alone: 0.2 gives +300, -5 gives -300.
 */
#include "game/projectiles/ball_obsracle.h"

#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/game_object.h"

namespace game {

void BallObsracle::OnForce(float direction) {
    auto* rb = gameObject().GetComponent<engine::Rigidbody2D>();
    if (!rb) return;
    rb->AddForce(engine::Vec2(direction >= 0 ? 1.0f : -1.0f, 0.0f) * Force, engine::ForceMode::Force);
}

}  // namespace game
