// Press feedback of a button (see PressZoom); a non-interactable button does not react.
#pragma once

#include "game/ui/press_zoom.h"

namespace engine {
class UiButton;
}

namespace game {

class ButtonZoom : public PressZoom {
public:
    static constexpr float Duration = 0.1f;
    static constexpr float ZoomFactor = 1.1f;

    // A negative `zoomFactor` uses ZoomFactor.
    explicit ButtonZoom(engine::Transform* targetTransform = nullptr, float zoomFactor = -1)
        : PressZoom(targetTransform, zoomFactor >= 0 ? zoomFactor : ZoomFactor, Duration) {}

    // Same as a release; for binding to other controls.
    void OnCancel() { Release(); }

protected:
    void Awake() override;
    bool Reacts() const override;

private:
    engine::UiButton* _button = nullptr;
};

}  // namespace game
