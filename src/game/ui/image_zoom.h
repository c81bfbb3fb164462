// Press feedback of a plain image: like ButtonZoom, but it consults no button and always grows
// by MaxSizeRatio.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_handler.h"

namespace game {

class ImageZoom : public engine::Component, public engine::PointerHandler {
public:
    static constexpr float Duration = 0.1f;
    static constexpr float MaxSizeRatio = 1.1f;

    explicit ImageZoom(engine::Transform* targetTransform = nullptr) : _targetTransform(targetTransform) {}

    void OnPointerDown(const engine::PointerEvent&) override;
    void OnPointerUp(const engine::PointerEvent&) override;
    void OnPointerEnter(const engine::PointerEvent&) override;
    void OnPointerExit(const engine::PointerEvent&) override;

    void SetIsEnable(bool value);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Transform* _targetTransform = nullptr;
    engine::Vec3 _originalSize{1, 1, 1};
    engine::Vec3 _maxSize{1, 1, 1};
    engine::TweenRef _scaleTween;
    bool _isDown = false;
    bool _isEnable = true;
};

}  // namespace game
