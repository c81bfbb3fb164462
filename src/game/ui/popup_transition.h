// The shared opening of popups: the content grows from half its scale with a slight
// overshoot while a dark layer fades in behind it. Both tweens are returned for the popup's
// opening sequence, which runs them on real time.
#pragma once

#include "engine/tween/tween.h"

namespace engine {
class Transform;
}

namespace game {

class Popup;

class PopupTransition {
public:
    PopupTransition() = delete;

    static constexpr float StartScaleFactor = 0.5f;
    static constexpr float ScaleDuration = 0.2f;
    static constexpr float FadeDuration = 0.2f;
    static constexpr const char* kBackgroundName = "BG";

    // Sets the content to half its scale and returns the growth back to it (back-out).
    static engine::TweenRef ScalePopup(engine::Transform& content);
    // Adds the "BG" layer as the popup's first child (stretched, swallowing touches, the
    // catalogue's plain sprite in transparent black) and returns its fade to `backgroundAlpha`.
    static engine::TweenRef FadeBackground(Popup& popup, float backgroundAlpha);
};

}  // namespace game
