/*
 * Schedules the object's removal on a tween delay linked to this component's handle.
 */
#include "game/projectiles/auto_destroy.h"

#include "engine/scene/engine.h"
#include "engine/tween/tween.h"

namespace game {

void AutoDestroy::Start() {
    engine().tweens().DelayedCall(_delay, [this] { OnFinish(); }).SetLink(Handle());
}

}  // namespace game
