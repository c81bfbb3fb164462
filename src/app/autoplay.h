// The computer playing every human side of real matches, through the real interface: it
// starts each match from the menu's one- or two-player control, readies and fights with the
// on-screen jump and attack controls with one of the human strategies (by default a simple
// bot: jump and attack by distance and chance),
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
#include <optional>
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
namespace game {
class Entity;
}  // namespace game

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
    void SetStrategy(Strategy strategy) { strategy_ = strategy; }
    // Keeps the computer at this difficulty whatever the menu draws.
    void HoldDifficulty(game::ComputerMode mode) { difficulty_ = mode; }
    // The blue side fights as this hero (made the saved hero in use before each match).
    void PlayAs(game::EntityType hero) { hero_ = hero; }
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
        std::string blueAvatar;  // the avatar sprite of the blue side's hero
    };
    const std::vector<Result>& Results() const { return results_; }
    // Every scored round: who scored, and whether the side that lost the point had been hit
    // by the other one before it fell.
    struct Point {
        bool blueScored = false;
        bool loserWasHit = false;
    };
    const std::vector<Point>& Points() const { return points_; }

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

    // What the active scene is for the bot.
    enum class Screen { Menu, Match, Other };
    Screen CurrentScreen();

    void Tick();
    void OnScore(game::PlayerType type, int score);
    void OnRoundStart();
    void OnGameOver();
    void OnHpChanged(game::Entity* entity);
    void OnAvatar(const std::string& sprite, bool isP1);
    // The fighters of the two sides this round (either may be missing).
    game::Entity* BlueFighter() const;
    game::Entity* RedFighter() const;
    void Think(Side& side, engine::GameObject& jump, engine::GameObject& attack, int fingers, float distance);
    void PressAttack(Side& side, engine::GameObject& attack, int fingers, float holdMin, float holdSpan);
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
    Strategy strategy_ = Strategy::Bot;
    std::optional<game::ComputerMode> difficulty_;
    std::optional<game::EntityType> hero_;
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
    // CurrentScreen's answer, kept until the next scene load instead of comparing names every frame.
    Screen screen_ = Screen::Other;
    int screenLoads_ = -1;  // the engine's SceneLoads() when screen_ was read

    double roundStart_ = 0, roundGameStart_ = 0;
    double matchGameStart_ = 0;
    bool roundScored_ = false;
    bool blueHit_ = false, redHit_ = false;  // this round
    std::string blueAvatar_;
    bool gameOverPending_ = false;
    engine::ObjectHandle gameOver_;  // the game-over popup already reported
    std::vector<double> roundSeconds_;
    std::vector<double> roundGameSeconds_;
    std::vector<int> coinsPaid_;
    std::vector<Result> results_;
    std::vector<Point> points_;
};

}  // namespace app
