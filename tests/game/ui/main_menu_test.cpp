// The main menu: what its start resets, and every control pressed where it is drawn.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/ui_text.h"
#include "game/audio/sound_manager.h"
#include "game/core/configs.h"
#include "game/core/game_manager.h"
#include "game/core/manager.h"
#include "game/core/transition_manager.h"
#include "game/match/score_helper.h"
#include "game/persistence/game_prefs.h"
#include "game/persistence/user_data_helper.h"
#include "game/ui/main_menu_ui.h"
#include "game/ui/menu_fixture.h"
#include "game/ui/popup_helper.h"

namespace {

using game::GameManager;
using game::Manager;
using ui_scenario::MenuFixture;

// Boots the menu, presses its controls or calls its actions, and compares the game's shared state,
// opened links and popups with what each should leave behind. Much of that state sits in
// singletons and statics, so tests put it into a known or deliberately wrong condition first.
// Sound counts are running totals, which is why a test takes the count beforehand and checks only
// the difference.
int Clicks() { return game::SoundManager::Instance().SoundSource(game::SoundID::Button)->Stats().oneShots; }

TEST(MainMenu, StartRestoresSpeedAndClearsTheMatchState) {
    MenuFixture f;
    // As a paused match leaves things when its home control is chosen.
    f.engine.time().SetTimeScale(0);
    GameManager::IsReadyP1 = GameManager::IsReadyP2 = true;
    game::ScoreHelper::SetScorePlayer1(3);
    game::ScoreHelper::SetScorePlayer2(4);
    Manager::Instance().SetSceneType(game::SceneType::GamePlay);
    // Taken before the reload, so one more play means the music was started exactly once by the
    // new menu.
    const int plays = game::SoundManager::Instance().MusicSource()->Stats().plays;

    // The menu is already active here, so its name alone proves little; the reset values below
    // show that its start ran again. Time is still stopped, so the change of scene must not depend
    // on scaled time.
    game::TransitionManager::LoadMainMenuSnece();
    f.Seconds(1.5f);
    ASSERT_EQ(f.engine.ActiveSceneName(), "Menu");
    EXPECT_EQ(f.engine.time().TimeScale(), 1.0f);
    EXPECT_FALSE(GameManager::IsReadyP1 || GameManager::IsReadyP2);
    EXPECT_EQ(game::ScoreHelper::ScorePlayer1() + game::ScoreHelper::ScorePlayer2(), 0);
    EXPECT_EQ(Manager::Instance().SceneType(), game::SceneType::Home);
    EXPECT_EQ(game::SoundManager::Instance().MusicSource()->Stats().plays, plays + 1) << "music from the start";
    // The canvas must be the reloaded menu's own, not the one that went with the previous scene.
    EXPECT_EQ(game::PopupHelper::MainCanvas.Get(), f.Canvas().gameObject().GetComponent<engine::Canvas>());
}

TEST(MainMenu, OnePlayerDrawsEachDifficultyAboutEqually) {
    // A fixed seed makes the draws the same on every run.
    MenuFixture f(engine::Vec2{1280, 720}, 11);
    auto* menu = f.engine.FindObjectOfType<game::MainMenuUI>();
    ASSERT_NE(menu, nullptr);
    std::array<int, 3> counts{};
    constexpr int kStarts = 3000;
    for (int i = 0; i < kStarts; ++i) {
        // A start that failed to draw would count as Hard each time and fail the check on the
        // spread.
        game::GamePrefs::SetComputerMode(game::ComputerMode::Hard);  // whatever was chosen before
        menu->ActionOnePlayer();
        // The checked at() throws on a mode outside 0 to 2 instead of writing past the array.
        ++counts.at(static_cast<size_t>(game::GamePrefs::ComputerMode()));
    }
    // Each count must lie within 120 of 1000, so 880 to 1120. For even draws that is more than
    // four standard deviations, each being about 26.
    for (int mode = 0; mode < 3; ++mode) EXPECT_NEAR(counts[mode], kStarts / 3, kStarts * 0.04) << mode;
    EXPECT_EQ(Manager::Instance().GameMode(), game::GameMode::P1);
}

// Each control, pressed on screen: where it leads and what it leaves behind.
TEST(MainMenu, ControlsWorkWhenPressed) {
    // Kept in a named string because the MoreGames case holds its c_str(), which must stay valid
    // through the loop.
    const std::string store = std::string("market://search?q=pub:") + game::Configs::ANDROID_DEVELOPER;
    struct Case {
        const char* control;
        const char* scene;  // the screen it leads to ("GamePlay" matches any of the three maps)
        game::GameMode mode;
        // The value expected in isFirshOpenDailyReward after the press.
        bool flags;
        int clicks;
        const char* link;
        // The popup's name under the canvas; when empty, the canvas must keep the same number of
        // children.
        const char* popup;
    };
    const Case cases[] = {
        {"OnePlayer", "GamePlay", game::GameMode::P1, true, 1, "", ""},
        {"TwoPlayers", "GamePlay", game::GameMode::P2, true, 1, "", ""},
        {"Career", "SelectHero", game::GameMode::Career, true, 1, "", ""},
        {"Shop", "ShopScene", game::GameMode::P1, true, 1, "", ""},
        {"DailyReward", "Menu", game::GameMode::P1, true, 0, "", "DailyRewardPopup"},
        {"Settings", "Menu", game::GameMode::P1, false, 1, "", "SettingPopup"},
        // The social links are empty: nothing opens, and a notice says so.
        {"Share", "Menu", game::GameMode::P1, false, 1, "", "NotificationPopup"},
        {"Like", "Menu", game::GameMode::P1, false, 1, "", "NotificationPopup"},
        {"MoreGames", "Menu", game::GameMode::P1, false, 0, store.c_str(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        MenuFixture f;
        // Both baselines are taken after booting, so sounds and objects from the start are not
        // counted as the press's doing.
        const int clicks = Clicks();
        const int children = f.Canvas().ChildCount();
        f.Press({c.control});
        EXPECT_EQ(Clicks() - clicks, c.clicks);
        f.Seconds(0.05f);  // a failed link is reported at the next frame
        EXPECT_EQ(Manager::Instance().isFirshOpenDailyReward, c.flags);
        EXPECT_EQ(Manager::Instance().GameMode(), c.mode);
        EXPECT_EQ(f.Opened(),
                  std::string(c.link).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.link});
        if (*c.popup) {
            EXPECT_NE(ui_scenario::Child(f.Canvas(), {c.popup}), nullptr);
        } else {
            EXPECT_EQ(f.Canvas().ChildCount(), children) << "nothing opened over the menu";
        }
        f.Seconds(1.5f);
        // Searching backwards from position 0 can match only at the beginning, so this is a prefix
        // test that accepts GamePlay followed by anything.
        EXPECT_EQ(f.engine.ActiveSceneName().rfind(c.scene, 0), 0u) << f.engine.ActiveSceneName();
    }
}

TEST(MainMenu, MoreGamesShowsANoticeWhenNothingCouldOpenTheStore) {
    MenuFixture f;
    static_cast<engine::RecordingLinkOpener&>(*f.services.links).SetOpensNothing(true);
    f.Press({"MoreGames"});
    f.Seconds(0.05f);
    engine::GameObject* notice = ui_scenario::Child(f.Canvas(), {"NotificationPopup", "Panel", "Message"});
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->GetComponent<engine::UiText>()->Text(), game::MainMenuUI::kLinkFailedNotice);
}

TEST(MainMenu, CoinCounterFollowsTheCoins) {
    MenuFixture f;
    // The text is fetched before the coins change and no frame runs in between, so the counter
    // must update at once.
    const auto* amount = f.Control({"Coins", "Amount"}).GetComponent<engine::UiText>();
    game::UserDataHelper::UserData().SetCoin(1250);
    EXPECT_EQ(amount->Text(), "1250");
}

}  // namespace
