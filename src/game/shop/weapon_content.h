// The weapon page: one item per catalogue weapon.
#pragma once

#include "game/shop/item_page_content.h"
#include "game/shop/item_weapon_shop_ui.h"

namespace game {

class WeaponContent : public ItemPageContent<ItemWeaponShopUI> {
public:
    WeaponContent() : ItemPageContent(ShopPageType::Weapon) {}

protected:
    void Restore(ItemWeaponShopUI& item, const WeaponDataSave& record) override { item.ConstructDataSaved(record); }
    void Select(ItemWeaponShopUI& item) override { item.OnSelect(); }
};

}  // namespace game
