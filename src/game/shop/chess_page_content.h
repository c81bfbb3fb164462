// The chest page: its chests have nothing saved to restore.
#pragma once

#include "game/shop/shop_page_content.h"

namespace game {

class ChessPageContent : public ShopPageContent {
public:
    ChessPageContent() : ShopPageContent(ShopPageType::Chess) {}
};

}  // namespace game
