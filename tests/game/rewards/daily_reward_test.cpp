// The daily calendar end to end: the menu's check, the popup's tiles, collecting and paying.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_text.h"
#include "game/core/manager.h"
#include "game/persistence/game_prefs.h"
#include "game/persistence/user_data_helper.h"
#include "game/rewards/daily_config.h"
#include "game/rewards/daily_reward_checker.h"
#include "game/rewards/daily_reward_popup.h"
#include "game/rewards/daily_ui.h"
#include "game/rewards/reward_popup.h"
#include "game/rewards/time_helper.h"
#include "game/ui/main_menu_daily_button.h"
#include "game/ui/menu_fixture.h"
#include "game/ui/popup_helper.h"
#include "game/ui/shake_button_animation.h"
#include "game/ui/ui_builder.h"

namespace {

using engine::LocalDateTime;

// A menu run with the calendar's clock, stored progress and popup within reach. Tests set the
// clock and the stored progress first and then call ReopenMenu, because the daily check acts when
// the menu starts.
struct DailyMenu : ui_scenario::MenuFixture {
    explicit DailyMenu(uint64_t seed = 1) : MenuFixture({1280, 720}, seed) {}
    // The cast is unchecked, so this holds only while the fixture installs a ManualClock as the
    // clock service.
    engine::ManualClock& Clock() { return static_cast<engine::ManualClock&>(*services.clock); }
    void SetLocalNow(const LocalDateTime& t) { Clock().SetNow(Clock().InstantOf(t)); }
    game::DailyRewardData& Daily() { return *game::UserDataHelper::UserData().DailyReward(); }
    // Any menu navigation of this run lets the calendar open by itself.
    void ReopenMenu() {
        // Raised before the load, so the flag is already set when the objects of the new scene
        // start.
        game::Manager::Instance().isFirshOpenDailyReward = true;
        engine.LoadScene("Menu");
        EXPECT_TRUE(RunUntilScene("Menu"));
        Seconds(0.1f);
    }
    game::DailyRewardPopup* Calendar() { return engine.FindObjectOfType<game::DailyRewardPopup>(); }
    // Sums up the open calendar in one number: the day of the tile when exactly one can be
    // collected, 0 when none can, -1 when no calendar is open, and minus the count when several
    // can. Two collectable tiles give -2, so a lone tile is never mistaken for an error.
    int Collectable() {
        int count = 0, day = 0;
        if (!Calendar()) return -1;
        for (game::DailyUI* tile : Calendar()->DailyUIs())
            if (tile->IsCanCollect()) ++count, day = tile->Config().DayValue();
        return count == 1 ? day : -count;
    }
    std::string DailyCaption() { return engine.FindObjectOfType<game::MainMenuDailyButton>()->Caption(); }
    bool DailyShakes() {
        return engine.FindObject("DailyReward")->GetComponent<game::ShakeButtonAnimation>()->IsPlaying();
    }
};

TEST(DailyReward, ANewPlayerCollectsTileOneAtOnceAndTheNextAfterMidnight) {
    DailyMenu m;
    m.SetLocalNow({2026, 3, 10, 23, 58, 0});
    m.ReopenMenu();
    ASSERT_NE(m.Calendar(), nullptr);
    EXPECT_EQ(m.Collectable(), 1);
    EXPECT_EQ(m.DailyCaption(), "DAILY");
    // Collecting a minute after the calendar opened sets the stored time apart from the opening
    // time, and leaves one minute to midnight for the caption below.
    m.SetLocalNow({2026, 3, 10, 23, 59, 0});
    const int coins = game::UserDataHelper::UserData().Coin();
    m.Calendar()->OnCollect();
    // Paid at once, in the reward popup on the menu's canvas, and the calendar closes.
    game::RewardPopup* reward = m.engine.FindObjectOfType<game::RewardPopup>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->transform().Parent(), &m.Canvas());
    EXPECT_EQ(game::UserDataHelper::UserData().Coin(), coins + 100);
    // The day moves on at the moment of collecting; midnight merely makes the next tile
    // collectable.
    EXPECT_EQ(m.Daily().Day(), 2);
    m.Seconds(0.5f);
    EXPECT_EQ(m.Calendar(), nullptr);
    // An exact match needs a clock that stands still while the half second of frames runs.
    EXPECT_EQ(game::TimeHelper::ReadOldDaily().time, m.Clock().Now());

