// Press feedback shared by ButtonZoom and ImageZoom: the target grows while pressed, shrinks
// back when the finger slides off, grows again when it slides back on, and rests at its normal
// size after the release. Runs on real time, so it also works in a paused game.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_handler.h"

namespace game {

class PressZoom : public engine::Component, public engine::PointerHandler {
public:
    void OnPointerDown(const engine::PointerEvent&) override;
    void OnPointerUp(const engine::PointerEvent&) override;
    void OnPointerEnter(const engine::PointerEvent&) override;
    void OnPointerExit(const engine::PointerEvent&) override;
    void SetIsEnable(bool value);

protected:
    // `targetTransform` null: the own element.
    PressZoom(engine::Transform* targetTransform, float factor, float duration)
        : _targetTransform(targetTransform), _factor(factor), _duration(duration) {}
    void Awake() override;
    void OnDestroy() override;
    // Whether presses and releases are taken at all.
    virtual bool Reacts() const { return _isEnable; }
    void Release();

private:
    engine::Transform* _targetTransform = nullptr;
    float _factor;
    float _duration;
    engine::TweenRef _scaleTween;
    bool _isDown = false;
    bool _isEnable = true;
};

}  // namespace game
