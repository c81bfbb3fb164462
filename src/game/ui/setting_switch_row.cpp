#include "game/ui/setting_switch_row.h"

#include <string>

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/catalogue/sprite_lookup.h"
#include "game/ui/audio_switch.h"

namespace game {

void SettingSwitchRow::Start() { Show(); }

void SettingSwitchRow::Setting() {
    SetAudioSwitch(_switch, !_switch.stored());
    Show();
}

void SettingSwitchRow::Show() {
    const bool on = _switch.stored();
    // The opening tag ends with a space that is part of the shown text.
    if (_txtState)
        _txtState->SetText(std::string(on ? "<color=#76FFBBFF> " : "<color=#E10033FF> ") + (on ? On : Off) +
                           "</color>");
    if (_mark) _mark->SetSprite(GameSprite(on ? MarkOn : MarkOff));
    if (_icon && !_iconOn.empty()) _icon->SetSprite(GameSprite(on ? _iconOn : _iconOff));
}

}  // namespace game
