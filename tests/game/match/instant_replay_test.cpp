// The instant replay between rounds, on the real game: a point's last seconds are re-run from
// the round's recording with every body where it was, and the match goes on exactly as it
// would have without the replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/replay/frame_driver.h"
#include "engine/services/analytics.h"
#include "engine/ui/ui_image.h"
#include "game/match/game_over_popup.h"
#include "game/match/main_game_ui.h"
#include "game/match/pause_popup.h"
#include "game/match/round_replay.h"
#include "game/persistence/user_data_helper.h"
#include "match_fixture.h"

namespace {

using engine::Key;

// What a player would see of a stretch of match, and what the game stored.
struct Outcome {
    std::vector<int> roundStartFrames;  // frames after which a new round's scene was loaded
    int blue = 0, red = 0;
    int coins = 0;
    std::string stored;
    std::vector<std::string> analytics;
    bool operator==(const Outcome&) const = default;
};

struct Shows {
    int count = 0;
    int skipped = 0;
    size_t recordedFrames = 0;
    bool anyMismatch = false;
};

// Presses by frame: blue readies with its jump key, then `pressEvery` frames (0: never) both
// sides tap jump and blue winds an attack up; the presses that land in a show skip it.
void Press(engine::Input& in, int frame, int pressEvery) {
    if (frame == 10) in.QueueKey(Key::W, true);
    if (frame == 12) in.QueueKey(Key::W, false);
    if (pressEvery == 0 || frame < 60) return;
    const int beat = frame % pressEvery;
    if (beat == 0) in.QueueKey(Key::E, true);
    if (beat == 25) in.QueueKey(Key::E, false);
    if (beat == 40) in.QueueKey(Key::W, true);
    if (beat == 43) in.QueueKey(Key::W, false);
}

// A one-player match against the computer for `frames` frames from its first scene build,
// every frame run the way the game loop runs it. `replays` off runs the frames without the
// replay's driver, as the game did before it had one.
Outcome PlayMatch(int frames, int pressEvery, bool replays, Shows* shows = nullptr) {
    match_test::MatchFixture fx({1280, 720}, 21);
    game::Manager::Instance().SetGameMode(game::GameMode::P1);
    game::GameManager::IsReadyP1 = game::GameManager::IsReadyP2 = false;
    game::Manager::Instance().SetIdSceneCurrnet(1);
    fx.engine.LoadScene("GamePlay");
    game::RoundReplay& replay = game::RoundReplay::Of(fx.engine);
    Outcome out;
    int loads = fx.engine.SceneLoads();
    bool wasShowing = false;
    for (int frame = 0; frame < frames; ++frame) {
        Press(fx.engine.input(), frame, pressEvery);
        if (replays) engine::RunFrame(fx.engine, match_test::kFrame);
        else fx.engine.Frame(match_test::kFrame);
        // A show's own rebuild of the scene is no new round: count the loads the live play made.
        if (replay.Showing() != wasShowing) {
            wasShowing = replay.Showing();
            if (wasShowing && shows) ++shows->count;
            if (!wasShowing && shows && replay.LastShowSkipped()) ++shows->skipped;
            loads = fx.engine.SceneLoads();
        }
        if (!replay.Showing() && wasShowing == false && fx.engine.SceneLoads() != loads) {
            loads = fx.engine.SceneLoads();
            out.roundStartFrames.push_back(frame);
        }
        if (shows && !replay.Showing() && replay.LastMismatch()) shows->anyMismatch = true;
    }
    if (shows) shows->recordedFrames = replay.LastShowFrames();
    out.blue = game::ScoreHelper::ScorePlayer1();
    out.red = game::ScoreHelper::ScorePlayer2();
    out.coins = game::UserDataHelper::UserData().Coin();
    out.stored = fx.services.prefs->ToText();
    out.analytics = fx.Events();
    return out;
}

}  // namespace

