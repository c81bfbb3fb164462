/*
 * Runs the match interface from the scene's start to the end of the match. Start picks the control
 * set and subscribes to the game-over event, Update hands the buttons to the menus whenever the
 * match is paused or over, and OnGameOver opens the popup that PrepareGameOverPopup built earlier.
 * Pausing goes through PauseGame, whether it comes from the button, the back action or a lost
 * focus. GameManager::IsPause is the state these paths share.
 */
#include "game/match/main_game_ui.h"

#include "engine/services/services.h"
#include "engine/ui/ui_navigator.h"
#include "game/audio/sound_manager.h"
#include "game/core/configs.h"
#include "game/core/event_handler.h"
#include "game/core/game_manager.h"
#include "game/core/manager.h"
#include "game/fighters/control_capture.h"
#include "game/fighters/side_buttons.h"
#include "game/match/attract_pilot.h"
#include "game/match/game_over_popup.h"
#include "game/match/pause_popup.h"
#include "game/match/round_replay.h"
#include "game/ui/popup_helper.h"
#include "game/ui/popup_text_warm_up.h"
#include "game/ui/rating_offer.h"

namespace game {

void MainGameUI::Start() {
    _navigator = &engine().GetSubsystem<engine::UiNavigator>();
    // The flag is static and outlives the scene, so a round left while paused would otherwise
    // start paused.
    GameManager::IsPause = false;
    const GameMode mode = Manager::Instance().GameMode();
    SetAction(mode == GameMode::P1 || mode == GameMode::Career);
    EventHandler::onGameOver.Subscribe(this, &MainGameUI::OnGameOver);
    // Tells OnDestroy that there is a subscription to remove, as the object may be destroyed
    // before Start has run.
    _subscribed = true;
}

// Relies on the pointer Start fetched. In play navigation is suspended; a pause or the end of the
// match gives it back.
void MainGameUI::Update() { _navigator->SetSuspended(!GameManager::IsPause && !_over); }

void MainGameUI::OnDestroy() {
    // The navigator belongs to the engine and outlives this object, so left suspended it would
    // stay dead in the next scene's menus. It is fetched anew because _navigator is null if Start
    // never ran.
    engine().GetSubsystem<engine::UiNavigator>().SetSuspended(false);
    if (_subscribed) EventHandler::onGameOver.Unsubscribe(this, &MainGameUI::OnGameOver);
    _subscribed = false;
}

void MainGameUI::SetAction(bool isActive) {
    if (engine::GameObject* p1 = ActionP1()) p1->SetActive(isActive);
    engine::GameObject* p2 = ActionP2();
    if (!p2) return;
    p2->SetActive(!isActive);
    const std::optional<PlayerType> local = ControlRouting::LocalSide;
    // No local side means both players share this device, so both halves stay as they are.
    if (!local) return;
    // The argument includes hidden buttons, so a side switched off by an earlier call can be shown
    // again.
    for (SideJumpButton* jump : p2->GetComponentsInChildren<SideJumpButton>(true))
        jump->gameObject().SetActive(jump->Side() == *local);
    for (SideAttackButton* attack : p2->GetComponentsInChildren<SideAttackButton>(true))
        attack->gameObject().SetActive(attack->Side() == *local);
}

void MainGameUI::PrepareGameOverPopup() {
    engine::GameObject* popup =
        PopupHelper::Prepare(PopupHelper::TemplateOf(&PrefabsFactory::GameOverPopup), transform());
    _gameOverPopup = popup ? popup->Handle() : engine::ObjectHandle{};
    auto* gameOver = popup ? popup->GetComponent<GameOverPopup>() : nullptr;
    if (!gameOver) return;
    gameOver->WarmUpTexts();
    // The rating prompt that may open over it, likewise.
    if (!RatingOffer::MayOpenAtNextEnd()) return;
    if (engine::GameObject* rate =
            PopupHelper::Prepare(PopupHelper::TemplateOf(&PrefabsFactory::RatePopup), transform())) {
        WarmUpTexts(*rate);
        gameOver->UseRatePopup(rate);
    }
}

void MainGameUI::OnGameOver() {
    _over = true;
    engine::GameObject* prepared = engine().Resolve(_gameOverPopup);
    // Cleared before opening, so the prepared popup is used once. If it could not be prepared or
    // is gone, a new one is created below.
    _gameOverPopup = {};
    if (prepared) PopupHelper::OpenPrepared<GameOverPopup>(*prepared, transform());
    else PopupHelper::CreateGameOverPopup(transform());
}

void MainGameUI::OnCancel() {
    // In the attract mode any key leads back to the menu instead.
    if (!_over && !AttractPilot::Active()) PauseGame();
}

void MainGameUI::PauseGame() {
    // Online the duel pauses both devices in one frame; alone this one would split the matches.
    if (ControlRouting::Pause) {
        // The routed pause takes over completely: neither the popup nor IsPause is set here.
        ControlRouting::Pause();
        return;
    }
    PopupHelper::CreatePausePopup(transform());
    GameManager::IsPause = true;
    SoundManager::PlaySound(SoundID::Button);
}

void MainGameUI::MoreGame() {
    if (auto* links = engine().services().links.get()) links->Open(Configs::GetMarketUrl());
}

void MainGameUI::OnApplicationPause() {
    // Already paused (or over): nothing to freeze.
    if (GameManager::IsPause) return;
    // The prepared popup waits hidden during the whole match, so this test depends on the search
    // passing over hidden objects.
    if (engine().FindObjectOfType<GameOverPopup>()) return;
    PauseGame();
}

void MainGameUI::PauseCurrentMatch(engine::Engine& engine) {
    // Between frames and outside any recording: a replay on screen pauses the match once it is
    // live again, and a round paused so cannot be replayed.
    RoundReplay& replay = RoundReplay::Of(engine);
    if (replay.Showing()) {
        replay.PauseWhenLive();
        return;
    }
    replay.ForgetRound();
    if (MainGameUI* ui = engine.FindObjectOfType<MainGameUI>()) ui->OnApplicationPause();
}

}  // namespace game
