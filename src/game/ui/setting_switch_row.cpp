#include "game/ui/setting_switch_row.h"

#include <string>

#include "engine/ui/ui_text.h"
#include "game/ui/audio_switch.h"

namespace game {

void SettingSwitchRow::Start() { Show(); }

void SettingSwitchRow::Setting() {
    Store(!Stored());
    Show();
}

void SettingSwitchRow::Show() {
    if (!_txtState) return;
    // The opening tag ends with a space that is part of the shown text.
    const bool on = Stored();
    _txtState->SetText(std::string(on ? "<color=#76FFBBFF> " : "<color=#E10033FF> ") + (on ? On : Off) + "</color>");
}

bool AudioSwitchRow::Stored() const { return _switch.stored(); }

void AudioSwitchRow::Store(bool on) { SetAudioSwitch(_switch, on); }

}  // namespace game
