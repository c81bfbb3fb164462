/*
 * Stops the engine's whole tween set, not just this object's own.
 */
#include "game/core/scene_behaviour.h"

#include "engine/scene/engine.h"
#include "engine/tween/tween.h"

namespace game {

void SceneBehaviour::OnDestroy() { engine().tweens().KillAll(false); }

}  // namespace game
