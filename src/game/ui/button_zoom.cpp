#include "game/ui/button_zoom.h"

#include "engine/scene/engine.h"
#include "engine/ui/ui_button.h"
#include "game/ui/zoom_tween.h"

namespace game {

void ButtonZoom::Awake() {
    engine::Transform& target = _targetTransform ? *_targetTransform : transform();
    _targetTransform = &target;
    _button = gameObject().GetComponent<engine::UiButton>();
    _originalSize = target.LocalScale();
    const float factor = _zoomFactor >= 0 ? _zoomFactor : ZoomFactor;
    _maxSize = _originalSize * factor;
    _scaleTween = detail::MakeZoomTween(target, _originalSize, _maxSize, Duration);
}

void ButtonZoom::OnDestroy() { _scaleTween.Kill(); }

bool ButtonZoom::Reacts() const { return (!_button || _button->Interactable()) && _isEnable; }

void ButtonZoom::OnPointerDown(const engine::PointerEvent&) {
    if (!Reacts()) return;
    _isDown = true;
    _scaleTween.PlayForward();
}

void ButtonZoom::OnPointerUp(const engine::PointerEvent&) { OnCancel(); }

void ButtonZoom::OnCancel() {
    if (!Reacts()) return;
    _isDown = false;
    _scaleTween.PlayBackwards();
}

void ButtonZoom::OnPointerExit(const engine::PointerEvent&) {
    if (_isDown) _scaleTween.PlayBackwards();
}

void ButtonZoom::OnPointerEnter(const engine::PointerEvent&) {
    if (_isDown) _scaleTween.PlayForward();
}

void ButtonZoom::SetIsEnable(bool value) {
    _isDown = false;
    _isEnable = value;
    _scaleTween.PlayBackwards();
}

}  // namespace game
