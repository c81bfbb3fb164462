// The daily calendar over the menu and the prize wheel mid-spin, drawn at 16:9 and 4:3
// (HH_SCREENSHOT_DIR keeps them).
#include <gtest/gtest.h>

#include "game/persistence/user_data_helper.h"
#include "game/rewards/daily_reward_popup.h"
#include "game/ui/drawn_game.h"
#include "game/ui/popup_helper.h"

namespace {

using ui_scenario::Brightness;
using ui_scenario::DrawnGame;

// Green pixels in a 21 × 21 patch around an element's centre: the collected tick is the only
// green thing on a tile.
int GreenAround(const engine::Image& image, const engine::GameObject& o) {
    const engine::Vec2 c = ui_scenario::CentreOf(o);
    int green = 0;
    for (int dy = -10; dy <= 10; ++dy)
        for (int dx = -10; dx <= 10; ++dx) {
            const engine::Color p = image.At(int(c.x) + dx, int(c.y) + dy);
            green += p.g > p.r + 0.15f && p.g > p.b + 0.15f;
        }
    return green;
}

TEST(RewardScreens, CalendarShowsCollectedWaitingAndLockedTiles) {
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        DrawnGame g(w, h);
        auto& daily = *game::UserDataHelper::UserData().DailyReward();
        daily = game::DailyRewardData(0, 3, true);
        game::PopupHelper::CreateDailyRewardPopup(g.Canvas());
        ui_scenario::Frames(g.engine, 200);
        const engine::Image shot = g.Shot("daily");
        engine::GameObject* panel = ui_scenario::Child(g.Canvas(), {"DailyRewardPopup", "Panel"});
        ASSERT_NE(panel, nullptr);
        for (auto [tile, collected] :
             {std::pair{"Day1", true}, std::pair{"Day2", true}, std::pair{"Day3", false}, std::pair{"Day6", false}}) {
            const int green = GreenAround(shot, *ui_scenario::Child(panel->transform(), {tile}));
            if (collected) {
                EXPECT_GT(green, 100) << tile;
            } else {
                EXPECT_EQ(green, 0) << tile;
            }
        }
        // Every tile fits the screen.
        for (const char* tile : {"Day1", "Day7"}) {
            const engine::Vec2 c = ui_scenario::CentreOf(*ui_scenario::Child(panel->transform(), {tile}));
            EXPECT_TRUE(c.x > 0 && c.x < w) << tile;
        }
    }
}

TEST(RewardScreens, TheWheelTurnsMidSpin) {
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        DrawnGame g(w, h, "PrizeWheel");
        ui_scenario::Frames(g.engine, 40);
        const engine::Image rest = g.Shot("wheel_rest");
        ui_scenario::TapAt(g.engine, {w * 0.85f, h * 0.4f});
        ui_scenario::Frames(g.engine, 150);
        const engine::Image spinning = g.Shot("wheel_spin");
        // A point on the wheel's face changed colour: the sectors moved under it.
        int changed = 0;
        for (int i = 0; i < 8; ++i) {
            const int x = w / 2 + int(h * 0.22f * std::cos(i * 0.785f)),
                      y = h / 2 + int(h * 0.22f * std::sin(i * 0.785f));
            changed += std::abs(Brightness(rest.At(x, y)) - Brightness(spinning.At(x, y))) > 0.02f;
        }
        EXPECT_GE(changed, 3);
    }
}

}  // namespace
