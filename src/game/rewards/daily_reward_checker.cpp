#include "game/rewards/daily_reward_checker.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "game/core/manager.h"
#include "game/persistence/game_prefs.h"
#include "game/persistence/user_data_helper.h"
#include "game/rewards/daily_reward_popup.h"
#include "game/rewards/time_helper.h"
#include "game/ui/popup_helper.h"

namespace game {

void DailyRewardChecker::Start() {
    TimeHelper::onGiftDailyDayChanged.Subscribe(this, &DailyRewardChecker::OnDayChanged);
    const TimeHelper::StoredTime old = TimeHelper::ReadOldDaily();
    // A reset value starts counting now: nothing is due this visit.
    if (old.recovered) return;
    // The clock was set back before the last collection: wait until it passes it again.
    if (!TimeHelper::SecondStrikesBetween(old.time, TimeHelper::CurrentTime())) return;
    if (_isTest) _isActive = true;
    if (GamePrefs::FirstOpen()) TimeHelper::SetOldDaily(TimeHelper::CurrentTime());
    else OnCheck();
    GamePrefs::SetFirstOpen(false);
}

void DailyRewardChecker::OnDestroy() {
    // Its tweens belong to its object and go with it.
    TimeHelper::onGiftDailyDayChanged.Unsubscribe(this, &DailyRewardChecker::OnDayChanged);
}

bool DailyRewardChecker::HasTile(int day) const {
    return std::find(_tileDays.begin(), _tileDays.end(), day) != _tileDays.end();
}

void DailyRewardChecker::OnCheck() {
    if (UserDataHelper::UserData().DailyReward()->Day() <= 1) {
        MarkDue();
        return;
    }
    Manager::Instance().isFirshOpenDailyReward = true;
    TimeHelper::CheckGiftDaily();
}

void DailyRewardChecker::OnDayChanged(int days) {
    if (days < _totalDay) return;
    MarkDue();
}

void DailyRewardChecker::MarkDue() {
    DailyRewardData& daily = *UserDataHelper::UserData().DailyReward();
    if (!HasTile(daily.Day())) return;  // every tile collected
    _isActive = true;
    daily.SetIsShow(true);
    OnClick();
}

void DailyRewardChecker::OnClick() {
    if (!_isActive || !Manager::Instance().isFirshOpenDailyReward) return;
    PopupHelper::CreateDailyRewardPopup(transform());
    _isActive = false;
}

engine::TimePoint DailyRewardChecker::NextTileTime() const {
    return TimeHelper::StartOfDayAfter(TimeHelper::ReadOldDaily().time, _totalDay);
}

bool DailyRewardChecker::IsTileWaiting() const {
    const DailyRewardData& daily = *UserDataHelper::UserData().DailyReward();
    if (!HasTile(daily.Day())) return false;
    const engine::TimePoint now = TimeHelper::CurrentTime();
    const engine::TimePoint last = TimeHelper::ReadOldDaily().time;
    if (now < last) return false;  // the clock was set back: nothing until it passes again
    if (daily.IsShow() || daily.Day() <= 1) return true;
    return now >= TimeHelper::StartOfDayAfter(last, _totalDay);
}

}  // namespace game
