/*
 * Keeps the score texts in step with the match score. Start fills them from ScoreHelper and then
 * listens to onChangeScore, which calls UpdateScore until the component is destroyed.
 */
#include "game/match/preview_score.h"

#include "game/core/event_handler.h"
#include "game/match/score_helper.h"
#include "game/persistence/game_prefs.h"

namespace game {

std::string PreviewScore::ComputerModeName(ComputerMode mode) {
    switch (mode) {
        case ComputerMode::Eazy: return "Eazy";
        case ComputerMode::Normal: return "Normal";
        case ComputerMode::Hard: return "Hard";
    }
    // The stored value is not checked; show whatever number it holds.
    return std::to_string(static_cast<int>(mode));
}

// The first fill is needed because the event is raised only on a change, and a new round may begin
// at 2 : 1.
void PreviewScore::Start() {
    UpdateScore(PlayerType::Player1, ScoreHelper::ScorePlayer1());
    UpdateScore(PlayerType::Player2, ScoreHelper::ScorePlayer2());
    if (engine::UiText* text = _txtComputerMode.Get()) text->SetText(ComputerModeName(GamePrefs::ComputerMode()));
    EventHandler::onChangeScore.Subscribe(this, &PreviewScore::UpdateScore);
    _subscribed = true;
}

// The flag covers a component destroyed before Start ran, which never subscribed.
void PreviewScore::OnDestroy() {
    if (_subscribed) EventHandler::onChangeScore.Unsubscribe(this, &PreviewScore::UpdateScore);
    _subscribed = false;
}

// Any type other than Player1 writes to the red text.
void PreviewScore::UpdateScore(PlayerType type, int score) {
    engine::UiText* text = type == PlayerType::Player1 ? _txtBlueScore.Get() : _txtRedScore.Get();
    if (text) text->SetText(std::to_string(score));
}

}  // namespace game
