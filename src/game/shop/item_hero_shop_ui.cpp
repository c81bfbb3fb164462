/*
 * Supplies the hero item's save step and its selection step.
 */
#include "game/shop/item_hero_shop_ui.h"

#include "game/core/event_handler.h"

namespace game {

void HeroItemTraits::SaveInUse(const Record& copy) {
    game::UserData& user = UserDataHelper::UserData();
    user.AddOrUpdateHeroData(copy);
    engine::log::Info("Save" + copy.ToString());
    // Allocates a separate copy, so later edits to the caller's record do not reach this one.
    user.SetHeroCurrent(std::make_shared<HeroDataSave>(copy));
}

void ItemHeroShopUI::OnSelected() {
    MoveSelection(kSelectionSize);
    EventHandler::OnSelectHeroShop(this);
}

}  // namespace game
