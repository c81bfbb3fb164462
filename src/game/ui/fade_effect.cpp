/*
 * Plays one sequence per OnFade call: alpha to 1, OnFadeIn, alpha to 0, OnFadeOut, with _durartion
 * spent on each half. Without an image neither callback runs.
 */
#include "game/ui/fade_effect.h"

#include "engine/tween/tween.h"
#include "engine/ui/ui_image.h"

namespace game {

FadeEffect::FadeEffect(engine::UiImage* image, float durartion) : _durartion(durartion), _image(image) {}

void FadeEffect::OnFade() {
    engine::UiImage* image = _image.Get();
    if (!image) return;
    // Touches are caught from the start, while the image may still be invisible, until OnFadeOut
    // has returned.
    image->SetRaycastTarget(true);
    engine::TweenManager& tweens = engine().tweens();
    engine::Ref<engine::UiImage> ref = _image;
    auto alpha = [&tweens, ref](float to, float d) {
        return tweens.To<float>([ref] { return ref ? ref->Alpha() : 0.0f; },
                                [ref](float a) {
                                    if (ref) ref->SetAlpha(a);
                                },
                                to, d);
    };
    // Belongs to this component's object; the image is reached through a reference that
    // turns null if it goes first.
    tweens.Sequence()
        .SetLink(Handle())
        .Append(alpha(1, _durartion))
        .AppendCallback([this] {
            // Looked up when the sequence gets here, so a callback set after OnFade still runs.
            if (OnFadeIn) OnFadeIn();
        })
        .Append(alpha(0, _durartion))
        .AppendCallback([this, ref] {
            if (OnFadeOut) OnFadeOut();
            if (ref) ref->SetRaycastTarget(false);
        });
}

}  // namespace game
