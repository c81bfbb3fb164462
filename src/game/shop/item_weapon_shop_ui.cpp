/*
 * Stores the weapon in use and announces a selected one.
 */
#include "game/shop/item_weapon_shop_ui.h"

#include "game/core/event_handler.h"

namespace game {

void WeaponItemTraits::SaveInUse(const Record& copy) {
    game::UserData& user = UserDataHelper::UserData();
    // The current weapon gets its own copy, so the list entry must be updated as well.
    user.SetWeaponCurrent(std::make_shared<WeaponDataSave>(copy));
    user.AddOrUpdateWeaponData(copy);
}

void ItemWeaponShopUI::OnSelect() {
    MoveSelection(kSelectionSize);
    EventHandler::OnSelectWeaponShop(this);
}

}  // namespace game
