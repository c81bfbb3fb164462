#include "game/shop/player_info_home_ui.h"

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/catalogue/prefabs_factory.h"
#include "game/catalogue/sprite_lookup.h"
#include "game/persistence/user_data_helper.h"

namespace game {

void PlayerInfoHomeUI::Start() {
    const game::UserData& user = UserDataHelper::UserData();
    const EntityType hero = user.HeroCurrent() ? user.HeroCurrent()->Type() : EntityType::P1;
    const PrefabsFactory* prefabs = PrefabsFactory::Instance();
    _data = prefabs ? prefabs->GetData(hero) : nullptr;
    if (!_data) return;
    if (_icon) _icon->SetSprite(GameSprite(_data->Avatar));
    if (_txtName) _txtName->SetText(_data->Name);
}

}  // namespace game
