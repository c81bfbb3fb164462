// The controller of the main menu: every menu control is bound to one operation here. When
// the menu starts it restores normal speed, makes its canvas the main one for popups, resets
// the score, starts the music from the beginning and clears both ready flags.
//
// "Flag" in the operations below sets Manager::isFirshOpenDailyReward, which lets the daily
// reward popup open by itself on a later menu start.
#pragma once

#include <string>

#include "game/core/scene_behaviour.h"

namespace engine {
class Canvas;
}

namespace game {

class MainMenuUI : public SceneBehaviour {
public:
    static constexpr const char* kMoreGamesPrefix = "market://search?q=pub:";
    // Shown when a link of the menu could not be opened.
    static constexpr const char* kLinkFailedNotice = "This link could not be opened here.";

    // Random difficulty, flag, click, mode P1, a gameplay screen.
    void ActionOnePlayer();
    // Flag, click, mode P2, a gameplay screen.
    void ActionTwoPlayer();
    // Flag, click, mode Career, the career ladder.
    void OnLoadCarrerMode();
    // Flag, click, the shop.
    void OnShopScene();
    // Flag, then the daily reward popup under the menu (no click).
    void OnDailyReward();
    // Click, then the settings popup under the menu.
    void BtnSetting();
    // Click, then the social links (SHARE, LIKE); a notice when nothing opens.
    void BtnFaceBook();
    void BtnTwitter();
    // The store's publisher page (no click); a notice when nothing opens.
    void BtnMoreGame();
    // Click, then the online duel's popup (host or join) under the menu.
    void BtnOnline();

protected:
    void Start() override;

private:
    static void Flag();
    static void Click();
    void OpenLink(const std::string& link);
};

}  // namespace game
