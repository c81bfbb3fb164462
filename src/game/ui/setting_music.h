// The music switch of the settings popup, with its coloured state label (switched off, the
// music keeps running muted).
#pragma once

#include "game/ui/audio_switch.h"
#include "game/ui/setting_switch_row.h"

namespace game {

class SettingMusic final : public AudioSwitchRow {
public:
    explicit SettingMusic(engine::UiText* txtStateMusic) : AudioSwitchRow(MusicSwitch(), txtStateMusic) {}
};

}  // namespace game
