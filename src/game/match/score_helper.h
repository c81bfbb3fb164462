// The match score: blue (player 1) and red (the computer or player 2). Static, so the score
// carries from round to round across scene reloads; the game-over popup's restart and menu
// choices, the main menu and the career screen reset it.
#pragma once

namespace game {

class Entity;

class ScoreHelper {
public:
    ScoreHelper() = delete;

    static int ScorePlayer1() { return _scorePlayer1; }
    static int ScorePlayer2() { return _scorePlayer2; }
    // Writing a new value plays the point sound and raises onChangeScore; writing the
    // current value does nothing, and so does any write while a replay re-runs the point.
    static void SetScorePlayer1(int score);
    static void SetScorePlayer2(int score);

    // Both scores back to 0, silently (no sound, no event).
    static void OnReset();
    // A side has reached Configs::ScoreWin.
    static bool IsWin();
    // Blue is ahead.
    static bool IsPlayerWin();
    // Whether the fighter's object carries a Player / an Enemy component.
    static bool IsPlayer(const Entity* entity);
    static bool IsEnemy(const Entity* entity);

private:
    static inline int _scorePlayer1 = 0;
    static inline int _scorePlayer2 = 0;
};

}  // namespace game
