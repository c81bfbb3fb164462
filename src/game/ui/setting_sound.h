// The sound-effects switch of the settings popup, with its coloured state label.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class UiText;
}

namespace game {

class SettingSound : public engine::Component {
public:
    static constexpr const char* On = "On";
    static constexpr const char* Off = "Off";

    explicit SettingSound(engine::UiText* txtStateSound) : _txtStateSound(txtStateSound) {}

    // Inverts the stored switch and tells the sound manager.
    void Setting();

protected:
    void Start() override;

private:
    void Show();

    engine::UiText* _txtStateSound;
};

}  // namespace game
