// The balance table: seeded one-player matches of each human strategy against each difficulty,
// played headless through the real game by autoplay, summed up per cell.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "app/options.h"
#include "game/core/enums.h"

namespace app {

struct BalanceCell {
    Strategy strategy = Strategy::Bot;
    game::ComputerMode difficulty = game::ComputerMode::Normal;
    int matches = 0;
    int wins = 0;  // matches the human won
    int humanPoints = 0;
    int freePoints = 0;          // human points where the computer fell without having been hit
    std::vector<double> rounds;  // seconds of every scored round
    bool stuck = false;
    // The human's hero (its avatar sprite) -> matches and wins.
    struct Tally {
        int matches = 0, wins = 0;
    };
    std::map<std::string, Tally> byHero;

    void Add(const std::vector<Autoplay::Result>& results, const std::vector<Autoplay::Point>& points,
             const std::vector<double>& roundSeconds);
    double WinRate() const;
    double PointsPerMatch() const;
    double MedianRound() const;
    double LongestRound() const;
    double FreePointShare() const;  // of the human's points
};

struct BalancePlan {
    std::vector<Strategy> strategies{Strategy::Idle, Strategy::Tap, Strategy::Windup, Strategy::Bot};
    std::vector<game::ComputerMode> difficulties{game::ComputerMode::Eazy, game::ComputerMode::Normal,
                                                 game::ComputerMode::Hard};
    int matches = 100;
    uint64_t seed = 1;
    std::optional<game::EntityType> hero;  // the human's hero; the saved one when not given
};

// Plays one cell in a fresh game with its own data folder; the seed is the plan's seed mixed
// with the cell, so a cell plays the same whichever others run beside it.
BalanceCell PlayBalanceCell(Strategy strategy, game::ComputerMode difficulty, int matches, uint64_t seed,
                            std::optional<game::EntityType> hero = {});
std::vector<BalanceCell> PlayBalance(const BalancePlan& plan);

// One line per cell under a header; then the human's win rate by hero over all bot cells.
std::string BalanceTable(const std::vector<BalanceCell>& cells);

}  // namespace app