    // Same evening: nothing waits, and the control counts down to midnight.
    m.ReopenMenu();
    EXPECT_EQ(m.Calendar(), nullptr);
    EXPECT_EQ(m.DailyCaption(), "NEXT 00:01");
    EXPECT_FALSE(m.DailyShakes());
    // Two minutes later it is a new calendar day.
    m.SetLocalNow({2026, 3, 11, 0, 1, 0});
    m.ReopenMenu();
    // Calendar days count here, not elapsed time: a wait of 24 hours would still hold tile 2 back.
    EXPECT_EQ(m.Collectable(), 2);
    EXPECT_TRUE(m.DailyShakes());
    // Closing without collecting keeps it waiting for the next menu start.
    m.Calendar()->OnClose();
    m.Seconds(0.5f);
    m.ReopenMenu();
    EXPECT_EQ(m.Collectable(), 2);
}

// Day 4 stands for a calendar left midway, and one past the last tile for a finished one. Both
// rounds share one menu, so each sets the stored time and the day afresh.
TEST(DailyReward, MissedDaysResumeWhereTheyStoppedAndNothingOpensAfterTheLastTile) {
    DailyMenu m;
    const int lastTile = game::DailyConfigs().back().DayValue();
    for (int day : {4, lastTile + 1}) {
        SCOPED_TRACE(day);
        m.SetLocalNow({2026, 3, 1, 12, 0, 0});
        // The last collection is stored while the clock reads noon on the 1st. Moving on to 08:00
        // on the 9th then spans eight midnights, though less than eight full days.
        game::TimeHelper::SetOldDaily(m.Clock().Now());
        m.Daily().SetDay(day);
        m.SetLocalNow({2026, 3, 9, 8, 0, 0});  // eight days missed
        m.ReopenMenu();
        if (day <= lastTile) {
            // Missed days neither skip tiles nor start the calendar again: day 4 is still day 4.
            EXPECT_EQ(m.Collectable(), day);
            m.Calendar()->OnClose();
            m.Seconds(0.5f);
        } else {
            EXPECT_EQ(m.Calendar(), nullptr);
            EXPECT_EQ(m.DailyCaption(), "DONE");
            // The control still opens it, every tile collected; collecting only closes it.
            m.Press({"DailyReward"});
            m.Seconds(0.5f);
            ASSERT_NE(m.Calendar(), nullptr);
            // Zero, not -1: the calendar is open but has no tile left to give.
            EXPECT_EQ(m.Collectable(), 0);
            const int coins = game::UserDataHelper::UserData().Coin();
            m.Calendar()->OnCollect();
            EXPECT_EQ(game::UserDataHelper::UserData().Coin(), coins);
        }
    }
}

