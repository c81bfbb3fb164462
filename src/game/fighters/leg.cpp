/*
 * Tracks the leg's floor contact from collision events: a ground touch sets the flag that CanJump
 * returns, and its end clears it.
 */
#include "game/fighters/leg.h"

#include "engine/physics/collision_2d.h"
#include "engine/scene/game_object.h"

namespace game {

void Leg::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.gameObject && collision.gameObject->CompareTag("Ground")) _isCollisionGround = true;
}

void Leg::OnCollisionExit2D(const engine::Collision2D& collision) {
    if (collision.gameObject && collision.gameObject->CompareTag("Ground")) _isCollisionGround = false;
}

}  // namespace game
