// One tile of the daily reward calendar (designer data) and the authored calendar.
#pragma once

#include <string>
#include <vector>

#include "game/rewards/reward_data.h"

namespace game {

struct DailyConfig {
    std::string _day;   // the label shown on the tile
    int _dayValue = 1;  // compared with DailyRewardData::Day
    RewardData _rewardData;

    const std::string& Day() const { return _day; }
    int DayValue() const { return _dayValue; }
    const RewardData& GetRewardData() const { return _rewardData; }
};

// The calendar's tiles in order: a week of growing coin rewards, the last a surprise amount.
const std::vector<DailyConfig>& DailyConfigs();
// The DayValue of every tile.
std::vector<int> DailyTileDays();

}  // namespace game
