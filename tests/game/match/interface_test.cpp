// The match interface: getting ready, the health bars, the score display and pausing.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/platform/backend.h"
#include "engine/platform/game_loop.h"
#include "engine/render/null_render_device.h"
#include "engine/services/link_opener.h"
#include "engine/ui/ui_text.h"
#include "game/core/event_handler.h"
#include "game/core/transition_manager.h"
#include "game/match/entity_hp_ui.h"
#include "game/match/fighting_ui.h"
#include "game/match/main_game_ui.h"
#include "game/match/pause_popup.h"
#include "game/match/preview_score.h"
#include "game/match/ready_button.h"
#include "game/match/tutorial_popup.h"
#include "game/persistence/game_prefs.h"
#include "match_fixture.h"

namespace {

using game::GameManager;
using game::GameMode;
using game::ScoreHelper;
using match_test::MatchFixture;

// Looks the control up afresh on each call, so it also works after a scene reload has replaced the
// canvas. gtest's ASSERT macros need a void function, hence EXPECT here: a missing path fails the
// test but still returns the canvas, so the caller has a valid reference to go on with.
engine::GameObject& Control(MatchFixture& fx, std::initializer_list<std::string> path) {
    engine::GameObject* o = ui_scenario::Child(fx.Named("MatchCanvas").transform(), path);
    EXPECT_NE(o, nullptr);
    return o ? *o : fx.Named("MatchCanvas");
}

// Two players: each side's first jump press readies it (and does not jump); the match starts
// once both have pressed, and the ready screen goes away.
TEST(GettingReady, TwoPlayersStartOnceBothJumpControlsWerePressed) {
    MatchFixture fx;
    fx.StartMatch(GameMode::P2);
    game::ReadyButton* ready = fx.engine.FindObjectOfType<game::ReadyButton>();
    ASSERT_NE(ready, nullptr);
    ASSERT_NE(ready->BtnReady2(), nullptr);
    EXPECT_TRUE(ready->BtnReady()->ActiveSelf());
    // Taken before any press, as the height to compare with once a jump has had time to show.
    const float blueY = fx.Blue()->transform().Position().y;

    // One side's press sets only its own flag and hides only its own button. The fighter stays
    // unready, because in this mode the start waits for both flags.
    fx.Tap(Control(fx, {"ActionP2", "Jump"}));
    EXPECT_TRUE(GameManager::IsReadyP1);
    EXPECT_FALSE(ready->BtnReady()->ActiveSelf());
    EXPECT_TRUE(ready->BtnReady2()->ActiveSelf());
    EXPECT_FALSE(fx.Blue()->IsReady());
    fx.Seconds(0.3f);
    EXPECT_NEAR(fx.Blue()->transform().Position().y, blueY, 0.05);

    fx.Tap(Control(fx, {"ActionP2", "Jump2"}));
    EXPECT_TRUE(fx.Blue()->IsReady());
    EXPECT_TRUE(fx.Red()->IsReady());
    EXPECT_FALSE(Control(fx, {"TapToStart"}).ActiveSelf());
    // Waits over a second before looking, so that a tutorial opening with a delay would be caught
    // too.
    fx.Seconds(1.1f);
    EXPECT_EQ(fx.engine.FindObjectOfType<game::TutorialPopup>(), nullptr);
}

// At a keyboard or a pad, each side's jump key readies it like a first tap, and that press
// does not also jump.
TEST(GettingReady, JumpKeysReadyTheirSideWithoutJumping) {
    MatchFixture fx;
    fx.StartMatch(GameMode::P2);
    const float blueY = fx.Blue()->transform().Position().y;
    // The two sides ready through different devices: W for blue, then the South button of pad 1
    // for the other. The check between them shows that one side's key does not ready both.
    fx.engine.input().QueueKey(engine::Key::W, true);
    fx.Seconds(0.1f);
    EXPECT_TRUE(GameManager::IsReadyP1);
    EXPECT_FALSE(GameManager::IsReadyP2);
    fx.engine.input().QueueKey(engine::Key::W, false);
    fx.engine.input().QueuePad(1, engine::PadButton::South, true);
    fx.Seconds(0.3f);
    EXPECT_TRUE(fx.Blue()->IsReady());
    EXPECT_TRUE(fx.Red()->IsReady());
    EXPECT_NEAR(fx.Blue()->transform().Position().y, blueY, 0.05) << "the readying press is no jump";
}

// Only the pause flag is set by hand here, with no popup in the way, so the first tap is refused
// because of the flag alone. The same tap then readies both sides at once, since the second one is
// the computer.
TEST(GettingReady, TapToStartReadiesBothShowsTheBannerAndIsIgnoredWhilePaused) {
    MatchFixture fx;
    fx.StartMatch(GameMode::P1);
    engine::GameObject& tap = Control(fx, {"TapToStart"});
    GameManager::IsPause = true;
    fx.Tap(tap);
    EXPECT_FALSE(GameManager::IsReadyP1);
    GameManager::IsPause = false;
    fx.Tap(tap);
    EXPECT_TRUE(GameManager::IsReadyP1 && GameManager::IsReadyP2);
    EXPECT_FALSE(tap.ActiveSelf());
    EXPECT_TRUE(fx.Blue()->IsReady());
    EXPECT_NE(fx.engine.FindObjectOfType<game::FightingUI>(), nullptr);
    fx.Seconds(1.5f);
    EXPECT_EQ(fx.engine.FindObjectOfType<game::FightingUI>(), nullptr);
}

// The ready flags are static, so they outlive the scene. Setting the first one and loading the
// scene again imitates the next round, which must skip the tutorial and the tap.
TEST(GettingReady, LaterRoundsStartAtOnce) {
    MatchFixture fx;
    fx.StartMatch(GameMode::P1);
    GameManager::IsReadyP1 = true;
    fx.engine.LoadScene("GamePlay");
    fx.Frames(3);  // load, match start, the fighters' first frame
    EXPECT_TRUE(fx.Blue()->IsReady());
    EXPECT_EQ(fx.engine.FindObjectOfType<game::TutorialPopup>(), nullptr);
    EXPECT_FALSE(Control(fx, {"TapToStart"}).ActiveSelf());
}

// A hit for a quarter of the total sends the bar from 1 towards 0.75. At 0.25 s it must be
// strictly between the two, which shows that it glides instead of jumping. By 0.55 s it must rest
// on the fighter's real share, while the blue bar has not moved.
TEST(HealthBars, ADamagedComputerFighterMovesOnlyTheRedBar) {
    MatchFixture fx;
    fx.StartPlaying(GameMode::P1);
    auto bar = [&](const char* name) { return Control(fx, {name}).GetComponent<game::EntityHpUI>(); };
    game::Entity& red = *fx.Red();
    red.OnDamaged(1, red.HpCmp().Total() / 4, 0);
    fx.Seconds(0.25f);
    EXPECT_GT(bar("HpRed")->Amount(), 0.75f);
    EXPECT_LT(bar("HpRed")->Amount(), 1.0f);
    fx.Seconds(0.3f);
    EXPECT_FLOAT_EQ(bar("HpRed")->Amount(), red.HpCmp().NormalizedCount());
    EXPECT_FLOAT_EQ(bar("HpBlue")->Amount(), 1.0f);
}

// A bar stops its own glide when a newer hit comes, and only that: its handle of a glide long
// over must not stop the other bar's glide, which may sit in the same place among the tweens.
TEST(HealthBars, EachHitGlidesItsOwnBarEvenWhenAnEarlierGlideIsOver) {
    MatchFixture fx;
    fx.StartPlaying(GameMode::P1);
    auto bar = [&](const char* name) { return Control(fx, {name}).GetComponent<game::EntityHpUI>(); };
    // Hit points set directly: no knock-back, so no fall and no slow motion.
    auto lose = [](game::Entity& fighter) {
        game::HpComponent& hp = fighter.HpCmp();
        // Takes a quarter of the total, not of what is left, so red's three losses in this test
        // bring it to 0.75, 0.5 and 0.25 of its hit points.
        hp.SetCount(hp.Count() - hp.Total() / 4);
    };
    game::Entity& red = *fx.Red();
    game::Entity& blue = *fx.Blue();
    lose(red);
    fx.Seconds(0.2f);
    lose(red);  // mid-glide: the bar heads for the newer value from where it is
    fx.Seconds(0.6f);
    EXPECT_FLOAT_EQ(bar("HpRed")->Amount(), red.HpCmp().NormalizedCount());

    // The order matters: blue's new glide starts first, then red's bar drops its handle of a
    // finished glide. If that stopped whatever now sits in the old place, blue's bar would stick
    // short of 0.75.
    lose(blue);
    lose(red);
    fx.Seconds(0.6f);
    EXPECT_FLOAT_EQ(bar("HpBlue")->Amount(), blue.HpCmp().NormalizedCount());
    EXPECT_FLOAT_EQ(bar("HpRed")->Amount(), red.HpCmp().NormalizedCount());
}

// The difficulty and the blue score are set before the match starts, so their labels must be right
// from the first. The red score changes during play, so its label must follow.
TEST(ScoreDisplay, ShowsTheScoresAndTheDifficultyEvenWithTwoPlayers) {
    MatchFixture fx;
    game::GamePrefs::SetComputerMode(game::ComputerMode::Hard);
    ScoreHelper::SetScorePlayer1(2);
    fx.StartPlaying(GameMode::P2);
    auto text = [&](const char* name) { return Control(fx, {"Score", name}).GetComponent<engine::UiText>()->Text(); };
    EXPECT_EQ(text("ComputerMode"), "Hard");
    EXPECT_EQ(text("Blue"), "2");
    ScoreHelper::SetScorePlayer2(4);
    EXPECT_EQ(text("Red"), "4");
    // Reached even when a check above fails, because EXPECT does not leave the test, so Hard is
    // not left set.
    game::GamePrefs::SetComputerMode(game::ComputerMode::Normal);
}

TEST(MatchInterface, StoreButtonOpensTheGamesStorePage) {
    MatchFixture fx;
    fx.StartPlaying(GameMode::P1);
    fx.Tap(Control(fx, {"MoreGame"}));
    // The cast is unchecked: it relies on the fixture having installed the recording opener as its
    // link service.
    const auto& opened = static_cast<engine::RecordingLinkOpener&>(*fx.services.links).Opened();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], game::Configs::GetMarketUrl());
}

