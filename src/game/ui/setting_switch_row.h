// A switch row of the settings popup: flips one stored audio switch and shows its state in a
// coloured label, green "On" or red "Off". SettingSound and SettingMusic are this row for the
// sound effects and for the music.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class UiText;
}

namespace game {

struct AudioSwitch;

class SettingSwitchRow : public engine::Component {
public:
    static constexpr const char* On = "On";
    static constexpr const char* Off = "Off";

    // Inverts the stored switch and tells the sound manager.
    void Setting();

protected:
    SettingSwitchRow(const AudioSwitch& audioSwitch, engine::UiText* txtState)
        : _switch(audioSwitch), _txtState(txtState) {}
    void Start() override;

private:
    void Show();

    const AudioSwitch& _switch;
    engine::UiText* _txtState;
};

}  // namespace game
