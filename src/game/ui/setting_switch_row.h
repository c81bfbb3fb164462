// A switch row of the settings popup: flips one stored switch and shows its state in a
// coloured label, green "On" or red "Off". SettingSound and SettingMusic are this row for the
// sound effects and for the music, SettingReducedMotion for calmer fights.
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
