#include "game/ui/zoom_tween.h"

#include "engine/scene/engine.h"
#include "engine/tween/tween.h"

namespace game::detail {

engine::TweenRef MakeZoomTween(engine::Transform& target, engine::Vec3 originalSize, engine::Vec3 maxSize,
                               float duration) {
    engine::GameObject& owner = target.gameObject();
    engine::Transform* t = &target;
    // Explicit ends rather than "from the current scale": a press that lands while another
    // animation is still moving the element must not shift its resting size.
    engine::TweenRef tween = owner.engine()
                                 .tweens()
                                 .Float(0, 1, duration,
                                        [t, originalSize, maxSize](float k) {
                                            t->SetLocalScale(engine::Lerp(originalSize, maxSize, k));
                                        })
                                 .SetUnscaled()
                                 .SetAutoKill(false)
                                 .SetLink(owner.Handle());
    tween.Pause();
    return tween;
}

}  // namespace game::detail