// Starts each test from an open pause popup in a one-player match. Its waits have to pass in real
// time, since the pause holds the time scale at 0.
struct PauseFixture : MatchFixture {
    PauseFixture() {
        StartPlaying(GameMode::P1);
        Tap(Control(*this, {"Pause"}));
        Seconds(1.0f);  // opened, the three buttons grown in
    }
    // Finds the popup on every call, because a test may close one and open another. A failed
    // ASSERT leaves only this function, not the test that called it.
    void Choose(const char* button) {
        game::PausePopup* popup = engine.FindObjectOfType<game::PausePopup>();
        ASSERT_NE(popup, nullptr);
        engine::GameObject* b = ui_scenario::Child(popup->transform(), {"Panel", button});
        ASSERT_NE(b, nullptr);
        Tap(*b);
    }
};

// Close puts the popup away but does not resume: the flag and the zero time scale stay, and the
// Pause control must still open a popup from there. Only Resume brings the scale back to 1.
TEST(Pause, FreezesTheMatchUntilResumed) {
    PauseFixture fx;
    EXPECT_TRUE(GameManager::IsPause);
    EXPECT_EQ(fx.engine.time().TimeScale(), 0);
    fx.Choose("Close");
    fx.Seconds(1.0f);
    EXPECT_EQ(fx.engine.time().TimeScale(), 0);
    EXPECT_TRUE(GameManager::IsPause);
    fx.Tap(Control(fx, {"Pause"}));
    fx.Seconds(1.0f);
    fx.Choose("Resume");
    fx.Seconds(0.3f);
    EXPECT_FALSE(GameManager::IsPause);
    EXPECT_EQ(fx.engine.time().TimeScale(), 1);
}

