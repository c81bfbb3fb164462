// The music switch of the settings popup, with its coloured state label.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class UiText;
}

namespace game {

class SettingMusic : public engine::Component {
public:
    static constexpr const char* On = "On";
    static constexpr const char* Off = "Off";

    explicit SettingMusic(engine::UiText* txtStateMusic) : _txtStateMusic(txtStateMusic) {}

    // Inverts the stored switch and tells the sound manager (the music keeps running muted).
    void Setting();

protected:
    void Start() override;

private:
    void Show();

    engine::UiText* _txtStateMusic;
};

}  // namespace game
