// The shop screen's controller: registers the screen's canvas for popups, marks the scene
// kind, runs at normal speed, leaves for the menu (its button, Escape or a pad's Back) and
// plays a rewarded video for 1000 bonus coins. Up and Down scroll the page on show.
#pragma once

#include "game/core/scene_behaviour.h"

namespace engine {
class UiScrollView;
}

namespace game {

class ShopPopup : public SceneBehaviour {
public:
    // Canvas units the arrow keys scroll per press.
    static constexpr float kKeyScroll = 240.0f;

    explicit ShopPopup(engine::UiScrollView* scroll = nullptr) : _scroll(scroll) {}

    void OnMainMenu();
    void OnWatchVideoBonusCoin();

protected:
    void Start() override;
    void Update() override;

private:
    engine::UiScrollView* _scroll;  // part of the screen: never outlives it
    bool _leaving = false;
};

}  // namespace game