TEST(Pause, RestartKeepsTheScore) {
    PauseFixture fx;
    ScoreHelper::SetScorePlayer1(3);
    ScoreHelper::SetScorePlayer2(2);
    // A handle can be asked about after its object is destroyed, where a pointer could not. The
    // new round has an object of the same name, so finding one by name would not prove that the
    // old one went.
    const engine::ObjectHandle round = fx.Named("MainGame").Handle();
    fx.Choose("Restart");
    fx.Seconds(1.5f);
    EXPECT_FALSE(fx.engine.IsAlive(round));
    ASSERT_NE(fx.engine.FindObject("MainGame"), nullptr);
    EXPECT_EQ(ScoreHelper::ScorePlayer1(), 3);
    EXPECT_EQ(ScoreHelper::ScorePlayer2(), 2);
    EXPECT_EQ(fx.engine.time().TimeScale(), 1);
    EXPECT_FALSE(GameManager::IsPause);
    // Unlike a later round, a restarted one has to be readied again, though it keeps the score.
    EXPECT_FALSE(GameManager::IsReadyP1);
}

TEST(Pause, HomeReachesTheMenuWhileTheGameIsFrozen) {
    PauseFixture fx;
    ASSERT_EQ(fx.engine.time().TimeScale(), 0);
    fx.Choose("Home");
    // The time scale is still 0 here, so a scene change that waited on scaled time would never
    // arrive.
    ASSERT_TRUE(fx.RunUntilScene("Menu", 200));
    EXPECT_EQ(fx.engine.time().TimeScale(), 1);  // set by the menu as it starts
}