TEST(InstantReplay, AMatchWithReplaysEndsAsOneWithoutThemAndEveryReplayedBodyMatches) {
    struct Case {
        const char* name;
        int pressEvery;  // 0: blue only readies; else presses now and then, some skip shows
    };
    const Case cases[] = {{"shows run to their end", 0}, {"presses skip shows", 97}};
    constexpr int kFrames = 60 * 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shows shows;
        const Outcome with = PlayMatch(kFrames, c.pressEvery, true, &shows);
        const Outcome without = PlayMatch(kFrames, c.pressEvery, false);
        ASSERT_GE(without.roundStartFrames.size(), 2u) << "the minute must hold several points";
        EXPECT_EQ(shows.count, with.blue + with.red) << "one show per point";
        EXPECT_EQ(shows.skipped > 0, c.pressEvery > 0);
        EXPECT_GT(shows.recordedFrames, 60u) << "a show re-runs the round from its start";
        EXPECT_FALSE(shows.anyMismatch) << "a re-run body left its recorded place";
        EXPECT_EQ(with.roundStartFrames, without.roundStartFrames) << "the next round starts on the same frame";
        EXPECT_EQ(with.blue, without.blue);
        EXPECT_EQ(with.red, without.red);
        EXPECT_EQ(with.coins, without.coins);
        EXPECT_EQ(with.stored, without.stored) << "the replay stores nothing";
        EXPECT_EQ(with.analytics, without.analytics);
    }
}

TEST(InstantReplay, TheGameOverPopupReplaysTheFinalPointAndComesBackWithNothingPaidTwice) {
    match_test::MatchFixture fx({1280, 720}, 21);
    game::Manager::Instance().SetGameMode(game::GameMode::P1);
    game::GameManager::IsReadyP1 = game::GameManager::IsReadyP2 = false;
    game::Manager::Instance().SetIdSceneCurrnet(1);
    game::GameManager::CountShowRate = 5;   // no rating prompt over the popup
    game::ScoreHelper::SetScorePlayer1(2);  // pays 200 coins at the game over
    game::ScoreHelper::SetScorePlayer2(4);  // the next point ends the match
    fx.engine.LoadScene("GamePlay");
    const auto frames = [&fx](int n) {
        for (int i = 0; i < n; ++i) engine::RunFrame(fx.engine, match_test::kFrame);
    };
    const auto popup = [&fx] { return fx.engine.FindObjectOfType<game::GameOverPopup>(); };
    frames(11);
    fx.engine.input().QueueKey(Key::W, true);  // blue readies; the computer does the rest
    frames(2);
    fx.engine.input().QueueKey(Key::W, false);
    game::RoundReplay& replay = game::RoundReplay::Of(fx.engine);
    for (int i = 0; i < 60 * 60 && !popup(); ++i) frames(1);
    ASSERT_NE(popup(), nullptr) << "the computer should win the point within a minute";
    frames(60);  // the popup has opened and paid
    const int coins = game::UserDataHelper::UserData().Coin();
    ASSERT_EQ(coins, 200);
    const std::string stored = fx.services.prefs->ToText();
    const std::vector<std::string> analytics = fx.Events();

    // Its REPLAY control, tapped: the press lands inside a frame, the show begins after it.
    engine::GameObject* control = fx.engine.FindObject("Replay");
    ASSERT_NE(control, nullptr);
    const engine::Vec2 at = ui_scenario::CentreOf(*control);
    fx.engine.input().QueuePointer(1, at, true);
    frames(1);
    fx.engine.input().QueuePointer(1, at, false);
    frames(1);
    EXPECT_TRUE(replay.Showing());
    EXPECT_EQ(popup(), nullptr) << "the popup waits aside while the point is shown";
    EXPECT_NE(fx.engine.FindObject("ReplayMark"), nullptr);
    for (int i = 0; i < 600 && replay.Showing(); ++i) frames(1);
    ASSERT_FALSE(replay.Showing());
    EXPECT_FALSE(replay.LastMismatch().has_value()) << "frame " << *replay.LastMismatch();
    ASSERT_NE(popup(), nullptr) << "the popup is back";
    frames(5 * 60);  // past the replayed round's own end timer
    EXPECT_EQ(fx.engine.FindObjectsOfType<game::GameOverPopup>().size(), 1u) << "no second game over";
    EXPECT_EQ(game::UserDataHelper::UserData().Coin(), coins);
    EXPECT_EQ(fx.services.prefs->ToText(), stored);
    EXPECT_EQ(fx.Events(), analytics);
    EXPECT_EQ(game::ScoreHelper::ScorePlayer2(), 5);
}

