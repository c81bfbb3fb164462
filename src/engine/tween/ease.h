// Easing curves for tweens: map normalised time t in [0, 1] to eased progress.
#pragma once

namespace engine {

// The usual Penner curves. Every curve gives exactly 0 at t = 0 and exactly 1 at t = 1;
// the Back and Elastic ones overshoot in between. The default ease of a tween is OutQuad.
//
// Flash is a blink rather than a glide: the time is cut into kFlashSlots equal slots that
// alternate on (1) and off (0), starting on and ending on, so a value jumps between its
// start and end a few times and rests at its end. t = 0 still gives 0 (the start value).
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
    Flash,
};

// Number of on/off slots of Ease::Flash (odd, so the last slot is "on").
inline constexpr int kFlashSlots = 5;

// Eased progress for t; t is clamped to [0, 1].
float Evaluate(Ease ease, float t);

}  // namespace engine