TEST(Pause, LosingFocusPausesAndStaysPaused) {
    MatchFixture fx;
    fx.StartPlaying(GameMode::P1);
    game::MainGameUI::PauseCurrentMatch(fx.engine);
    fx.Seconds(3.0f);
    EXPECT_TRUE(GameManager::IsPause);
    EXPECT_EQ(fx.engine.time().TimeScale(), 0);
    EXPECT_EQ(fx.engine.FindObjectsOfType<game::PausePopup>().size(), 1u);
    // A second focus loss during the pause must not stack another popup on the first.
    game::MainGameUI::PauseCurrentMatch(fx.engine);
    fx.Frames(2);
    EXPECT_EQ(fx.engine.FindObjectsOfType<game::PausePopup>().size(), 1u);
}

// In the background from its second frame on.
struct BackgroundAfterFirstFrame : engine::Backend {
    engine::RenderDevice& Device() override { return device; }
    bool Headless() const override { return true; }
    void PumpEvents(engine::Input&) override { ++pumps; }
    // The count goes up at each pump: after the first it is 1 and the window is in front, from the
    // second on it is 2 or more and the window stays away.
    bool Paused() const override { return pumps > 1; }
    engine::NullRenderDevice device{{1280, 720}};
    int pumps = 0;
};

// The pause popup a focus loss opens is fully open while the window is still away (its
// opening runs on real time), and the match stands still all the while.
TEST(Pause, APopupOpenedByAFocusLossFinishesOpeningWhileAway) {
    MatchFixture fx;
    fx.StartPlaying(GameMode::P1);
    BackgroundAfterFirstFrame backend;
    engine::RunOptions run;
    // The backend never comes back to the front, so this limit is what ends the loop.
    run.maxFrames = 90;
    // No game clock reads -1, so the comparison at the end also fails if the focus callback never
    // ran.
    double gameTime = -1;
    engine::Vec3 blue;
    // Notes the clock and blue's position at the moment of the pause. The lambda holds references
    // to these locals, so they must outlive the run.
    run.onFocusLost = [&] {
        game::MainGameUI::PauseCurrentMatch(fx.engine);
        gameTime = fx.engine.time().Now();
        blue = fx.Blue()->transform().Position();
    };
    engine::GameLoop::Run(fx.engine, backend, run);

    game::PausePopup* popup = fx.engine.FindObjectOfType<game::PausePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->TransitionSequence().IsActive());
    EXPECT_EQ(fx.engine.time().TimeScale(), 0);
    engine::GameObject* panel = ui_scenario::Child(popup->transform(), {"Panel"});
    ASSERT_NE(panel, nullptr);
    EXPECT_NEAR(panel->transform().LocalScale().x, 1.0f, 1e-4);
    // The buttons grow in as part of the opening, so each must have reached full size as well as
    // the panel.
    for (const char* button : {"Resume", "Restart", "Home"}) {
        SCOPED_TRACE(button);
        engine::GameObject* o = ui_scenario::Child(panel->transform(), {button});
        ASSERT_NE(o, nullptr);
        EXPECT_NEAR(o->transform().LocalScale().x, 1.0f, 1e-4);
    }
    EXPECT_DOUBLE_EQ(fx.engine.time().Now(), gameTime);
    EXPECT_EQ(fx.Blue()->transform().Position(), blue);
}

}  // namespace
