// The sound-effects switch of the settings popup, with its coloured state label.
#pragma once

#include "game/ui/audio_switch.h"
#include "game/ui/setting_switch_row.h"

namespace game {

class SettingSound final : public AudioSwitchRow {
public:
    explicit SettingSound(engine::UiText* txtStateSound) : AudioSwitchRow(SoundSwitch(), txtStateSound) {}
};

}  // namespace game