namespace {

// A one-player match opened as the menu opens it, blue readied by its jump key, every frame
// run through the game loop's driver.
struct DrivenMatch : match_test::MatchFixture {
    DrivenMatch() : MatchFixture({1280, 720}, 21) {
        game::Manager::Instance().SetGameMode(game::GameMode::P1);
        game::GameManager::IsReadyP1 = game::GameManager::IsReadyP2 = false;
        game::Manager::Instance().SetIdSceneCurrnet(1);
        engine.LoadScene("GamePlay");
        Run(11);
        engine.input().QueueKey(Key::W, true);
        Run(2);
        engine.input().QueueKey(Key::W, false);
    }
    void Run(int n) {
        for (int i = 0; i < n; ++i) engine::RunFrame(engine, match_test::kFrame);
    }
    template <class Pred>
    bool RunUntil(Pred done, int maxFrames = 60 * 60) {
        for (int i = 0; i < maxFrames && !done(); ++i) Run(1);
        return done();
    }
    game::RoundReplay& Replay() { return game::RoundReplay::Of(engine); }
};

}  // namespace

TEST(InstantReplay, LosingFocusDuringAShowPausesTheMatchOnceItIsLiveAgain) {
    DrivenMatch m;
    ASSERT_TRUE(m.RunUntil([&] { return m.Replay().Showing(); }));
    game::MainGameUI::PauseCurrentMatch(m.engine);
    EXPECT_FALSE(game::GameManager::IsPause) << "the re-run world is left alone";
    ASSERT_TRUE(m.RunUntil([&] { return !m.Replay().Showing(); }, 600));
    EXPECT_FALSE(m.Replay().LastMismatch().has_value());
    EXPECT_TRUE(game::GameManager::IsPause);
    EXPECT_NE(m.engine.FindObjectOfType<game::PausePopup>(), nullptr);
}

TEST(InstantReplay, ARoundPausedFromOutsideItsFramesIsNotReplayed) {
    DrivenMatch m;
    m.Run(60);
    game::MainGameUI::PauseCurrentMatch(m.engine);  // the window lost focus
    m.Run(30);
    game::PausePopup* pause = m.engine.FindObjectOfType<game::PausePopup>();
    ASSERT_NE(pause, nullptr);
    pause->OnResume();
    const int points = game::ScoreHelper::ScorePlayer1() + game::ScoreHelper::ScorePlayer2();
    bool showed = false;
    ASSERT_TRUE(m.RunUntil([&] {
        showed = showed || m.Replay().Showing();
        return game::ScoreHelper::ScorePlayer1() + game::ScoreHelper::ScorePlayer2() > points;
    }));
    m.Run(4 * 60);
    EXPECT_FALSE(showed || m.Replay().Showing());
}

