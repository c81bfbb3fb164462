// The computer playing every human side of real matches, through the real interface: it
// starts each match from the menu's one- or two-player control, readies and fights with the
// on-screen jump and attack controls (a simple bot: jump and attack by distance and chance),
// dismisses the rating prompt, and at a game over picks the popup's menu control, until the
// asked number of matches is done; then it asks the engine to quit.
//
// Every press is a simulated touch queued on the engine's input, so it goes through pointer
// routing exactly like a finger. It prints, one line each:
//   point BLUE <b> RED <r>                                  after every point
//   game over: <BLUE WIN|RED WIN> <b>:<r> coins +<n>       at every game over
// and keeps the length of every round for the summary.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/options.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "game/core/enums.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app {

class Autoplay {
public:
    // A match that has not ended after this much game time counts as stuck.
    static constexpr double kStuckMatchSeconds = 30 * 60;

    Autoplay(engine::Engine& engine, AutoplayMode mode, int matches, uint64_t seed, std::FILE* out = stdout);
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    // Starts driving from the next frame on.
    void Install();
    // AutoplayMode::Online: the side this device plays.
    void PlayOnline(game::PlayerType side) { onlineSide_ = side; }

    int MatchesDone() const { return matchesDone_; }
    bool Done() const { return matchesDone_ >= matches_; }
    // Set when a match never ended.
    bool Stuck() const { return stuck_; }
    // Lengths of the finished rounds in seconds of loop time (the frame times fed to the
    // engine, so slow motion counts at its real pace), and in game time.
    const std::vector<double>& RoundSeconds() const { return roundSeconds_; }
    const std::vector<double>& RoundGameSeconds() const { return roundGameSeconds_; }
    // Coins each game-over popup paid.
    const std::vector<int>& CoinsPaid() const { return coinsPaid_; }
    struct Result {
        int blue = 0, red = 0;
        int coins = 0;
    };
    const std::vector<Result>& Results() const { return results_; }

    // "rounds N, median M s, p90 P s, longest L s" over RoundSeconds().
    std::string RoundSummary() const;

private:
    // One side the bot plays.
    struct Side {
        bool blue = true;
        bool attackHeld = false;
        float holdLeft = 0;
        float nextThink = 0;
        float sinceJump = 0;
    };
    // A release waiting for its frame.
    struct Press {
        int pointer;
        engine::Vec2 position;
        bool down;
        int frames;
    };

    // The controls of the round, found once per round.
    struct Controls {
        struct Pair {
            engine::ObjectHandle jump, attack;
        };
        Pair blue, red;
    };
    struct Held {
        int pointer;
        engine::Vec2 position;  // output pixels
    };

    void Tick();
    void OnScore(game::PlayerType type, int score);
    void OnRoundStart();
    void OnGameOver();
    void Fight(Side& side, int fingers, float dt);
    void InMenu();
    void AtGameOver();
    // Queues a tap (down now, up two frames later) on the element; false when it is not
    // showing or something else lies on top of it.
    bool Tap(engine::GameObject& element, int pointer);
    void QueueDown(engine::GameObject& element, int pointer);
    void QueueUp(int pointer);
    void QueuePointer(int pointer, engine::Vec2 outputPixel, bool down);
    engine::Vec2 WindowPixel(engine::Vec2 outputPixel) const;
    bool Centre(engine::GameObject& element, engine::Vec2& out) const;
    void FlushPresses();
    float Chance();

    engine::Engine& engine_;
    AutoplayMode mode_;
    game::PlayerType onlineSide_ = game::PlayerType::Player1;
    int matches_;
    std::FILE* out_;
    std::mt19937_64 random_;
    bool installed_ = false;

    int matchesDone_ = 0;
    bool stuck_ = false;
    bool quitAsked_ = false;
    Side blue_{true};
    Side red_{false};
    Controls controls_;
    std::vector<Press> presses_;
    std::vector<Held> held_;
    float cooldown_ = 0;  // seconds of real time before the next menu or popup tap

    double roundStart_ = 0, roundGameStart_ = 0;
    double matchGameStart_ = 0;
    bool roundScored_ = false;
    bool gameOverPending_ = false;
    engine::ObjectHandle gameOver_;  // the game-over popup already reported
    std::vector<double> roundSeconds_;
    std::vector<double> roundGameSeconds_;
    std::vector<int> coinsPaid_;
    std::vector<Result> results_;
};

}  // namespace app
