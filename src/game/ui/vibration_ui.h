// The vibration switch: flips its own icon only. Its state starts off each time the control is
// created and is not stored; nothing in the game vibrates.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class UiImage;
}

namespace game {

class VibrationUI : public engine::Component {
public:
    VibrationUI(engine::UiImage* icon, std::string iconOn, std::string iconOff)
        : _icon(icon), _iconOn(std::move(iconOn)), _iconOff(std::move(iconOff)) {}

    void OnClick();
    bool IsOn() const { return _isOn; }

protected:
    void Start() override;

private:
    void ShowIcon();

    engine::UiImage* _icon;
    std::string _iconOn;
    std::string _iconOff;
    bool _isOn = false;
};

}  // namespace game
