// The base of every shop page: shown and hidden by the content manager, never rebuilt while
// the screen lives. The first showing restores the page's saved items.
#pragma once

#include "engine/scene/component.h"
#include "game/shop/shop_page_type.h"

namespace engine {
class UiRect;
}

namespace game {

class ShopPageContent : public engine::Component {
public:
    explicit ShopPageContent(ShopPageType type) : _type(type) {}

    ShopPageType Type() const { return _type; }
    bool IsInitialized() const { return _isInit; }
    // The page's rectangle (the scroll view's content while it shows), looked up once.
    engine::UiRect* Rect();

    // Activates the page; the first time also InitDataSaved().
    virtual void OnShow();
    // Nothing here; item pages restore their saved items.
    virtual void InitDataSaved() {}
    void OnHide();

private:
    ShopPageType _type;
    bool _isInit = false;
    engine::UiRect* _rect = nullptr;
};

}  // namespace game
