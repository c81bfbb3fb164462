// Key hints on the on-screen controls: hidden until a key or pad button is pressed, then the
// side's own key, or its pad button lit by position, from the side's controls table.
#include <gtest/gtest.h>

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/match/control_hint.h"
#include "match_fixture.h"

namespace {

using game::ControlHint;
using match_test::MatchFixture;

// Finds a control under the named set. A miss fails the test here and hands back the set's own
// transform, so the caller still holds a valid reference and the run goes on.
engine::Transform& Zone(MatchFixture& f, const std::string& set, const std::string& name) {
    engine::Transform* zone = f.Named(set).transform().Find(name);
    EXPECT_NE(zone, nullptr) << name;
    return zone ? *zone : f.Named(set).transform();
}

// A child that doesn't exist reads the same as a hidden one, so only an EXPECT_TRUE on this proves
// that the child is there.
bool Active(engine::Transform& zone, const std::string& child) {
    engine::Transform* t = zone.Find(child);
    return t && t->gameObject().ActiveInHierarchy();
}

std::string KeyShown(engine::Transform& zone) {
    return zone.Find("KeyHint")->Find("Key")->gameObject().GetComponent<engine::UiText>()->Text();
}

// How lit a dot is can be read from its alpha alone: exactly 1 for the lit one, less for the
// others.
float PadDotAlpha(engine::Transform& zone, const std::string& dot) {
    return zone.Find("PadHint")->Find(dot)->gameObject().GetComponent<engine::UiImage>()->GetColor().a;
}

TEST(ControlHint, KeysOfEachSideOnceTheKeyboardIsUsed) {
    MatchFixture f;
    f.StartPlaying(game::GameMode::P2);
    struct Case {
        const char* zone;
        const char* key;
    } cases[] = {{"Jump", "W"}, {"Attack", "E"}, {"Jump2", "O"}, {"Attack2", "P"}};
    for (const Case& c : cases) EXPECT_FALSE(Active(Zone(f, "ActionP2", c.zone), "KeyHint")) << c.zone;
    // Space is none of the four keys in the table, so the hints must appear because the keyboard
    // was used, not because a side's own key went down.
    f.engine.input().QueueKey(engine::Key::Space, true);
    f.Frames(1);
    f.engine.input().QueueKey(engine::Key::Space, false);
    f.Frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        engine::Transform& zone = Zone(f, "ActionP2", c.zone);
        EXPECT_TRUE(Active(zone, "KeyHint"));
        EXPECT_FALSE(Active(zone, "PadHint"));
        EXPECT_EQ(KeyShown(zone), c.key);
    }
}

TEST(ControlHint, PadGlyphLightsTheSidesButtonByPositionAndOutlivesTheRound) {
    MatchFixture f;
    f.StartPlaying(game::GameMode::P1);
    // North is neither of the buttons expected to light up, so the lit dots below can't simply
    // echo the button that was pressed.
    f.engine.input().QueuePad(0, engine::PadButton::North, true);
    f.Frames(1);
    engine::Transform& jump = Zone(f, "ActionP1", "Jump");
    engine::Transform& attack = Zone(f, "ActionP1", "Attack");
    EXPECT_TRUE(Active(jump, "PadHint"));
    EXPECT_FALSE(Active(jump, "KeyHint"));
    EXPECT_EQ(PadDotAlpha(jump, "South"), 1.0f);
    EXPECT_LT(PadDotAlpha(jump, "East"), 1.0f);
    EXPECT_EQ(PadDotAlpha(attack, "East"), 1.0f);
    EXPECT_LT(PadDotAlpha(attack, "South"), 1.0f);
    // A new round's controls show the hint from their first frame.
    f.StartPlaying(game::GameMode::P1);
    // No input is queued after the second StartPlaying, so the hint has to come from the device
    // remembered from the earlier round. The zone is looked up again because the jump reference
    // belongs to that round's controls.
    EXPECT_TRUE(Active(Zone(f, "ActionP1", "Jump"), "PadHint"));
    EXPECT_EQ(ControlHint::LastUsed(), ControlHint::Device::Pad);
}

}  // namespace
