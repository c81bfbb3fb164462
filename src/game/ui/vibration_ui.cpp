/*
 * Picks one of two sprites from an on/off flag, at start and after each click; an empty name
 * leaves the sprite alone.
 */
#include "game/ui/vibration_ui.h"

#include "engine/ui/ui_image.h"
#include "game/catalogue/sprite_lookup.h"

namespace game {

void VibrationUI::Start() { ShowIcon(); }

void VibrationUI::OnClick() {
    _isOn = !_isOn;
    ShowIcon();
}

void VibrationUI::ShowIcon() {
    const std::string& name = _isOn ? _iconOn : _iconOff;
    if (_icon && !name.empty()) _icon->SetSprite(GameSprite(name));
}

}  // namespace game
