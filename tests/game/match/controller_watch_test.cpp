// Controllers coming and going during a match.
#include "game/match/controller_watch.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_text.h"
#include "game/match/match_fixture.h"
#include "game/match/pause_popup.h"

namespace {

using game::GameManager;
using game::GameMode;
using game::PlayerType;
using match_test::MatchFixture;

// Each pad helper queues its event and then runs a frame, because a queued event has no effect
// until the engine takes it in. Pads are told apart by slot number.
struct PadsFixture : MatchFixture {
    void Connect(int pad) {
        engine.input().QueuePadAdded(pad);
        Frames(1);
    }
    void Disconnect(int pad) {
        engine.input().QueuePadRemoved(pad);
        Frames(1);
    }
    // Press and release go into separate frames, so the button is seen down for one whole frame
    // before it comes up.
    void PressSouth(int pad) {
        engine.input().QueuePad(pad, engine::PadButton::South, true);
        Frames(1);
        engine.input().QueuePad(pad, engine::PadButton::South, false);
        Frames(1);
    }
    // Null while no pause popup exists, which is how the tests check that the match is not paused.
    game::PausePopup* Pause() { return engine.FindObjectOfType<game::PausePopup>(); }
    // Needs an open popup: Pause() is used without a null check, so assert it first. A missing
    // panel or text gives "(no notice)", which then shows up in the failed comparison.
    std::string Notice() {
        engine::Transform* t = Pause()->transform().Find("Panel");
        t = t ? t->Find("Notice") : nullptr;
        return t ? t->gameObject().GetComponent<engine::UiText>()->Text() : "(no notice)";
    }
};

TEST(ControllerWatch, ALostControllerPausesNamingTheSideAndItsReturnResumes) {
    PadsFixture f;
    f.Connect(0);
    f.Connect(1);
    f.StartPlaying(GameMode::P2);
    ASSERT_EQ(f.Pause(), nullptr);

    f.Disconnect(1);
    f.Seconds(0.5f);
    ASSERT_NE(f.Pause(), nullptr);
    EXPECT_TRUE(GameManager::IsPause);
    EXPECT_EQ(f.engine.time().TimeScale(), 0.0f);
    EXPECT_EQ(f.Notice(), game::ControllerWatch::LostMessage(PlayerType::Player2));

    // The blue side's pad coming and going while paused changes nothing for the red side.
    f.Connect(2);
    f.Seconds(0.2f);
    EXPECT_NE(f.Pause(), nullptr) << "another slot does not stand in for the red side";

    f.Connect(1);  // the first free slot: the red side's again
    // The wait covers the popup's closing. Resuming has to undo all three effects of the loss: the
    // popup, the pause flag and the stopped clock.
    f.Seconds(0.5f);
    EXPECT_EQ(f.Pause(), nullptr);
    EXPECT_FALSE(GameManager::IsPause);
    EXPECT_EQ(f.engine.time().TimeScale(), 1.0f);
}

TEST(ControllerWatch, OnlyASideInPlayPausesTheMatch) {
    PadsFixture f;
    f.Connect(0);
    f.Connect(1);
    f.StartPlaying(GameMode::P1);
    f.Disconnect(1);  // the computer's side: nobody holds it
    f.Seconds(0.3f);
    EXPECT_EQ(f.Pause(), nullptr);
    // The counterpart to the step above. Without it, a watch that never paused at all would pass
    // this test too.
    f.Disconnect(0);
    f.Seconds(0.3f);
    ASSERT_NE(f.Pause(), nullptr);
    EXPECT_EQ(f.Notice(), game::ControllerWatch::LostMessage(PlayerType::Player1));
}

TEST(ControllerWatch, AControllerJoiningMidMatchPlaysTheSideOfItsSlot) {
    PadsFixture g;
    // StartMatch leaves both sides waiting to get ready, so the South press below can be seen to
    // ready one of them: slot 1 sets IsReadyP2 and leaves IsReadyP1 alone.
    g.StartMatch(GameMode::P2);  // no controller at all when the match starts
    g.Connect(1);
    g.PressSouth(1);
    EXPECT_TRUE(GameManager::IsReadyP2) << "the new controller readies the red side";
    EXPECT_FALSE(GameManager::IsReadyP1);
    EXPECT_EQ(g.Pause(), nullptr);
}

}  // namespace
