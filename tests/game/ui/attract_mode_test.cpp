// The menu left alone: the computer plays by itself behind the title until someone is there.
#include "game/ui/attract_mode.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/prefs/preferences_store.h"
#include "game/core/game_manager.h"
#include "game/fighters/player.h"
#include "game/match/attract_pilot.h"
#include "game/persistence/user_data_helper.h"
#include "game/ui/menu_fixture.h"

namespace {

using ui_scenario::MenuFixture;

// Leaves the menu idle until an AttractPilot appears in the engine, then watches the computer play
// and checks that input brings the menu back with nothing changed. The pilot object in the scene
// is the sign that play has begun, and the frame-by-frame wait stops as soon as it exists.
struct AttractFixture : MenuFixture {
    // The active flag is set through the class, not through an object of this engine, so a test
    // that stops halfway would otherwise leave it on for the next one.
    ~AttractFixture() { game::AttractPilot::SetActive(false); }
    bool Attracting() { return engine.FindObjectOfType<game::AttractPilot>() != nullptr; }
    bool RunUntilAttracting(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !Attracting(); ++i) engine.Frame(ui_scenario::kFrame);
        return Attracting();
    }
};

TEST(AttractMode, StartsAfterThirtyIdleSecondsPlaysBlueByItselfAndEndsOnAnyInput) {
    AttractFixture f;
    const int coins = game::UserDataHelper::UserData().Coin();
    const auto storedKeys = f.services.prefs->Keys();

    f.Seconds(20);
    // The tap comes at 20 s. After 25 s more the menu is 45 s old but only 25 s idle, and the 8 s
    // allowed next reach 33 s, past the thirty.
    ui_scenario::TapAt(f.engine, {2, 360});  // someone is there: the wait starts again
    f.Seconds(25);
    EXPECT_EQ(f.engine.ActiveSceneName(), "Menu") << "25 s since the last input";
    ASSERT_TRUE(f.RunUntilAttracting(8));
    ASSERT_TRUE(f.RunUntilScene(f.engine.ActiveSceneName()));
    EXPECT_NE(f.engine.FindObject("AttractCanvas"), nullptr) << "the title stands over the play";

    // The blue side plays: readied, and jumping now and then.
    ASSERT_NE(game::GameManager::MainPlayer.Get(), nullptr);
    EXPECT_TRUE(game::GameManager::IsReadyP1);
    const float startY = game::GameManager::MainPlayer->transform().Position().y;
    float highest = startY;
    // Up to 240 frames, about 4 s. The player is fetched again each frame and skipped while there
    // is none.
    for (int i = 0; i < 240 && f.Attracting(); ++i) {
        f.engine.Frame(ui_scenario::kFrame);
        if (game::Player* blue = game::GameManager::MainPlayer.Get())
            highest = std::max(highest, blue->transform().Position().y);
    }
    EXPECT_GT(highest, startY + 0.3f) << "the computer jumped for the blue side";

    f.engine.input().QueueKey(engine::Key::Space, true);
    f.Seconds(0.1f);
    f.engine.input().QueueKey(engine::Key::Space, false);
    EXPECT_TRUE(f.RunUntilScene("Menu"));
    EXPECT_FALSE(game::AttractPilot::Active());
    EXPECT_FALSE(game::GameManager::IsPause) << "the key did not pause the match on its way out";
    EXPECT_EQ(game::UserDataHelper::UserData().Coin(), coins);
    EXPECT_EQ(f.services.prefs->Keys(), storedKeys) << "nothing stored";
}

// The wait stands still while a popup is open and counts again from its closing: a popup seen
// open is neither missed when it opens nor kept after it has gone.
TEST(AttractMode, TheWaitStandsStillWhileAPopupIsOpenAndCountsFromItsClosing) {
    AttractFixture f;
    auto idle = [&f] { return f.engine.FindObjectOfType<game::AttractMode>()->IdleSeconds(); };
    f.Seconds(10);
    f.Press({"Settings"});
    f.Seconds(15);
    EXPECT_EQ(idle(), 0.0f) << "open for 15 s";
    f.Press({"SettingPopup", "Panel", "Close"});
    f.Seconds(1);
    ASSERT_EQ(ui_scenario::Child(f.Canvas(), {"SettingPopup"}), nullptr);
    f.Seconds(5);
    EXPECT_GT(idle(), 5.0f) << "closed for over 5 s";
    EXPECT_LT(idle(), 6.1f) << "and the time it was open does not count";
}

}  // namespace
