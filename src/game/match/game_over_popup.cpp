/*
 * Settles a finished match, both on screen and in the saved data. InitPopup installs the opening
 * animation, then OnShowed fills the texts from the scores ScoreHelper still holds and credits the
 * coins. InitAnim moves the career on after a win and queues the elements to pop in one after
 * another. Restart and home hand their scene change to OnClosed before asking the popup to close,
 * so the score reset waits for that callback.
 */
#include "game/match/game_over_popup.h"

#include <string>

#include "engine/scene/engine.h"
#include "engine/services/services.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/core/configs.h"
#include "game/core/manager.h"
#include "game/core/saturating.h"
#include "game/core/transition_manager.h"
#include "game/match/round_replay.h"
#include "game/match/score_helper.h"
#include "game/persistence/user_data_helper.h"
#include "game/ui/popup_text_warm_up.h"
#include "game/ui/rating_offer.h"
#include "game/ui/scale_effect_ui.h"

namespace game {

namespace {
void SetText(engine::UiText* text, const std::string& value) {
    if (text) text->SetText(value);
}
const char* WinnerText(bool redWins) { return redWins ? "RED WIN" : "BLUE WIN"; }
std::string CoinText(int coins) { return "+" + std::to_string(coins); }
}  // namespace

bool GameOverPopup::IsShowing() const { return gameObject().ActiveInHierarchy(); }

// InitAnim asks this to advance the career and OnRestart asks it again to undo that step, so mode
// and scores must stay unchanged between the two calls. That is why the reset sits in the OnClosed
// callbacks.
bool GameOverPopup::CareerWin() const {
    return Manager::Instance().GameMode() == GameMode::Career && ScoreHelper::IsPlayerWin();
}

void GameOverPopup::WarmUpTexts() {
    // The qualifier is needed: the member of the same name hides the free function.
    game::WarmUpTexts(gameObject());
    if (_w.txtTeamWin)
        for (bool redWins : {false, true}) WarmUpText(*_w.txtTeamWin, WinnerText(redWins));
    // Runs up to and including ScoreWin, the winner's final score. Coin texts go through the same
    // CoinText as OnShowed, so at 100 coins a point a score of 3 prepares "+300".
    for (int score = 0; score <= Configs::ScoreWin; ++score) {
        if (_w.txtScoreBlue) WarmUpText(*_w.txtScoreBlue, std::to_string(score));
        if (_w.txtSScoreRed) WarmUpText(*_w.txtSScoreRed, std::to_string(score));
        if (_w.txtCoinReward) WarmUpText(*_w.txtCoinReward, CoinText(score * Configs::CoinBonusWinPer1));
    }
}

void GameOverPopup::MakeOnline() {
    _online = true;
    if (_w.restart) _w.restart->gameObject().SetActive(false);
    // Only x is zeroed, so the button keeps its row.
    if (engine::UiRect* menu = _w.menu ? _w.menu->gameObject().GetComponent<engine::UiRect>() : nullptr)
        menu->SetAnchoredPosition({0, menu->AnchoredPosition().y});
}

void GameOverPopup::InitPopup() {
    OnShow = [this] { InitAnim(); };
    Popup::InitPopup();
    OnShowed(ScoreHelper::ScorePlayer1(), ScoreHelper::ScorePlayer2());
}

void GameOverPopup::OnShowed(int scoreBlue, int scoreRed) {
    SetText(_w.txtScoreBlue, std::to_string(scoreBlue));
    SetText(_w.txtSScoreRed, std::to_string(scoreRed));
    // Red must be strictly ahead: 3 to 5 gives RED WIN, while equal scores would read BLUE WIN.
    const bool redWins = scoreBlue < scoreRed;
    SetText(_w.txtTeamWin, WinnerText(redWins));
    if (_w.replay) _w.replay->gameObject().SetActive(RoundReplay::Of(engine()).HasFinalPoint());
    if (auto* analytics = engine().services().analytics.get()) analytics->DesignEvent(redWins ? "Win Red" : "Win BLUE");
    if (engine::Transform* parent = transform().Parent()) RatingOffer::Run(*parent, engine().Resolve(_ratePopup));
    const GameMode mode = Manager::Instance().GameMode();
    if (mode == GameMode::P1 || mode == GameMode::Career) {
        // Every blue point pays, won or lost.
        _coinReward = scoreBlue * Configs::CoinBonusWinPer1;
        SetText(_w.txtCoinReward, CoinText(_coinReward));
        game::UserData& data = UserDataHelper::UserData();
        // Adds to the saved total on every call, so OnShowed must run once per match end. The sum
        // stops at its limit instead of wrapping round.
        data.SetCoin(SaturatingAdd(data.Coin(), _coinReward));
    }
}

void GameOverPopup::InitAnim() {
    engine::SequenceRef sequence = engine().tweens().Sequence().SetUnscaled().SetLink(Handle());
    if (CareerWin()) {
        StageData& stage = UserDataHelper::UserData().StageData();
        // Stored as soon as the popup animates, not when a button is pressed, so leaving through
        // the menu keeps the progress.
        stage.SetComprtitorID(stage.ComprtitorID() + 1);
        if (_w.nextCarrer) {
            _w.nextCarrer->gameObject().SetActive(true);
            sequence.Append(_w.nextCarrer->OnPlay());
        }
    }
    // Online the restart entry becomes null and is skipped, so the hidden button leaves no gap in
    // the sequence.
    for (ScaleEffectUI* element : {_w.score, _online ? nullptr : _w.restart, _w.menu})
        if (element) sequence.Append(element->OnPlay());
}

void GameOverPopup::OnRestart() {
    if (CareerWin()) {
        // Takes back the advance, so the same competitor is fought again.
        StageData& stage = UserDataHelper::UserData().StageData();
        stage.SetComprtitorID(stage.ComprtitorID() - 1);
    }
    // Captures nothing, so the callback does not depend on this popup's state when it runs.
    OnClosed = [] {
        ScoreHelper::OnReset();
        TransitionManager::LoadGamePlayScene();
    };
    PlayClosePopup();
}

void GameOverPopup::OnNextCarrer() { TransitionManager::LoadSelectHeroScene(); }

void GameOverPopup::OnHome() {
    OnClosed = [] {
        ScoreHelper::OnReset();
        TransitionManager::LoadMainMenuSnece();
    };
    PlayClosePopup();
}

}  // namespace game

namespace game {

void GameOverPopup::OnReplay() { RoundReplay::Of(engine()).ReplayFinalPoint(gameObject()); }

}  // namespace game
