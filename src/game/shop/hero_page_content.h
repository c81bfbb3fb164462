// The hero page: one item per catalogue hero.
#pragma once

#include "game/shop/item_hero_shop_ui.h"
#include "game/shop/item_page_content.h"

namespace game {

class HeroPageContent : public ItemPageContent<ItemHeroShopUI> {
public:
    HeroPageContent() : ItemPageContent(ShopPageType::Hero) {}

protected:
    void Restore(ItemHeroShopUI& item, const HeroDataSave& record) override { item.ContructDataSaved(record); }
    void Select(ItemHeroShopUI& item) override { item.OnSelected(); }
};

}  // namespace game
