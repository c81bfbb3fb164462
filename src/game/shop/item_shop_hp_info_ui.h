// The preview panel's hit-point bar, full at HpMax (100).
#pragma once

#include "game/core/configs.h"
#include "game/shop/item_shop_stat_bar.h"

namespace game {

class ItemShopHpInfoUI : public ItemShopStatBar {
public:
    ItemShopHpInfoUI() : ItemShopStatBar(Configs::HpMax) {}
};

}  // namespace game
