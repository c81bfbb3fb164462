// The menu, the settings popup and the rating prompt drawn at 16:9, 4:3 and 21:9. Set
// HH_SCREENSHOT_DIR to keep the pictures for looking at them.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/png_writer.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sdl_render_device.h"
#include "engine/ui/text_renderer.h"
#include "engine/ui/ui_navigator.h"
#include "engine/ui/ui_rect.h"
#include "game/ui/drawn_game.h"
#include "game/ui/popup_helper.h"
#include "game/ui/rating_offer.h"

namespace {

using ui_scenario::Brightness;
using ui_scenario::DrawnGame;

TEST(Screens, PopupsDrawOverADimmedMenuAtEveryAspect) {
    const struct { int w, h; } sizes[] = {{1280, 720}, {1024, 768}, {2520, 1080}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        DrawnGame g(s.w, s.h);
        ASSERT_TRUE(g.device);
        ASSERT_EQ(g.engine.ActiveSceneName(), "Menu");
        // A point of the backdrop between the menu's controls, and the middle of the screen.
        const int bx = s.w / 2, by = s.h * 3 / 100 + 2, cx = s.w / 2, cy = s.h / 2;
        // This picture is the measure for the later ones, which are read at the same point. At
        // 1280 by 720 that point is x 640, y 23.
        const engine::Image menu = g.Shot("menu");
        EXPECT_GT(Brightness(menu.At(bx, by)), 0.15f) << "the backdrop shows";

        ui_scenario::Tap(g.engine, *ui_scenario::Child(g.Canvas(), {"Settings"}));
        ui_scenario::Frames(g.engine, 120);
        const engine::Image settings = g.Shot("settings");
        // The limit is relative to the undimmed picture: a backdrop of brightness 0.5 has to fall
        // below 0.2.
        EXPECT_LT(Brightness(settings.At(bx, by)), Brightness(menu.At(bx, by)) * 0.4f) << "the menu is dimmed";
        EXPECT_GT(Brightness(settings.At(cx, cy)), 0.85f) << "the cream panel covers the middle";

        // Each popup is closed and given 30 frames to go before the next one opens. A layer left
        // behind would darken the following picture and let its dimming check pass for the wrong
        // reason.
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
        // Read 18 percent of the width left of the centre, so that the letters of the message are
        // not hit. At 1280 wide that is 640 - 230 = 410.
        EXPECT_GT(Brightness(notice.At(cx - s.w * 18 / 100, cy)), 0.85f) << "beside the message";
    }
}

// Down and up are stepped in separate frames, so one call is a complete tap and costs two frames.
void PressKey(engine::Engine& engine, engine::Key key) {
    engine.input().QueueKey(key, true);
    engine.Frame(ui_scenario::kFrame);
    engine.input().QueueKey(key, false);
    engine.Frame(ui_scenario::kFrame);
}

TEST(Screens, TheFocusRingAndTheControlsScreenDrawAtPhoneAndDesktopSizes) {
    const struct { int w, h; } sizes[] = {{1280, 720}, {854, 480}, {2340, 1080}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        DrawnGame g(s.w, s.h);
        ASSERT_TRUE(g.device);
        // The first arrow only brings the focus up, so one press is enough to have a ring to look
        // at.
        PressKey(g.engine, engine::Key::Down);
        const engine::GameObject* focused = g.engine.GetSubsystem<engine::UiNavigator>().Focused();
        ASSERT_NE(focused, nullptr);
        const auto bounds = focused->GetComponent<engine::UiRect>()->ScreenBounds();
        ASSERT_TRUE(bounds);
        const engine::Image menu = g.Shot("focus_menu");
        // Just outside the control, on its left edge's middle: the ring's bright band.
        const int gap = static_cast<int>(3.5f * s.h / 720.0f);
        // The gap grows with the height of the picture and is cut to whole pixels: 3 at 720, 2 at
        // 480 and 5 at 1080. A fixed distance could miss the band at some sizes.
        const engine::Color ring = menu.At(static_cast<int>(bounds->min.x) - gap, static_cast<int>(bounds->Center().y));
        // High red and green with low blue tell the ring from the cream of a panel and from the
        // dark of the backdrop.
        EXPECT_GT(ring.r, 0.9f);
        EXPECT_GT(ring.g, 0.7f);
        EXPECT_LT(ring.b, 0.4f);

        ui_scenario::Tap(g.engine, *ui_scenario::Child(g.Canvas(), {"Settings"}));
        ui_scenario::Frames(g.engine, 120);
        // The tap on Settings has hidden the focus, so it takes an arrow to show it again, now
        // inside the popup. Enter then acts on that control.
        PressKey(g.engine, engine::Key::Down);
        g.Shot("focus_settings");
        PressKey(g.engine, engine::Key::Enter);  // the focused music switch: off, with its cross
        ui_scenario::Frames(g.engine, 20);
        g.Shot("settings_music_off");
        ui_scenario::Tap(g.engine, *ui_scenario::Child(g.Canvas(), {"SettingPopup", "Panel", "Controls"}));
        ui_scenario::Frames(g.engine, 60);
        const engine::Image controls = g.Shot("controls");
        EXPECT_GT(Brightness(controls.At(s.w / 2, s.h / 2)), 0.85f) << "the cream panel covers the middle";
    }
}

TEST(Screens, APortraitWindowShowsTheMenuAsALandscapeBand) {
    DrawnGame g(480, 854);
    ASSERT_TRUE(g.device);
    const engine::Image shot = g.Shot("portrait");
    ASSERT_EQ(shot.width, 480);
    // A 16:9 band 480 wide is 270 high, which leaves bars of (854 - 270) / 2 = 292 above and
    // below. The band runs from 292 to 562, so 280 and 574 lie just outside it and 300 just
    // inside.
    for (int y : {4, 280, 574, 850}) EXPECT_LT(Brightness(shot.At(240, y)), 0.02f) << "a bar at y " << y;
    EXPECT_GT(Brightness(shot.At(240, 300)), 0.15f) << "the backdrop inside the band";
    // The controls are laid out in the band, every one of them on the screen.
    for (const char* name : {"OnePlayer", "Shop", "Settings", "Share", "MoreGames"}) {
        const auto bounds = ui_scenario::Child(g.Canvas(), {name})->GetComponent<engine::UiRect>()->ScreenBounds();
        ASSERT_TRUE(bounds);
        EXPECT_GE(bounds->min.x, 0) << name;
        EXPECT_LE(bounds->max.x, 480) << name;
        // The limit is the height of the band, 270, and not that of the window, since these bounds
        // are measured within the band.
        EXPECT_LE(bounds->max.y, 270) << name;
    }
}

}  // namespace
