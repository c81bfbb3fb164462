/*
 * Derives the column count from the page's width, places the children that have a UiRect row by
 * row, and sets the page height from the row count. LateUpdate compares width and child count with
 * the last run, so an unchanged page is not laid out again.
 */
#include "game/shop/shop_grid_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/ui/ui_rect.h"

namespace game {

void ShopGridLayout::LateUpdate() {
    auto* rect = gameObject().GetComponent<engine::UiRect>();
    if (!rect) return;
    if (std::fabs(rect->Size().x - _laidOutWidth) > 0.5f || transform().ChildCount() != _laidOutCards) Layout();
}

void ShopGridLayout::Layout() {
    auto* rect = gameObject().GetComponent<engine::UiRect>();
    if (!rect) return;
    const float width = rect->Size().x;
    _laidOutWidth = width;
    _laidOutCards = transform().ChildCount();
    const float pitchX = _cell.x + _gap, pitchY = _cell.y + _gap;
    // One gap is kept free beside the columns: 1156 wide with 196-unit cells and an 18-unit gap
    // gives 1138 / 214, so 5. The minimum of 1 prevents a division by zero below.
    _columns = std::max(1, static_cast<int>((width - _gap) / pitchX));
    int index = 0;
    for (engine::Transform* child : transform().Children()) {
        auto* card = child->gameObject().GetComponent<engine::UiRect>();
        if (!card) continue;
        const int row = index / _columns, column = index % _columns;
        const float rowStart = -(_columns - 1) * pitchX * 0.5f;
        card->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        card->SetAnchoredPosition({rowStart + column * pitchX, -_gap - _cell.y * 0.5f - row * pitchY});
        ++index;
    }
    // Rounds up so a part-filled row counts: 11 cards in 5 columns give 15 / 5 = 3 rows.
    const int rows = (index + _columns - 1) / _columns;
    rect->SetSizeDelta({rect->SizeDelta().x, rows * pitchY + _gap});
}

}  // namespace game
