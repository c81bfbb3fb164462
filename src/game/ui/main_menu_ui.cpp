/*
 * Carries out what the menu's controls ask for. Start puts state shared between scenes back to its
 * menu values. The operations that leave the menu write the flag, and the game mode where one
 * applies, before they ask TransitionManager for the next scene, so the choice is already in place
 * when that scene loads. Popups open under the menu's own transform, and a link that fails reports
 * back through a callback.
 */
#include "game/ui/main_menu_ui.h"

#include <string>

#include "engine/scene/engine.h"
#include "engine/services/services.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "game/audio/sound_manager.h"
#include "game/core/configs.h"
#include "game/core/game_manager.h"
#include "game/core/manager.h"
#include "game/core/transition_manager.h"
#include "game/match/score_helper.h"
#include "game/online/online_match_starter.h"
#include "game/persistence/game_prefs.h"
#include "game/rewards/daily_reward_popup.h"
#include "game/ui/online_popups.h"
#include "game/ui/popup_helper.h"

namespace game {

void MainMenuUI::Start() {
    // A match may have left the game slowed or paused.
    engine().time().SetTimeScale(1);
    // Set before the notice at the end of Start, which may already open a popup.
    PopupHelper::MainCanvas = gameObject().GetComponent<engine::Canvas>();
    ScoreHelper::OnReset();
    SoundManager::PlayMusic(MusicID::BGM);
    GameManager::IsReadyP1 = false;
    GameManager::IsReadyP2 = false;
    Manager::Instance().SetSceneType(SceneType::Home);
    // An online duel that broke off brought the player here: say why.
    if (const std::string notice = online::OnlineMatchStarter::Of(engine()).TakeNotice(); !notice.empty())
        PopupHelper::CreatNodifyPopup(transform(), notice);
}

void MainMenuUI::Flag() { Manager::Instance().isFirshOpenDailyReward = true; }

void MainMenuUI::Click() { SoundManager::PlaySound(SoundID::Button); }

void MainMenuUI::ActionOnePlayer() {
    // Each press draws a new difficulty and overwrites the stored one. The number is cast straight
    // to ComputerMode, so the bounds have to follow that enum's values.
    GamePrefs::SetComputerMode(static_cast<ComputerMode>(engine().services().random->Range(0, 3)));
    Flag();
    Click();
    Manager::Instance().SetGameMode(GameMode::P1);
    TransitionManager::LoadGamePlayScene();
}

void MainMenuUI::BtnOnline() {
    Click();
    OpenOnlineChoicePopup(transform());
}

void MainMenuUI::ActionTwoPlayer() {
    Flag();
    Click();
    Manager::Instance().SetGameMode(GameMode::P2);
    TransitionManager::LoadGamePlayScene();
}

void MainMenuUI::OnLoadCarrerMode() {
    Flag();
    Click();
    Manager::Instance().SetGameMode(GameMode::Career);
    TransitionManager::LoadSelectHeroScene();
}

void MainMenuUI::OnShopScene() {
    Flag();
    Click();
    TransitionManager::LoadShopScene();
}

void MainMenuUI::OnDailyReward() {
    Flag();
    PopupHelper::CreateDailyRewardPopup(transform());
}

void MainMenuUI::BtnSetting() {
    Click();
    PopupHelper::CreateSettingPopup(transform());
}

void MainMenuUI::OpenLink(const std::string& link) {
    // The social links are empty until the game has pages: that too is nothing opened. The
    // report comes a frame later, when the menu may be gone.
    engine::Engine* e = &engine();
    // The callback holds the object's handle instead of `this`. Resolve gives null once the menu
    // is destroyed, and the notice is then dropped.
    engine().services().links->Open(link, [e, menu = Handle()] {
        if (engine::GameObject* object = e->Resolve(menu))
            PopupHelper::CreatNodifyPopup(object->transform(), kLinkFailedNotice);
    });
}

void MainMenuUI::BtnFaceBook() {
    Click();
    OpenLink(Configs::FACEBOOK_LINK);
}

void MainMenuUI::BtnTwitter() {
    Click();
    OpenLink(Configs::TWITTER_LINK);
}

void MainMenuUI::BtnMoreGame() { OpenLink(std::string(kMoreGamesPrefix) + Configs::ANDROID_DEVELOPER); }

}  // namespace game
