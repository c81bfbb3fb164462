/*
 * Fills the career card from the hero in use and replaces its preview fighter. Init can run again
 * after a change of hero or weapon.
 */
#include "game/shop/player_info_carrer_ui.h"

#include "engine/scene/engine.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/catalogue/prefabs_factory.h"
#include "game/catalogue/sprite_lookup.h"
#include "game/persistence/user_data_helper.h"
#include "game/shop/preview_fighter.h"

namespace game {

engine::GameObject* PlayerInfoCarrerUI::Fighter() const { return engine().Resolve(_fighter); }

void PlayerInfoCarrerUI::Init() {
    // Without an entry the card and any earlier fighter stay as they are.
    const EntityData* data = HeroInUseData();
    if (!data) return;
    if (_avatar) _avatar->SetSprite(GameSprite(data->Avatar));
    if (_txtName) _txtName->SetText(data->Name);
    // The old fighter goes before the next check, so a missing spawn point or template leaves none
    // standing.
    if (engine::GameObject* old = Fighter()) engine().Destroy(*old);
    if (!_spawnPoint || !data->Player) return;
    const game::UserData& user = UserDataHelper::UserData();
    const WeaponID weapon = user.WeaponCurrent() ? user.WeaponCurrent()->Id() : WeaponID::Default;
    _fighter = SpawnPreviewFighter(engine(), data->Player, *_spawnPoint, kFighterScale, weapon).Handle();
}

}  // namespace game
