/*
 * Finds the catalogue entry of the hero in use and places preview fighters for the screens that
 * show one.
 */
#include "game/shop/preview_fighter.h"

#include "game/catalogue/prefabs_factory.h"
#include "game/fighters/entity.h"
#include "game/persistence/user_data_helper.h"

namespace game {

const EntityData* HeroInUseData() {
    const game::UserData& user = UserDataHelper::UserData();
    // A new player has no current hero yet, so P1 stands in.
    const EntityType hero = user.HeroCurrent() ? user.HeroCurrent()->Type() : EntityType::P1;
    const PrefabsFactory* prefabs = PrefabsFactory::Instance();
    return prefabs ? prefabs->GetData(hero) : nullptr;
}

engine::GameObject& SpawnPreviewFighter(engine::Engine& engine, const engine::Template& fighter,
                                        engine::Transform& parent, float scale, WeaponID weapon) {
    engine::GameObject& object = engine.Instantiate(fighter, parent);
    // Replaces whatever position and scale the new object has, so the fighter stands exactly at
    // its parent's origin.
    object.transform().SetLocalPosition({0, 0, 0});
    object.transform().SetLocalScale({scale, scale, scale});
    // A template without an Entity is still placed, just without the weapon.
    if (Entity* entity = object.GetComponent<Entity>()) entity->OnPreviewShop(weapon);
    return object;
}

}  // namespace game
