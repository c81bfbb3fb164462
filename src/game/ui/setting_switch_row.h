// A switch row of the settings popup: flips one stored audio switch and shows its state in a
// coloured label, green "On" or red "Off", and by shape as well as colour: a tick or a cross
// mark and the row's icon with or without its slash. SettingSound and SettingMusic are this row
// for the sound effects and for the music.
#pragma once

#include <string>
#include <utility>

#include "engine/scene/component.h"

namespace engine {
class UiImage;
class UiText;
}

namespace game {

struct AudioSwitch;

class SettingSwitchRow : public engine::Component {
public:
    static constexpr const char* On = "On";
    static constexpr const char* Off = "Off";
    static constexpr const char* MarkOn = "ui/mark_on";
    static constexpr const char* MarkOff = "ui/mark_off";

    // Designer wiring: an image that shows the tick or the cross, and one that shows the row's
    // icon for on or off.
    void WireMarks(engine::UiImage* mark, engine::UiImage* icon, std::string iconOn, std::string iconOff) {
        _mark = mark;
        _icon = icon;
        _iconOn = std::move(iconOn);
        _iconOff = std::move(iconOff);
    }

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
    engine::UiImage* _mark = nullptr;
    engine::UiImage* _icon = nullptr;
    std::string _iconOn, _iconOff;
};

}  // namespace game