TEST(DailyReward, AClockSetBackOrADamagedStoredTimeOpensNothingThisVisit) {
    struct Case {
        const char* what;
        // Runs after the clock is set, so a case can place the stored time relative to it.
        std::function<void(DailyMenu&)> spoil;
        const char* logged;
    };
    // Thirty hours ahead of 09:00 on the 12th is 15:00 on the 13th, a later calendar day as well
    // as a later time. The second case stores text that cannot be read as a time at all.
    const std::vector<Case> cases = {
        {"clock set back",
         [](DailyMenu& m) { game::TimeHelper::SetOldDaily(m.Clock().Now() + std::chrono::hours(30)); },
         game::TimeHelper::kFromAfterTo},
        {"not a number", [](DailyMenu&) { game::GamePrefs::SetString("GiftDaily", "yesterday"); }, "GiftDaily"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DailyMenu m;
        // Tile 3 is next but not yet waiting, so IsShow could turn true only through the check
        // under test.
        m.Daily() = game::DailyRewardData(0, 3, false);
        m.SetLocalNow({2026, 3, 12, 9, 0, 0});
        c.spoil(m);
        // Capturing starts before the menu reloads, since the check logs its complaint during that
        // start.
        engine::log::Capture log;
        m.ReopenMenu();
        EXPECT_EQ(m.Calendar(), nullptr);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_FALSE(m.Daily().IsShow());
    }
    // A tile that was waiting before the clock went back cannot be collected until the clock
    // passes the last collection again.
    DailyMenu m;
    // This time the tile is already marked as waiting, so the stored time alone has to hold it
    // back.
    m.Daily() = game::DailyRewardData(0, 3, true);
    game::TimeHelper::SetOldDaily(m.Clock().Now() + std::chrono::hours(5));
    m.Press({"DailyReward"});
    m.Seconds(0.1f);
    EXPECT_EQ(m.Collectable(), 0);
    m.Calendar()->OnClose();
    m.Seconds(0.5f);
    // Six hours on from a stored time five hours ahead puts the clock one hour past the last
    // collection.
    m.Clock().Advance(std::chrono::hours(6));
    m.Press({"DailyReward"});
    m.Seconds(0.1f);
    EXPECT_EQ(m.Collectable(), 3);
}

TEST(DailyReward, CollectingClosesItsOwnCalendarAndPaysBesideItWithoutAMainCanvas) {
    DailyMenu m;
    m.Seconds(0.5f);
    // Two calendars on a screen without a main canvas, under a panel of their own.
    engine::Transform& holder = game::ui::MakeStretched(m.Canvas(), "Holder").transform();
    game::DailyRewardPopup* first = game::PopupHelper::CreateDailyRewardPopup(holder);
    game::DailyRewardPopup* second = game::PopupHelper::CreateDailyRewardPopup(holder);
    // Cleared after both calendars exist, so the reward popup has to find its parent without it.
    game::PopupHelper::MainCanvas = nullptr;
    m.Seconds(0.1f);
    // The helper remembers the calendar made last. Collecting on the first one therefore shows
    // whether a popup closes itself or whichever one the helper holds.
    ASSERT_EQ(game::PopupHelper::DailyRewardPopup.Get(), second);
    first->OnCollect();
    EXPECT_TRUE(first->IsClosed());
    EXPECT_FALSE(second->IsClosed());
    game::RewardPopup* reward = m.engine.FindObjectOfType<game::RewardPopup>();
    ASSERT_NE(reward, nullptr);
    // With no main canvas, the reward goes under the parent of the calendar that paid it.
    EXPECT_EQ(reward->transform().Parent(), &holder);
}

TEST(DailyReward, TwoDayWaitNeedsTwoMidnights) {
    DailyMenu m;
    auto& checker = *m.engine.FindObjectOfType<game::DailyRewardChecker>();
    // A second checker with a two-day wait, beside the menu's own.
    auto& slow = checker.gameObject().AddComponent<game::DailyRewardChecker>(
        game::DailyRewardChecker::Settings{.totalDay = 2, .tileDays = game::DailyTileDays()});
    // Tile 2 is next and not waiting, so the calls below decide whether it is shown.
    m.Daily() = game::DailyRewardData(0, 2, false);
    game::Manager::Instance().isFirshOpenDailyReward = true;
    // Called directly with the number of days passed, so the clock plays no part: 1 falls short of
    // the two-day wait, 2 meets it.
    slow.OnDayChanged(1);
    EXPECT_FALSE(m.Daily().IsShow());
    slow.OnDayChanged(2);
    EXPECT_TRUE(m.Daily().IsShow());
    m.Seconds(0.1f);
    EXPECT_EQ(m.Collectable(), 2);
}

// Several seeds vary the draw, and a fresh menu for each starts the coins at zero, so the balance
// afterwards is the amount paid.
TEST(DailyReward, ARandomTilePaysWhatItShowsWithinItsRange) {
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        DailyMenu m(seed);
        engine::Transform& canvas = m.Canvas();
        game::RewardPopup* popup = game::RewardPopup::Open(
            canvas, game::RewardData(game::RewardType::RandomCoin, 100, 200), game::RewardPopup::kTitleYouGot);
        ASSERT_NE(popup, nullptr);
        const int amount = popup->Amount();
        EXPECT_GE(amount, 100);
        // The upper bound is exclusive: a range of 100 to 200 pays at most 199.
        EXPECT_LT(amount, 200);
        // Credited on creation, never closed.
        EXPECT_EQ(game::UserDataHelper::UserData().Coin(), amount);
        engine::GameObject* shown = ui_scenario::Child(popup->transform(), {"Panel", "RewardItem", "Coin"});
        ASSERT_NE(shown, nullptr);
        // The label must show the amount drawn and credited, not the range or a second draw.
        EXPECT_EQ(shown->GetComponent<engine::UiText>()->Text(), std::to_string(amount));
    }
}

}  // namespace
