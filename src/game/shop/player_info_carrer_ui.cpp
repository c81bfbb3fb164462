#include "game/shop/player_info_carrer_ui.h"

#include "engine/scene/engine.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/catalogue/prefabs_factory.h"
#include "game/catalogue/sprite_lookup.h"
#include "game/fighters/entity.h"
#include "game/persistence/user_data_helper.h"

namespace game {

engine::GameObject* PlayerInfoCarrerUI::Fighter() const { return engine().Resolve(_fighter); }

void PlayerInfoCarrerUI::Init() {
    const game::UserData& user = UserDataHelper::UserData();
    const EntityType hero = user.HeroCurrent() ? user.HeroCurrent()->Type() : EntityType::P1;
    const WeaponID weapon = user.WeaponCurrent() ? user.WeaponCurrent()->Id() : WeaponID::Default;
    const PrefabsFactory* prefabs = PrefabsFactory::Instance();
    const EntityData* data = prefabs ? prefabs->GetData(hero) : nullptr;
    if (!data) return;
    if (_avatar) _avatar->SetSprite(GameSprite(data->Avatar));
    if (_txtName) _txtName->SetText(data->Name);
    if (engine::GameObject* old = Fighter()) engine().Destroy(*old);
    if (!_spawnPoint || !data->Player) return;
    engine::GameObject& fighter = engine().Instantiate(data->Player, *_spawnPoint);
    fighter.transform().SetLocalPosition({0, 0, 0});
    fighter.transform().SetLocalScale({kFighterScale, kFighterScale, kFighterScale});
    if (Entity* entity = fighter.GetComponent<Entity>()) entity->OnPreviewShop(weapon);
    _fighter = fighter.Handle();
}

}  // namespace game
