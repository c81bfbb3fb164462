/*
 * Passes the given text to its label, or does nothing without one.
 */
#include "game/shop/item_shop_level_info.h"

#include "engine/ui/ui_text.h"

namespace game {

void ItemShopLevelInfo::OnUpdateInfo(const std::string& text) {
    if (_txtLevel) _txtLevel->SetText(text);
}

}  // namespace game
