/*
 * Tweens an image's alpha to hidden or shown. The public calls and the H and S keys all end in one
 * fade method, which does nothing without an image.
 */
#include "game/ui/ui_effect.h"

#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_image.h"

namespace game {

UIEffect::UIEffect(engine::UiImage* owner, float duration, float defaultAlpha)
    : _duration(duration), _defaultAlpha(defaultAlpha), _owner(owner) {}

void UIEffect::OnStart() {
    if (_owner) _owner->SetAlpha(_defaultAlpha);
}

void UIEffect::OnHide() { FadeTo(0); }

void UIEffect::OnShow() { FadeTo(1); }

void UIEffect::FadeTo(float alpha) {
    engine::Ref<engine::UiImage> ref = _owner;
    if (!ref) return;
    engine()
        .tweens()
        .To<float>([ref] { return ref ? ref->Alpha() : 0.0f; },
                   [ref](float a) {
                       // The tween is linked to this component and not to the image, so each step
                       // checks that the image is still there.
                       if (ref) ref->SetAlpha(a);
                   },
                   alpha, _duration)
        .SetEase(engine::Ease::Flash)
        .SetLink(Handle());
}

void UIEffect::Update() {
    engine::Input& input = engine().input();
    // If both keys go down in one frame, hiding wins.
    if (input.GetKeyDown(engine::Key::H)) OnHide();
    else if (input.GetKeyDown(engine::Key::S)) OnShow();
}

}  // namespace game
