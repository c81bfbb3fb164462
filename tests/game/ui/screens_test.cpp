// The menu, the settings popup and the rating prompt drawn at 16:9, 4:3 and 21:9. Set
// HH_SCREENSHOT_DIR to keep the pictures for looking at them.
#include <gtest/gtest.h>

#include <string>

#include "game/ui/drawn_game.h"
#include "game/ui/popup_helper.h"
#include "game/ui/rating_offer.h"

namespace {

using ui_scenario::Brightness;
using ui_scenario::DrawnGame;

TEST(Screens, PopupsDrawOverADimmedMenuAtEveryAspect) {
    const struct {
        int w, h;
    } sizes[] = {{1280, 720}, {1024, 768}, {2520, 1080}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        DrawnGame g(s.w, s.h);
        ASSERT_TRUE(g.device);
        ASSERT_EQ(g.engine.ActiveSceneName(), "Menu");
        // A point of the backdrop between the menu's controls, and the middle of the screen.
        const int bx = s.w / 2, by = s.h * 3 / 100 + 2, cx = s.w / 2, cy = s.h / 2;
        const engine::Image menu = g.Shot("menu");
        EXPECT_GT(Brightness(menu.At(bx, by)), 0.15f) << "the backdrop shows";

        ui_scenario::Tap(g.engine, *ui_scenario::Child(g.Canvas(), {"Settings"}));
        ui_scenario::Frames(g.engine, 120);
        const engine::Image settings = g.Shot("settings");
        EXPECT_LT(Brightness(settings.At(bx, by)), Brightness(menu.At(bx, by)) * 0.4f) << "the menu is dimmed";
        EXPECT_GT(Brightness(settings.At(cx, cy)), 0.85f) << "the cream panel covers the middle";

        ui_scenario::Tap(g.engine, *ui_scenario::Child(g.Canvas(), {"SettingPopup", "Panel", "Close"}));
        ui_scenario::Frames(g.engine, 30);
        ASSERT_NE(game::RatingOffer::Run(g.Canvas()), nullptr);
        ui_scenario::Frames(g.engine, 180);
        const engine::Image rating = g.Shot("rating");
        EXPECT_LT(Brightness(rating.At(bx, by)), Brightness(menu.At(bx, by)) * 0.4f);
        EXPECT_GT(Brightness(rating.At(cx, cy)), 0.85f);

        ui_scenario::Tap(g.engine, *ui_scenario::Child(g.Canvas(), {"RatePopup", "Panel", "Later"}));
        ui_scenario::Frames(g.engine, 30);
        ASSERT_NE(game::PopupHelper::CreatNodifyPopup(g.Canvas(), "Not enough coins!"), nullptr);
        ui_scenario::Frames(g.engine, 60);
        const engine::Image notice = g.Shot("notice");
        EXPECT_GT(Brightness(notice.At(cx - s.w * 18 / 100, cy)), 0.85f) << "beside the message";
    }
}

}  // namespace
