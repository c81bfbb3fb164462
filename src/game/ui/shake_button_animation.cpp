/*
 * Shakes a button in repeated bursts. Start builds one paused sequence of swings with a scale
 * pulse, and every shake restarts it. OnPlay arms a countdown that Update runs down in scaled
 * time, firing a burst at each expiry until OnStop disarms it.
 */
#include "game/ui/shake_button_animation.h"

#include "engine/scene/engine.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"

namespace game {

void ShakeButtonAnimation::Start() {
    if (!targetTransform) targetTransform = &transform();
    engine::Transform& target = *targetTransform;
    _originalScale = target.LocalScale();
    _minRotate = {0, 0, -angle};
    _maxRotate = {0, 0, angle};
    _button = gameObject().GetComponent<engine::UiButton>();

    engine::TweenManager& tweens = engine().tweens();
    engine::Transform* t = &target;
    // Kept after it completes, because RestartShake plays this same sequence again each time.
    _shakeSequence = tweens.Sequence().SetAutoKill(false).SetLink(Handle());
    // Leads into the swings, which begin at _minRotate; without it the target would jump there.
    _shakeSequence.Append(engine::TweenLocalRotate(tweens, target, _minRotate, duration));
    // Five half-swings: -15 → +15 → -15 → +15 → -15 → +15.
    _shakeSequence.Append(tweens
                              .Float(0, 1, duration,
                                     [this, t](float p) {
                                         _shakeProgress = p;
                                         t->SetLocalEulerAngles(engine::Lerp(_minRotate, _maxRotate, p));
                                     })
                              .SetLoops(5, engine::LoopType::Yoyo));
    // Runs alongside the swings: 0.25 s up to the enlarged scale and 0.25 s back.
    _shakeSequence.Join(
        engine::TweenScale(tweens, target, _originalScale * scaleFactor, 0.25f).SetLoops(2, engine::LoopType::Yoyo));
    // An odd number of half-swings ends at +angle, so the target still has to be levelled.
    _shakeSequence.Append(engine::TweenLocalRotate(tweens, target, {0, 0, 0}, duration));
    _shakeSequence.Pause();
    target.SetLocalEulerAngles({0, 0, 0});
}

void ShakeButtonAnimation::OnPlay() {
    _repeating = true;
    _untilShake = kFirstShake;
}

void ShakeButtonAnimation::OnStop() {
    SetOwnAlpha(0.5f);
    _repeating = false;
}

void ShakeButtonAnimation::Update() {
    if (!_repeating) return;
    _untilShake -= engine().time().DeltaTime();
    // Adding kCycle instead of resetting keeps the overshoot, so the rhythm doesn't drift; a frame
    // longer than a cycle loops more than once.
    while (_repeating && _untilShake <= 0) {
        _untilShake += kCycle;
        Shake();
    }
}

void ShakeButtonAnimation::Shake() {
    SetOwnAlpha(1);
    RestartShake();
    // One burst is three shakes, at 0, 1 and 2 seconds. The link ties the waiting calls, which
    // capture this, to the object.
    for (float after : {1.0f, 2.0f}) engine().tweens().DelayedCall(after, [this] { RestartShake(); }).SetLink(Handle());
}

void ShakeButtonAnimation::RestartShake() { _shakeSequence.Restart(); }

void ShakeButtonAnimation::SetOwnAlpha(float alpha) {
    if (auto* image = gameObject().GetComponent<engine::UiImage>()) image->SetAlpha(alpha);
}

void ShakeButtonAnimation::OnDestroy() {
    _repeating = false;
    _shakeSequence.Kill();
}

}  // namespace game
