// Moving through the game by keys alone: the focus, Enter, and Escape going back.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ui_navigator.h"
#include "engine/ui/ui_text.h"
#include "game/core/configs.h"
#include "game/core/game_manager.h"
#include "game/fighters/side_controls.h"
#include "game/match/pause_popup.h"
#include "game/ui/controls_popup.h"
#include "game/ui/menu_fixture.h"

namespace {

using engine::Key;
using ui_scenario::MenuFixture;

// Adds key taps to the menu fixture and reads back the focus and the scene. Inside this struct the
// method Key hides the type of the same name, so its parameter has to be spelled engine::Key.
struct KeysFixture : MenuFixture {
    // Press and release go into separate frames, so the game sees a full tap and the key is up
    // before the next call. Each call moves the game on by two frames.
    void Key(engine::Key key) {
        engine.input().QueueKey(key, true);
        engine.Frame(ui_scenario::kFrame);
        engine.input().QueueKey(key, false);
        engine.Frame(ui_scenario::kFrame);
    }
    std::string FocusedName() {
        engine::GameObject* o = engine.GetSubsystem<engine::UiNavigator>().Focused();
        return o ? o->Name() : "(none)";
    }
    engine::GameObject* Popup(const std::string& name) { return ui_scenario::Child(Canvas(), {name}); }
    bool IsPlaying() {
        const std::string scene = engine.ActiveSceneName();
        return scene == game::Configs::GamePlayScene || scene == game::Configs::GamePlay2Scene ||
               scene == game::Configs::GamePlay3Scene;
    }
};

TEST(Navigation, EscapeClosesOnlyTheTopPopupAndTheMenuIgnoresIt) {
    KeysFixture f;
    f.Key(Key::Escape);
    EXPECT_EQ(f.engine.ActiveSceneName(), "Menu") << "the menu has no back";

    f.Press({"Settings"});
    f.Seconds(1);
    f.Press({"SettingPopup", "Panel", "Controls"});
    f.Seconds(0.5f);
    ASSERT_NE(f.Popup("ControlsPopup"), nullptr);

    f.Key(Key::Escape);
    f.Key(Key::Escape);  // a second press during the close is swallowed by the closing popup
    // Half a second covers the whole close. Had the second press reached the popup underneath,
    // SettingPopup would be gone by now as well.
    f.Seconds(0.5f);
    EXPECT_EQ(f.Popup("ControlsPopup"), nullptr);
    EXPECT_NE(f.Popup("SettingPopup"), nullptr) << "only the top popup closes";

    f.Key(Key::Escape);
    f.Seconds(0.5f);
    EXPECT_EQ(f.Popup("SettingPopup"), nullptr);
    EXPECT_EQ(f.engine.ActiveSceneName(), "Menu");
}

TEST(Navigation, ArrowsAndEnterAloneLeadFromTheMenuIntoAMatchAndEscapePausesIt) {
    KeysFixture f;
    EXPECT_EQ(f.FocusedName(), "(none)") << "no focus until the keys are used";
    f.Key(Key::Down);
    EXPECT_EQ(f.FocusedName(), "OnePlayer") << "the first press shows the focus on the first control";
    // From here the four arrows go round a square, right to TwoPlayers, down to Shop, left to
    // Career and up again, so each direction is tried once and the focus ends on OnePlayer.
    f.Key(Key::Right);
    EXPECT_EQ(f.FocusedName(), "TwoPlayers");
    f.Key(Key::Down);
    EXPECT_EQ(f.FocusedName(), "Shop");
    f.Key(Key::Left);
    EXPECT_EQ(f.FocusedName(), "Career");
    f.Key(Key::Up);
    EXPECT_EQ(f.FocusedName(), "OnePlayer");

    // A tap hides the focus; the next arrow brings it back where it was.
    ui_scenario::TapAt(f.engine, {2, 360});
    EXPECT_EQ(f.FocusedName(), "(none)");

    // OnePlayer is still remembered from before the tap, so this press only shows the focus there.
    // If it also moved, Enter would press Career and start no match.
    f.Key(Key::Down);
    f.Key(Key::Enter);
    // The wait for a gameplay scene has no fixed length, so frames are stepped until one is
    // active. The limit of 600 makes a match that never starts fail at the assert instead of
    // hanging.
    for (int i = 0; i < 600 && !f.IsPlaying(); ++i) f.engine.Frame(ui_scenario::kFrame);
    ASSERT_TRUE(f.IsPlaying());
    f.Seconds(2);

    // In play the arrows do not steal the fighters' buttons; Escape pauses and resumes.
    f.Key(Key::Down);
    EXPECT_EQ(f.FocusedName(), "(none)");
    f.Key(Key::Escape);
    f.Seconds(0.5f);
    ASSERT_NE(f.engine.FindObjectOfType<game::PausePopup>(), nullptr);
    EXPECT_TRUE(game::GameManager::IsPause);
    EXPECT_EQ(f.engine.time().TimeScale(), 0.0f);
    // The key that gave no focus in play gives one now that a popup is open. The search through
    // the parents proves that the focus is inside the popup and not on something behind it.
    f.Key(Key::Down);
    engine::GameObject* focused = f.engine.GetSubsystem<engine::UiNavigator>().Focused();
    ASSERT_NE(focused, nullptr);
    EXPECT_NE(focused->GetComponentInParent<game::PausePopup>(), nullptr) << "the focus is on the popup";
    f.Key(Key::Escape);
    f.Seconds(0.5f);
    EXPECT_EQ(f.engine.FindObjectOfType<game::PausePopup>(), nullptr);
    EXPECT_FALSE(game::GameManager::IsPause);
    EXPECT_EQ(f.engine.time().TimeScale(), 1.0f);
}

TEST(Navigation, TheControlsScreenRebindsByKeysAndRefusesTheOtherSidesKey) {
    KeysFixture f;
    f.Press({"Settings"});
    f.Seconds(1);
    f.Press({"SettingPopup", "Panel", "Controls"});
    f.Seconds(0.5f);
    auto* popup = f.engine.FindObjectOfType<game::ControlsPopup>();
    ASSERT_NE(popup, nullptr);
    auto label = [&](const std::string& button) {
        return ui_scenario::Child(f.Canvas(), {"ControlsPopup", "Panel", button, "Label"})
            ->GetComponent<engine::UiText>()
            ->Text();
    };
    EXPECT_EQ(label("BlueBind0"), "W");
    EXPECT_EQ(label("RedBind3"), "RIGHT");

    f.Press({"ControlsPopup", "Panel", "BlueBind0"});
    EXPECT_TRUE(popup->IsWaiting());
    // O belongs to the red side, so it is refused with a message and W stays bound. The popup goes
    // on listening, which is why K is accepted below without pressing the button again.
    f.Key(Key::O);
    EXPECT_NE(popup->Message().find("red side"), std::string::npos) << popup->Message();
    EXPECT_EQ(game::ControlsOf(game::PlayerType::Player1).binding.jumpKey, Key::W);
    f.Key(Key::Down);  // a menu key while listening: refused, and the focus stays hidden
    EXPECT_EQ(f.FocusedName(), "(none)");
    f.Key(Key::K);
    EXPECT_FALSE(popup->IsWaiting());
    EXPECT_EQ(label("BlueBind0"), "K");
    EXPECT_EQ(game::ControlsOf(game::PlayerType::Player1).binding.jumpKey, Key::K);

    // Escape while listening only stops listening.
    f.Press({"ControlsPopup", "Panel", "RedBind1"});
    f.Key(Key::Escape);
    EXPECT_FALSE(popup->IsWaiting());
    EXPECT_NE(f.Popup("ControlsPopup"), nullptr);
    EXPECT_EQ(label("RedBind1"), "P");

    f.Press({"ControlsPopup", "Panel", "Reset"});
    EXPECT_EQ(label("BlueBind0"), "W");
    // The whole binding is compared, so a reset that brought back only the jump key would fail
    // here.
    EXPECT_EQ(game::ControlsOf(game::PlayerType::Player1).binding, game::DefaultBinding(game::PlayerType::Player1));
}

}  // namespace
