/*
 * Runs a switch row on two hooks, Stored and Store: a press stores the inverse, then Show reads
 * the state again and redraws label, mark and icon, while the audio row fills the hooks from its
 * AudioSwitch.
 */
#include "game/ui/setting_switch_row.h"

#include <string>

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/catalogue/sprite_lookup.h"
#include "game/ui/audio_switch.h"

namespace game {

void SettingSwitchRow::Start() { Show(); }

void SettingSwitchRow::Setting() {
    Store(!Stored());
    Show();
}

void SettingSwitchRow::Show() {
    const bool on = Stored();
    // The opening tag ends with a space that is part of the shown text.
    if (_txtState)
        _txtState->SetText(std::string(on ? "<color=#76FFBBFF> " : "<color=#E10033FF> ") + (on ? On : Off) +
                           "</color>");
    if (_mark) _mark->SetSprite(GameSprite(on ? MarkOn : MarkOff));
    // An empty _iconOn marks a row whose icon stays as it is.
    if (_icon && !_iconOn.empty()) _icon->SetSprite(GameSprite(on ? _iconOn : _iconOff));
}

bool AudioSwitchRow::Stored() const { return _switch.stored(); }

void AudioSwitchRow::Store(bool on) { SetAudioSwitch(_switch, on); }

}  // namespace game
