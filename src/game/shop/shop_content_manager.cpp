/*
 * Turns tab clicks into page switches, all through SetContent. Awake hides the pages before Start
 * shows the first one, and the subscription made in Awake is taken back in OnDestroy.
 */
#include "game/shop/shop_content_manager.h"

#include "engine/ui/ui_scroll_view.h"
#include "game/core/event_handler.h"
#include "game/shop/chess_page_content.h"

namespace game {

void ShopContentManager::Awake() {
    EventHandler::onClickButton.Subscribe(this, &ShopContentManager::OnSwichPage);
    // Pages are authored active; only the one shown may be seen.
    for (ShopPageContent* page : {_w.heroPage, _w.weaponPage, static_cast<ShopPageContent*>(_w.chessPage)})
        if (page) page->OnHide();
}

// Shown once every component has woken, so the preview panel hears the first selection.
void ShopContentManager::Start() { SetContent(_w.heroPage); }

void ShopContentManager::OnDestroy() {
    EventHandler::onClickButton.Unsubscribe(this, &ShopContentManager::OnSwichPage);
}

void ShopContentManager::OnSwichPage(ButtonType type) {
    switch (type) {
        case ButtonType::PageHero: SetContent(_w.heroPage); break;
        case ButtonType::PageWeapon: SetContent(_w.weaponPage); break;
        case ButtonType::PageChess: SetContent(_w.chessPage); break;
    }
}

void ShopContentManager::SetContent(ShopPageContent* page) {
    if (!page) return;
    if (_w.scroll) {
        // Otherwise the movement of the old page's scrolling could carry over to the new one.
        _w.scroll->StopMovement();
        _w.scroll->SetContent(page->Rect());
    }
    // Between calls both fields name the page on show; only in this branch does _previousPage name
    // the outgoing one, so it is hidden before being overwritten.
    if (page != _currentPage) {
        _currentPage = page;
        page->OnShow();
        if (_previousPage) _previousPage->OnHide();
        _previousPage = _currentPage;
    } else {
        // The page is already on show: it is refreshed and must not be hidden.
        page->OnShow();
        _currentPage = _previousPage = page;
    }
}

}  // namespace game
