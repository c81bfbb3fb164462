/*
 * Fills the card once, at start; without a catalogue entry the card is left as built and Shown()
 * stays null.
 */
#include "game/shop/player_info_home_ui.h"

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/catalogue/prefabs_factory.h"
#include "game/catalogue/sprite_lookup.h"
#include "game/shop/preview_fighter.h"

namespace game {

void PlayerInfoHomeUI::Start() {
    _data = HeroInUseData();
    if (!_data) return;
    if (_icon) _icon->SetSprite(GameSprite(_data->Avatar));
    if (_txtName) _txtName->SetText(_data->Name);
}

}  // namespace game
