/*
 * Each Refresh restarts the one-second countdown, then picks one of three captions: a tile is
 * waiting, the calendar has no tile for the saved day, or the time left until the next one.
 */
#include "game/ui/main_menu_daily_button.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/scene/engine.h"
#include "engine/ui/ui_text.h"
#include "game/persistence/user_data_helper.h"
#include "game/rewards/daily_reward_checker.h"
#include "game/rewards/time_helper.h"
#include "game/ui/shake_button_animation.h"

namespace game {

void MainMenuDailyButton::Update() {
    _untilRefresh -= engine().time().UnscaledDeltaTime();
    if (_untilRefresh <= 0) Refresh();
}

void MainMenuDailyButton::Refresh() {
    _untilRefresh = 1.0f;
    if (!_checker) return;
    const bool waiting = _checker->IsTileWaiting();
    // Acts only on a change, so a running shake is not started again every second.
    if (_shake && waiting != _shake->IsPlaying()) {
        if (waiting) _shake->OnPlay();
        else _shake->OnStop();
    }
    if (waiting) {
        _text = kWaitingCaption;
    } else if (!_checker->HasTile(UserDataHelper::UserData().DailyReward()->Day())) {
        _text = kDoneCaption;
    } else {
        using namespace std::chrono;
        // Rounded up, so 59 minutes and 1 second shows as 01:00, and 00:00 appears only once no
        // time is left.
        const auto left = ceil<minutes>(_checker->NextTileTime() - TimeHelper::CurrentTime());
        const long total = std::max<long>(0, left.count());
        char buffer[48];  // room for any hour count, so the text is never cut
        std::snprintf(buffer, sizeof buffer, "NEXT %02ld:%02ld", total / 60, total % 60);
        _text = buffer;
    }
    if (_caption) _caption->SetText(_text);
}

}  // namespace game
