/*
 * Remembers the last value and redraws both parts from it; either part may be missing.
 */
#include "game/shop/item_shop_stat_bar.h"

#include <algorithm>
#include <string>

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace game {

float ItemShopStatBar::Fill() const {
    if (_maximum <= 0) return 1;
    // With a maximum of 100, 25 gives 0.25 and 130 gives 1; without the casts 25 / 100 would be 0.
    return std::clamp(static_cast<float>(_value) / static_cast<float>(_maximum), 0.0f, 1.0f);
}

void ItemShopStatBar::OnUpdateInfo(int value) {
    _value = value;
    if (_fill) _fill->SetFillAmount(Fill());
    if (_txtValue) _txtValue->SetText(std::to_string(value));
}

}  // namespace game
