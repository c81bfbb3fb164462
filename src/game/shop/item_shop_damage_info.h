// The preview panel's damage bar, full at DamageMax (10).
#pragma once

#include "game/core/configs.h"
#include "game/shop/item_shop_stat_bar.h"

namespace game {

class ItemShopDamageInfo : public ItemShopStatBar {
public:
    ItemShopDamageInfo() : ItemShopStatBar(Configs::DamageMax) {}
};

}  // namespace game
