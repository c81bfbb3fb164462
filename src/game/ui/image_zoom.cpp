/*
 * Prepares one tween between the target's scale at Awake and 1.1 times that, then plays it
 * forwards or backwards on pointer events. _isDown remembers a press, so sliding off the image
 * shrinks it and sliding back grows it again.
 */
#include "game/ui/image_zoom.h"

#include "engine/scene/engine.h"
#include "game/ui/zoom_tween.h"

namespace game {

void ImageZoom::Awake() {
    engine::Transform& target = _targetTransform ? *_targetTransform : transform();
    _targetTransform = &target;
    _originalSize = target.LocalScale();
    _maxSize = _originalSize * MaxSizeRatio;
    _scaleTween = detail::MakeZoomTween(target, _originalSize, _maxSize, Duration);
}

void ImageZoom::OnDestroy() { _scaleTween.Kill(); }

void ImageZoom::OnPointerDown(const engine::PointerEvent&) {
    if (!_isEnable) return;
    _isDown = true;
    _scaleTween.PlayForward();
}

void ImageZoom::OnPointerUp(const engine::PointerEvent&) {
    if (!_isEnable) return;
    _isDown = false;
    _scaleTween.PlayBackwards();
}

void ImageZoom::OnPointerEnter(const engine::PointerEvent&) {
    if (_isDown) _scaleTween.PlayForward();
}

void ImageZoom::OnPointerExit(const engine::PointerEvent&) {
    if (_isDown) _scaleTween.PlayBackwards();
}

void ImageZoom::SetIsEnable(bool value) {
    // Forgets a held press, since a release that arrives while disabled is ignored and would leave
    // _isDown set.
    _isDown = false;
    _isEnable = value;
    _scaleTween.PlayBackwards();
}

}  // namespace game
