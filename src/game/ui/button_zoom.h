// Press feedback of a button: it grows while pressed, shrinks back when the finger slides off,
// grows again when it slides back on, and rests at its normal size after the release. Runs on
// real time, so it also works in a paused game.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_handler.h"

namespace engine {
class UiButton;
}

namespace game {

class ButtonZoom : public engine::Component, public engine::PointerHandler {
public:
    static constexpr float Duration = 0.1f;
    static constexpr float ZoomFactor = 1.1f;

    // `targetTransform` null: the own element. A negative `zoomFactor` uses ZoomFactor.
    explicit ButtonZoom(engine::Transform* targetTransform = nullptr, float zoomFactor = -1)
        : _targetTransform(targetTransform), _zoomFactor(zoomFactor) {}

    void OnPointerDown(const engine::PointerEvent&) override;
    void OnPointerUp(const engine::PointerEvent&) override;
    void OnPointerEnter(const engine::PointerEvent&) override;
    void OnPointerExit(const engine::PointerEvent&) override;
    // Same as a release; for binding to other controls.
    void OnCancel();

    void SetIsEnable(bool value);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool Reacts() const;

    engine::Transform* _targetTransform = nullptr;
    float _zoomFactor = -1;
    engine::UiButton* _button = nullptr;
    engine::Vec3 _originalSize{1, 1, 1};
    engine::Vec3 _maxSize{1, 1, 1};
    engine::TweenRef _scaleTween;
    bool _isDown = false;
    bool _isEnable = true;
};

}  // namespace game
