/*
 * Holds both sides' points and passes each accepted change on as a sound and a score event, while
 * the win checks just compare the stored numbers.
 */
#include "game/match/score_helper.h"

#include "engine/scene/game_object.h"
#include "game/audio/sound_manager.h"
#include "game/core/configs.h"
#include "game/core/event_handler.h"
#include "game/fighters/enemy.h"
#include "game/fighters/player.h"
#include "game/match/replay_mode.h"

namespace game {

void ScoreHelper::SetScorePlayer1(int score) {
    if (score == _scorePlayer1 || ReplayMode::Rerunning()) return;
    // Stored before the event goes out, so a listener that reads the score or IsWin sees the new
    // value.
    _scorePlayer1 = score;
    SoundManager::PlaySound(SoundID::Point);
    EventHandler::ChangeScore(PlayerType::Player1, score);
}

void ScoreHelper::SetScorePlayer2(int score) {
    if (score == _scorePlayer2 || ReplayMode::Rerunning()) return;
    _scorePlayer2 = score;
    SoundManager::PlaySound(SoundID::Point);
    EventHandler::ChangeScore(PlayerType::Player2, score);
}

void ScoreHelper::OnReset() {
    _scorePlayer1 = 0;
    _scorePlayer2 = 0;
}

bool ScoreHelper::IsWin() { return _scorePlayer1 >= Configs::ScoreWin || _scorePlayer2 >= Configs::ScoreWin; }

// Ignores ScoreWin: 2 to 1 is already true and a tie is false, so it names the winner only once
// IsWin holds.
bool ScoreHelper::IsPlayerWin() { return _scorePlayer1 > _scorePlayer2; }

bool ScoreHelper::IsPlayer(const Entity* entity) {
    return entity && entity->gameObject().GetComponent<Player>() != nullptr;
}

bool ScoreHelper::IsEnemy(const Entity* entity) {
    return entity && entity->gameObject().GetComponent<Enemy>() != nullptr;
}

}  // namespace game