namespace {

// Per shown frame of a show, from its rebuild until the world is live again: the engine frames
// it ran and the cover's opacity (-1 once the cover is off).
struct ShownFrame {
    uint64_t framesRun = 0;
    float cover = -1;
};

std::vector<ShownFrame> WatchShow(DrivenMatch& m, int skipOnShownFrame) {
    std::vector<ShownFrame> shown;
    const auto coverAlpha = [&m] {
        engine::GameObject* cover = m.engine.FindObject("Cover");
        if (!cover || !cover->ActiveInHierarchy()) return -1.0f;
        return cover->GetComponent<engine::UiImage>()->Alpha();
    };
    uint64_t before = m.engine.time().FrameCount();
    for (int i = 0; i < 60 * 60 && !m.Replay().Showing(); ++i) {
        m.Run(1);
        if (m.Replay().Showing()) shown.push_back({0, coverAlpha()});  // the frame that scored and rebuilt
        before = m.engine.time().FrameCount();
    }
    for (int i = 0; i < 600 && m.Replay().Showing(); ++i) {
        if (static_cast<int>(shown.size()) == skipOnShownFrame) m.engine.input().QueueKey(Key::E, true);
        if (static_cast<int>(shown.size()) == skipOnShownFrame + 1) m.engine.input().QueueKey(Key::E, false);
        m.Run(1);
        shown.push_back({m.engine.time().FrameCount() - before, coverAlpha()});
        before = m.engine.time().FrameCount();
    }
    return shown;
}

}  // namespace

// A whole round re-run inside one shown frame was a hitch of several ms: the frames before the
// shown stretch, and what the show's end owes, are shared out over several shown frames, and a
// cover hides the rebuilt round until the re-run reaches the stretch.
TEST(InstantReplay, AShowSharesItsReRunOutOverShownFramesBehindACover) {
    using game::RoundReplay;
    struct Case {
        const char* name;
        int skipOnShownFrame;  // -1: watched to the end
    };
    const Case cases[] = {{"watched to the end", -1}, {"skipped under the cover", 4}, {"skipped in the stretch", 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrivenMatch m;
        const std::vector<ShownFrame> shown = WatchShow(m, c.skipOnShownFrame);
        ASSERT_FALSE(m.Replay().Showing());
        ASSERT_GE(shown.size(), 2u);
        EXPECT_FALSE(m.Replay().LastMismatch().has_value()) << "frame " << *m.Replay().LastMismatch();
        EXPECT_EQ(m.Replay().LastShowSkipped(), c.skipOnShownFrame >= 0);
        const size_t recorded = m.Replay().LastShowFrames();
        ASSERT_GT(recorded, 300u) << "a round long enough that re-running it at once is a hitch";

        // The cover's pace, or the end's share over its deadline, whichever is more.
        const auto framesOf = [](float seconds) { return static_cast<uint64_t>(seconds / match_test::kFrame + 0.5f); };
        const uint64_t coverShare = std::max(static_cast<uint64_t>(RoundReplay::kCoverPace * match_test::kFrame),
                                             recorded / framesOf(RoundReplay::kLongestCoverSeconds));
        const uint64_t share =
            std::max(coverShare, framesOf(RoundReplay::kLongestShowSeconds + RoundReplay::kCatchUpSeconds) /
                                     framesOf(RoundReplay::kCatchUpSeconds)) +
            2;
        uint64_t run = 0, largest = 0;
        for (const ShownFrame& f : shown) {
            run += f.framesRun;
            largest = std::max(largest, f.framesRun);
        }
        EXPECT_LE(largest, share) << "no shown frame runs much more than its share";
        EXPECT_GE(run, recorded) << "every recorded frame ran, and the live ones after them";

        const uint64_t coverFrames = framesOf(RoundReplay::kCoverSeconds);
        for (uint64_t i = 0; i < std::min<uint64_t>(coverFrames, shown.size()); ++i)
            EXPECT_EQ(shown[i].cover, 1.0f) << "shown frame " << i << ": the rebuilt round's early frames show";
        if (c.skipOnShownFrame < 0) {
            const auto faded =
                std::find_if(shown.begin(), shown.end(), [](const ShownFrame& f) { return f.cover < 0; });
            EXPECT_LE(faded - shown.begin(), static_cast<std::ptrdiff_t>(framesOf(RoundReplay::kLongestCoverSeconds) +
                                                                         framesOf(RoundReplay::kCoverFadeSeconds) + 1))
                << "the cover fades once the stretch is shown";
        }
    }
}
