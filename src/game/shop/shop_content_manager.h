// Switches the shop's pages: the page tabs raise OnClickButton, and the manager makes the
// chosen page the scroll view's content, shows it and hides the previous one. Every page
// starts hidden except the hero page, which it shows when it starts.
#pragma once

#include "engine/scene/engine.h"
#include "game/core/enums.h"

namespace engine {
class UiScrollView;
}

namespace game {

class ShopPageContent;
class ChessPageContent;

class ShopContentManager : public engine::Component {
public:
    struct Wiring {
        ShopPageContent* heroPage = nullptr;
        ShopPageContent* weaponPage = nullptr;
        ChessPageContent* chessPage = nullptr;
        engine::UiScrollView* scroll = nullptr;
    };
    void Wire(const Wiring& w) { _w = w; }

    void OnSwichPage(ButtonType type);
    void SetContent(ShopPageContent* page);

    ShopPageContent* CurrentPage() const { return _currentPage; }
    ShopPageContent* PreviousPage() const { return _previousPage; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Pages are children of the manager's screen: they never outlive it.
    Wiring _w;
    ShopPageContent* _currentPage = nullptr;
    ShopPageContent* _previousPage = nullptr;
};

}  // namespace game
