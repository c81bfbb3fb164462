/*
 * Holds the week of daily rewards as one table and derives the list of day values from it, so the
 * two cannot drift apart.
 */
#include "game/rewards/daily_config.h"

namespace game {

const std::vector<DailyConfig>& DailyConfigs() {
    // Built on the first call and kept until exit, so callers may hold the reference.
    static const std::vector<DailyConfig> tiles = {
        {"DAY 1", 1, RewardData(RewardType::Coin, 100)},
        {"DAY 2", 2, RewardData(RewardType::Coin, 150)},
        {"DAY 3", 3, RewardData(RewardType::Coin, 200)},
        {"DAY 4", 4, RewardData(RewardType::Coin, 300)},
        {"DAY 5", 5, RewardData(RewardType::Coin, 400)},
        {"DAY 6", 6, RewardData(RewardType::Coin, 600)},
        {"DAY 7", 7, RewardData(RewardType::RandomCoin, 800, 1500)},
    };
    return tiles;
}

std::vector<int> DailyTileDays() {
    std::vector<int> days;
    for (const DailyConfig& tile : DailyConfigs()) days.push_back(tile.DayValue());
    return days;
}

}  // namespace game
