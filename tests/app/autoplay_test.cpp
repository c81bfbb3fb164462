// Autoplay through the real game, headless: every match ends at the winning score with the
// right coins, and rounds end in seconds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/autoplay.h"
#include "game/core/configs.h"
#include "game/core/game_manager.h"
#include "game/match/score_helper.h"
#include "support/game_fixture.h"

namespace {

// What one run leaves behind, held by value so that it outlives the engine and the autoplay.
struct Played {
    std::vector<app::Autoplay::Result> results;
    std::vector<double> rounds;
    std::string output;
    bool done = false;
};

// Plays the matches in a fresh game with a fixed step of 1/60 s. The loop ends early once the game
// asks to quit; a run that uses up its frames first or gets stuck comes back with done false.
Played Play(app::AutoplayMode mode, uint64_t seed, int matches) {
    testing_support::GameFixture fx(seed);
    // Scores are reached through static calls, not through the fixture, so they are reset on both
    // sides of the run.
    game::ScoreHelper::OnReset();
    std::FILE* out = std::tmpfile();
    Played run;
    {
        // The inner scope ends the autoplay's life before the file it writes to is read and
        // closed.
        app::Autoplay autoplay(fx.engine, mode, matches, seed, out);
        autoplay.Install();
        // A generous frame budget: 30 simulated minutes.
        for (int frame = 0; frame < 60 * 60 * 30 && !fx.engine.QuitRequested(); ++frame) fx.engine.Frame(1.0f / 60);
        run.done = autoplay.Done() && !autoplay.Stuck();
        run.results = autoplay.Results();
        run.rounds = autoplay.RoundSeconds();
    }
    // The stream was last written to, and C requires a reposition before reading from it.
    std::rewind(out);
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, out)) run.output += buffer;
    std::fclose(out);
    game::ScoreHelper::OnReset();
    return run;
}

TEST(Autoplay, MatchesEndAtFivePointsWithTheirCoinsAndRoundsAreShort) {
    struct Case {
        app::AutoplayMode mode;
        uint64_t seed;
    } cases[] = {
        {app::AutoplayMode::P1, 7}, {app::AutoplayMode::P1, 8}, {app::AutoplayMode::P2, 7}, {app::AutoplayMode::P2, 9}};
    std::vector<double> all;
    for (const Case& c : cases) {
        const bool twoPlayers = c.mode == app::AutoplayMode::P2;
        SCOPED_TRACE(testing::Message() << (twoPlayers ? "p2" : "p1") << " seed " << c.seed);
        const Played run = Play(c.mode, c.seed, 2);
        ASSERT_TRUE(run.done) << run.output;
        ASSERT_EQ(run.results.size(), 2u);
        int points = 0;
        for (const auto& r : run.results) {
            // One side reaches the winning score and the other stays below it, so there is no
            // draw.
            EXPECT_EQ(std::max(r.blue, r.red), game::Configs::ScoreWin);
            EXPECT_LT(std::min(r.blue, r.red), game::Configs::ScoreWin);
            // Against the computer, coins follow blue's points even in a lost match; a two-player
            // match pays none.
            EXPECT_EQ(r.coins, twoPlayers ? 0 : r.blue * game::Configs::CoinBonusWinPer1);
            const std::string line = std::string("game over: ") + (r.blue < r.red ? "RED WIN " : "BLUE WIN ") +
                                     std::to_string(r.blue) + ":" + std::to_string(r.red) + " coins +" +
                                     std::to_string(r.coins) + "\n";
            EXPECT_NE(run.output.find(line), std::string::npos) << line;
            points += r.blue + r.red;
        }
        // Each point ends one round: matches of 5:3 and 2:5 would give 15 rounds.
        EXPECT_EQ(run.rounds.size(), static_cast<size_t>(points));
        EXPECT_NE(run.output.find("point BLUE "), std::string::npos);
        for (double seconds : run.rounds) EXPECT_LE(seconds, 120.0);
        all.insert(all.end(), run.rounds.begin(), run.rounds.end());
    }
    std::sort(all.begin(), all.end());
    ASSERT_FALSE(all.empty());
    // The median of all four runs catches play that is slow in general, while the 120 s limit
    // above catches a single long round.
    EXPECT_LT(all[all.size() / 2], 30.0);
}

}  // namespace
