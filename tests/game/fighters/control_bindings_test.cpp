// Rebinding the sides' keys and pad buttons, and the stored form of the bindings.
#include "game/fighters/control_bindings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/input/input_names.h"
#include "game/persistence/keys.h"
#include "game/persistence/persistence_fixture.h"

namespace game {
namespace {

using engine::Key;
using engine::PadButton;
constexpr PlayerType kBlue = PlayerType::Player1;
constexpr PlayerType kRed = PlayerType::Player2;

// The bindings live in one table that outlasts a test, so the teardown loads it again; a rebinding
// left behind would change what the next test starts from.
class ControlBindingsTest : public PersistenceTest {
protected:
    void TearDown() override {
        ControlBindings::Load();  // nothing stored after Reset: the defaults, for later tests
        PersistenceTest::TearDown();
        ControlBindings::Load();
    }
    // Compares with DefaultBinding, so it holds whatever the defaults are; the first test pins the
    // actual keys. Pad 0 belongs to blue and pad 1 to red.
    static void ExpectDefaults() {
        EXPECT_EQ(ControlsOf(kBlue).binding, DefaultBinding(kBlue));
        EXPECT_EQ(ControlsOf(kRed).binding, DefaultBinding(kRed));
        EXPECT_EQ(ControlsOf(kBlue).pad, 0);
        EXPECT_EQ(ControlsOf(kRed).pad, 1);
    }
};

TEST_F(ControlBindingsTest, DefaultsAreWEAndOPWithTheBottomAndRightButtons) {
    ControlBindings::Load();
    EXPECT_EQ(ControlsOf(kBlue).binding, (SideBinding{Key::W, Key::E, PadButton::South, PadButton::East}));
    EXPECT_EQ(ControlsOf(kRed).binding, (SideBinding{Key::O, Key::P, PadButton::South, PadButton::East}));
    ExpectDefaults();
}

TEST_F(ControlBindingsTest, RefusesKeysInUseOrReservedAndKeepsARebindingAcrossARestart) {
    ControlBindings::Load();
    // Every row is tried against the same default table, since a refusal changes nothing; the rows
    // therefore do not depend on their order. O is refused to blue because red jumps with it, E
    // because blue already attacks with it.
    const struct {
        PlayerType side;
        ControlAction action;
        Key key;
        RebindResult expected;
    } refused[] = {
        {kBlue, ControlAction::Jump, Key::O, RebindResult::UsedByOtherSide},
        {kBlue, ControlAction::Attack, Key::P, RebindResult::UsedByOtherSide},
        {kRed, ControlAction::Jump, Key::W, RebindResult::UsedByOtherSide},
        {kBlue, ControlAction::Jump, Key::E, RebindResult::UsedByThisSide},
        {kBlue, ControlAction::Jump, Key::Escape, RebindResult::Reserved},
        {kRed, ControlAction::Attack, Key::Enter, RebindResult::Reserved},
        {kRed, ControlAction::Attack, Key::Left, RebindResult::Reserved},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(std::string(engine::KeyName(c.key)));
        EXPECT_EQ(ControlBindings::RebindKey(c.side, c.action, c.key), c.expected);
    }
    ExpectDefaults();
    EXPECT_FALSE(GamePrefs::HasKey(Keys::Hash("Controls"))) << "a refusal stores nothing";

    EXPECT_EQ(ControlBindings::RebindKey(kBlue, ControlAction::Jump, Key::K), RebindResult::Done);
    // West goes to red's attack first, which is why red's jump is then refused it. The same button
    // on both sides is no clash: South and East serve both by default, each side on its own pad.
    EXPECT_EQ(ControlBindings::RebindPad(kRed, ControlAction::Attack, PadButton::West), RebindResult::Done);
    EXPECT_EQ(ControlBindings::RebindPad(kRed, ControlAction::Jump, PadButton::West), RebindResult::UsedByThisSide);
    EXPECT_EQ(ControlBindings::RebindPad(kRed, ControlAction::Jump, PadButton::Back), RebindResult::Reserved);
    ControlBindings::SwapPads();
    // The old key is free again for the other side.
    EXPECT_EQ(ControlBindings::RebindKey(kRed, ControlAction::Jump, Key::W), RebindResult::Done);

    // A new run: a fresh store on the same folder, the table back at its defaults until loaded.
    store_.reset();
    store_ = Reopen();
    // GamePrefs was given a plain pointer to the old store, so it must be pointed at the new one
    // before anything is read.
    GamePrefs::UseStore(store_.get());
    // Without this the bindings made above would still be in memory, and the checks would pass
    // even if Load read nothing.
    ApplyBinding(kBlue, DefaultBinding(kBlue), 0);
    ApplyBinding(kRed, DefaultBinding(kRed), 1);
    ControlBindings::Load();
    EXPECT_EQ(ControlsOf(kBlue).binding, (SideBinding{Key::K, Key::E, PadButton::South, PadButton::East}));
    EXPECT_EQ(ControlsOf(kRed).binding, (SideBinding{Key::W, Key::P, PadButton::South, PadButton::West}));
    EXPECT_EQ(ControlsOf(kBlue).pad, 1);
    EXPECT_EQ(ControlsOf(kRed).pad, 0);

    ControlBindings::ResetToDefaults();
    ExpectDefaults();
}

TEST_F(ControlBindingsTest, ADamagedStoredValueGivesTheDefaultsWithOneLogLine) {
    // Differs from the defaults in blue's two keys, K and L instead of W and E, so a value taken
    // only in part would show.
    const std::string good = R"({"Player1":{"jump":"K","attack":"L","padJump":"South","padAttack":"East","pad":0},)"
                             R"("Player2":{"jump":"O","attack":"P","padJump":"South","padAttack":"East","pad":1}})";
    // Replaces the first match, which is Player1's field where both sides have one. The searched
    // text must occur in the good value: otherwise find gives npos and replace throws.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // The edited values each change one field and leave the rest well formed, yet the defaults are
    // expected for both sides: one bad field rejects the whole value.
    const std::string damaged[] = {
        "",
        "not json {",
        "[1,2]",
        "{}",
        with(R"("jump":"K",)", ""),                   // a field missing
        with(R"("jump":"K")", R"("jump":"Banana")"),  // no such key
        with(R"("jump":"K")", R"("jump":7)"),         // wrong type
        with(R"("jump":"K")", R"("jump":"O")"),       // both sides on O
        with(R"("jump":"K")", R"("jump":"L")"),       // one key for jump and attack
        with(R"("jump":"K")", R"("jump":"Escape")"),  // a menu key
        with(R"("padJump":"South")", R"("padJump":"DpadUp")"),
        with(R"("pad":0)", R"("pad":1)"),  // both sides on one controller
        with(R"("pad":0)", R"("pad":9)"),
        with(R"("pad":0)", R"("pad":0.5)"),
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        ControlBindings::ResetToDefaults();
        GamePrefs::SetString(Keys::Hash("Controls"), text);
        // Capturing starts after the setup, so just the lines written by Load are counted.
        engine::log::Capture log;
        ControlBindings::Load();
        ExpectDefaults();
        const auto lines = log.Lines();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.find("controls:") != std::string::npos; }),
                  1);
    }

    // The well-formed value itself is taken.
    GamePrefs::SetString(Keys::Hash("Controls"), good);
    ControlBindings::Load();
    EXPECT_EQ(ControlsOf(kBlue).binding.jumpKey, Key::K);
}

}  // namespace
}  // namespace game
