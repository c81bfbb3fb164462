#include "game/ui/press_zoom.h"

#include "engine/scene/engine.h"

namespace game {

void PressZoom::Awake() {
    engine::Transform& target = _targetTransform ? *_targetTransform : transform();
    _targetTransform = &target;
    const engine::Vec3 originalSize = target.LocalScale();
    const engine::Vec3 maxSize = originalSize * _factor;
    engine::Transform* t = &target;
    // Explicit ends rather than "from the current scale": a press that lands while another
    // animation is still moving the element must not shift its resting size. Kept and paused,
    // so a press plays it forwards and a release backwards from wherever it stands.
    _scaleTween =
        engine()
            .tweens()
            .Float(0, 1, _duration,
                   [t, originalSize, maxSize](float k) { t->SetLocalScale(engine::Lerp(originalSize, maxSize, k)); })
            .SetUnscaled()
            .SetAutoKill(false)
            .SetLink(target.gameObject().Handle());
    _scaleTween.Pause();
}

void PressZoom::OnDestroy() { _scaleTween.Kill(); }

void PressZoom::OnPointerDown(const engine::PointerEvent&) {
    if (!Reacts()) return;
    _isDown = true;
    _scaleTween.PlayForward();
}

void PressZoom::OnPointerUp(const engine::PointerEvent&) { Release(); }

void PressZoom::Release() {
    if (!Reacts()) return;
    _isDown = false;
    _scaleTween.PlayBackwards();
}

void PressZoom::OnPointerEnter(const engine::PointerEvent&) {
    if (_isDown) _scaleTween.PlayForward();
}

void PressZoom::OnPointerExit(const engine::PointerEvent&) {
    if (_isDown) _scaleTween.PlayBackwards();
}

void PressZoom::SetIsEnable(bool value) {
    _isDown = false;
    _isEnable = value;
    _scaleTween.PlayBackwards();
}

}  // namespace game
