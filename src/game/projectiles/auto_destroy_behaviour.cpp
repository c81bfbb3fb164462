/*
 * Finishes at most once, even if the callback calls OnFinish again, then destroys the object.
 */
#include "game/projectiles/auto_destroy_behaviour.h"

#include "engine/scene/engine.h"

namespace game {

void AutoDestroyBehaviour::OnFinish() {
    if (_finished) return;
    _finished = true;
    if (_callback) _callback(gameObject());
    engine().Destroy(gameObject());
}

}  // namespace game
