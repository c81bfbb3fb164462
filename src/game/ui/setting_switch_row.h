// A switch row of the settings popup: flips one stored switch and shows its state in a coloured
// label, green "On" or red "Off", and by shape as well as colour: a tick or a cross mark and the
// row's icon with or without its slash. SettingSound and SettingMusic are this row for the sound
// effects and for the music, SettingReducedMotion for calmer fights.
#pragma once

#include <string>
#include <utility>

#include "engine/scene/component.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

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

    // Inverts the stored switch and applies it.
    void Setting();

protected:
    explicit SettingSwitchRow(engine::UiText* txtState) : _txtState(txtState) {}
    void Start() override;
    virtual bool Stored() const = 0;
    virtual void Store(bool on) = 0;

private:
    void Show();

    engine::UiText* _txtState;
    engine::UiImage* _mark = nullptr;
    engine::UiImage* _icon = nullptr;
    std::string _iconOn, _iconOff;
};

// A row over one of the stored audio switches, which the sound manager follows.
class AudioSwitchRow : public SettingSwitchRow {
protected:
    AudioSwitchRow(const AudioSwitch& audioSwitch, engine::UiText* txtState)
        : SettingSwitchRow(txtState), _switch(audioSwitch) {}
    bool Stored() const override;
    void Store(bool on) override;

private:
    const AudioSwitch& _switch;
};

}  // namespace game
