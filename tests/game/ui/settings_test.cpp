// The settings popup opened from the menu, driven by pressing its controls.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/audio/sound_manager.h"
#include "game/core/configs.h"
#include "game/persistence/game_prefs.h"
#include "game/persistence/keys.h"
#include "game/ui/menu_fixture.h"
#include "game/ui/on_off_music_ui.h"
#include "game/ui/setting_popup.h"

namespace {

using game::GamePrefs;
using ui_scenario::MenuFixture;

// Opens the settings popup from the menu, presses its rows and compares what they show with the
// stored preferences and the running sound manager. The fixture stores a difficulty first, because
// the popup shows it on opening, then waits two seconds until the buttons have popped in and can
// be pressed. Rows are found by object name on each call, so Popup gives null once the popup is
// gone. Clicks is a running total, to be compared as a difference. The last test leaves the popup
// out and drives a music or sound toggle directly.
struct SettingsFixture : MenuFixture {
    explicit SettingsFixture(game::ComputerMode difficulty = game::ComputerMode::Normal) {
        GamePrefs::SetComputerMode(difficulty);
        Press({"Settings"});
        Seconds(2);  // opening, then the buttons pop in one by one
        EXPECT_NE(Popup(), nullptr);
    }
    engine::GameObject* Popup() { return ui_scenario::Child(Canvas(), {"SettingPopup"}); }
    engine::GameObject& SettingControl(const std::string& row) {
        return Control({"SettingPopup", "Panel", row, "Switch"});
    }
    std::string Label(const std::string& row) {
        return ui_scenario::Child(SettingControl(row).transform(), {"Label"})->GetComponent<engine::UiText>()->Text();
    }
    void PressSetting(const std::string& row) { ui_scenario::Tap(engine, SettingControl(row)); }
    int Clicks() { return game::SoundManager::Instance().SoundSource(game::SoundID::Button)->Stats().oneShots; }
};

TEST(Settings, OpensAboveTheMenuAndPopsItsButtonsInAfterTheOpening) {
    // The plain menu fixture is used because SettingsFixture waits two seconds and would miss the
    // popping in.
    MenuFixture f;
    f.Press({"Settings"});
    engine::GameObject* popup = ui_scenario::Child(f.Canvas(), {"SettingPopup"});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(&f.Canvas().GetChild(f.Canvas().ChildCount() - 1)->gameObject(), popup) << "drawn above the menu";
    const engine::GameObject& music = f.Control({"SettingPopup", "Panel", "Music", "Switch"});
    const engine::GameObject& close = f.Control({"SettingPopup", "Panel", "Close"});
    // Short of the 0.2 s a popup takes to open, so no button may have begun to grow.
    f.Seconds(0.15f);
    EXPECT_EQ(music.transform().LocalScale().x, 0.0f) << "hidden while the popup opens";
    // Half a second in all: the first button is more than half grown while the last has not begun,
    // which proves the stagger.
    f.Seconds(0.35f);
    EXPECT_GT(music.transform().LocalScale().x, 0.5f) << "music comes first";
    EXPECT_EQ(close.transform().LocalScale().x, 0.0f) << "the exit control comes last";
    f.Seconds(1.5f);
    EXPECT_FLOAT_EQ(close.transform().LocalScale().x, 1.0f);

    // Popping in leaves the press feedback's resting size alone.
    f.engine.input().QueuePointer(1, ui_scenario::CentreOf(music), true);
    // The finger stays down, so the pressed size is held: 1.1 times a resting size of 1. Had the
    // feedback taken the hidden scale of 0 as its resting size, the button would not reach 1.1.
    f.Seconds(0.2f);
    EXPECT_FLOAT_EQ(music.transform().LocalScale().x, 1.1f);
}

TEST(Settings, DifficultyCyclesThroughItsThreeNames) {
    SettingsFixture f(game::ComputerMode::Eazy);
    // Holds the label before the first press; three presses add three more, and the fourth entry
    // shows the wrap back to the start.
    std::vector<std::string> shown{f.Label("Computer")};
    for (int i = 0; i < 3; ++i) {
        f.PressSetting("Computer");
        shown.push_back(f.Label("Computer"));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Eazy", "Normal", "Hard", "Eazy"}));
    // The stored value has to follow the label round the cycle, not only the text.
    EXPECT_EQ(GamePrefs::ComputerMode(), game::ComputerMode::Eazy);
}

TEST(Settings, SoundAndMusicSwitchesShowTheirStateInColourAndShape) {
    const std::string on = "<color=#76FFBBFF> On</color>";
    const std::string off = "<color=#E10033FF> Off</color>";
    struct Case {
        const char* row;
        const char* icon;
        // Reads the saved preference, while `manager` reads the live sound manager; a press has to
        // change both.
        bool (*stored)();
        bool (*manager)();
    };
    const Case cases[] = {
        {"Sound", "ui/icon_sound", &GamePrefs::SoundEnabled,
         [] { return game::SoundManager::Instance().SoundEnabled(); }},
        {"Music", "ui/icon_music", &GamePrefs::MusicEnabled,
         [] { return game::SoundManager::Instance().MusicEnabled(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // A new game for each row, so both rows start switched on and the first case leaves
        // nothing behind for the second.
        SettingsFixture f;
        // Looks up the sprite anew on each call, since a press swaps it, and returns its name as a
        // string of its own.
        auto sprite = [&](std::initializer_list<std::string> path) {
            return ui_scenario::Child(f.Control({"SettingPopup", "Panel", c.row}).transform(), path)
                ->GetComponent<engine::UiImage>()
                ->GetSprite()
                ->name.str();
        };
        // Told apart without colour: the tick or cross, and the badge with or without its slash.
        auto shapes = [&] { return sprite({"Switch", "Mark"}) + " " + sprite({"Badge", "Icon"}); };
        EXPECT_EQ(f.Label(c.row), on);
        // For the Sound row this reads "ui/mark_on ui/icon_sound_on"; one press must turn both
        // halves to their _off names.
        EXPECT_EQ(shapes(), std::string("ui/mark_on ") + c.icon + "_on");
        f.PressSetting(c.row);
        EXPECT_EQ(f.Label(c.row), off);
        EXPECT_EQ(shapes(), std::string("ui/mark_off ") + c.icon + "_off");
        EXPECT_FALSE(c.stored());
        EXPECT_FALSE(c.manager());
        f.PressSetting(c.row);
        EXPECT_EQ(f.Label(c.row), on);
        EXPECT_EQ(shapes(), std::string("ui/mark_on ") + c.icon + "_on");
        EXPECT_TRUE(c.stored());
        EXPECT_TRUE(c.manager());
    }
}

TEST(Settings, CalmFightsIsAStoredSwitchOfItsOwn) {
    SettingsFixture f;
    // Unlike sound and music, this switch starts off, so a single press turns it on.
    EXPECT_EQ(f.Label("ReducedMotion"), "<color=#E10033FF> Off</color>");
    f.PressSetting("ReducedMotion");
    EXPECT_EQ(f.Label("ReducedMotion"), "<color=#76FFBBFF> On</color>");
    EXPECT_TRUE(GamePrefs::ReducedMotion());
    // Sound and music must stay on, which shows that the press did not write to a neighbouring
    // setting.
    EXPECT_TRUE(GamePrefs::SoundEnabled());
    EXPECT_TRUE(GamePrefs::MusicEnabled());
    EXPECT_TRUE(GamePrefs::HasKey(game::Keys::ReducedMotion()));
}

TEST(Settings, VibrationFlipsItsIconAndStoresNothing) {
    SettingsFixture f;
    engine::GameObject& control = f.SettingControl("Vibration");
    auto icon = [&] {
        return ui_scenario::Child(control.transform(), {"Icon"})->GetComponent<engine::UiImage>()->GetSprite()->name;
    };
    EXPECT_EQ(icon(), "ui/icon_close") << "off each time the popup opens";
    f.PressSetting("Vibration");
    EXPECT_EQ(icon(), "ui/icon_vibration");
    f.PressSetting("Vibration");
    EXPECT_EQ(icon(), "ui/icon_close");
    // Checked after a press in each direction, so neither turning it on nor turning it off has
    // written the key.
    EXPECT_FALSE(GamePrefs::HasKey("Vibration"));
}

TEST(Settings, RateOpensTheStoreAndCloseClicksAndGrowsAway) {
    SettingsFixture f;
    f.Press({"SettingPopup", "Panel", "Rate"});
    // Comparing the whole list also proves that one press opened exactly one link.
    EXPECT_EQ(f.Opened(), (std::vector<std::string>{game::Configs::URL_ANDROID}));

    // Taken after the Rate press, so only the sound of the Close press is counted.
    const int clicks = f.Clicks();
    engine::GameObject* popup = f.Popup();
    // The pointer serves while the popup is still growing away; once it may be destroyed, only
    // this handle is asked.
    const engine::ObjectHandle handle = popup->Handle();
    f.Press({"SettingPopup", "Panel", "Close"});
    EXPECT_EQ(f.Clicks(), clicks + 1);
    EXPECT_GT(popup->transform().LocalScale().x, 1.0f) << "it grows as it goes";
    f.Seconds(0.3f);
    EXPECT_FALSE(f.engine.IsAlive(handle));
}

TEST(OnOffMusicUI, ShowsTheStoredStateAndFlipsIt) {
    struct Case {
        bool isMusic;
        bool (*stored)();
        bool (*manager)();
    };
    const Case cases[] = {
        {true, &GamePrefs::MusicEnabled, [] { return game::SoundManager::Instance().MusicEnabled(); }},
        {false, &GamePrefs::SoundEnabled, [] { return game::SoundManager::Instance().SoundEnabled(); }},
    };
    // Each preference is set to off once its game has booted and before the toggle exists, so the
    // toggle has to read the stored state instead of assuming on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.isMusic ? "music" : "sound");
        MenuFixture f;
        (c.isMusic ? GamePrefs::SetMusicEnabled : GamePrefs::SetSoundEnabled)(false);
        engine::GameObject& holder = f.engine.CreateObject("Switch", &f.Canvas());
        engine::GameObject& onIcon = f.engine.CreateObject("On", &holder.transform());
        engine::GameObject& offIcon = f.engine.CreateObject("Off", &holder.transform());
        // The toggle is given the two icon objects and shows its state by which one is active; the
        // test reads those flags, so no sprites are needed.
        auto& toggle = holder.AddComponent<game::OnOffMusicUI>(c.isMusic, &onIcon, &offIcon);
        // A few frames for the toggle to apply the stored state to its icons.
        f.Seconds(0.1f);
        EXPECT_FALSE(onIcon.ActiveSelf());
        EXPECT_TRUE(offIcon.ActiveSelf());
        // Called directly, with no frame run afterwards: icons, preference and sound manager must
        // all have changed by the time it returns.
        toggle.OnClick();
        EXPECT_TRUE(onIcon.ActiveSelf());
        EXPECT_FALSE(offIcon.ActiveSelf());
        EXPECT_TRUE(c.stored());
        EXPECT_TRUE(c.manager());
    }
}

}  // namespace
