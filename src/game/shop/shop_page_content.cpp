/*
 * Shows and hides a page by switching its object's active state, and runs InitDataSaved on the
 * first show only, after the object is active.
 */
#include "game/shop/shop_page_content.h"

#include "engine/scene/game_object.h"
#include "engine/ui/ui_rect.h"

namespace game {

engine::UiRect* ShopPageContent::Rect() {
    if (!_rect) _rect = gameObject().GetComponent<engine::UiRect>();
    return _rect;
}

void ShopPageContent::OnShow() {
    gameObject().SetActive(true);
    if (_isInit) return;
    InitDataSaved();
    _isInit = true;
}

void ShopPageContent::OnHide() { gameObject().SetActive(false); }

}  // namespace game
