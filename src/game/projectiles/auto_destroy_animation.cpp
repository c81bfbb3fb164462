/*
 * Counts down one play of the child effect's animation in scaled time, then finishes the object.
 */
#include "game/projectiles/auto_destroy_animation.h"

#include "engine/scene/engine.h"
#include "game/projectiles/effect_animation.h"

namespace game {

void AutoDestroyAnimation::Start() {
    const auto* animation = gameObject().GetComponentInChildren<EffectAnimation>();
    if (!animation) {
        OnFinish();
        return;
    }
    // Only a negative delay, the default, is replaced; one given as 0 or more is kept.
    if (_delay < 0) _delay = animation->CurrentStateLength() + engine().time().FixedDeltaTime();
}

void AutoDestroyAnimation::Update() {
    if (_delay <= 0) return;
    _delay -= engine().time().DeltaTime();
    if (_delay <= 0) OnFinish();
}

}  // namespace game
