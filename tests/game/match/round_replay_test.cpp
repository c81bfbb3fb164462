// A real round with the game's own fighters, played by keys, then run again from the same start
// in a new engine from nothing but the recording: the bodies must match on every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/replay/replay_recorder.h"
#include "engine/replay/replay_runner.h"
#include "match_fixture.h"

namespace {

using engine::Key;

// Two players on one keyboard: jumps and charged attacks that overlap, as real play does.
void PlayBothSides(engine::Input& in, int frame) {
    const int beat = frame % 90;
    if (beat == 5) in.QueueKey(Key::W, true);
    if (beat == 9) in.QueueKey(Key::W, false);
    if (beat == 20) in.QueueKey(Key::E, true);
    if (beat == 50) in.QueueKey(Key::E, false);
    if (beat == 30) in.QueueKey(Key::O, true);
    if (beat == 33) in.QueueKey(Key::O, false);
    if (beat == 40) in.QueueKey(Key::P, true);
    if (beat == 75) in.QueueKey(Key::P, false);
}

constexpr int kRoundFrames = 8 * 60;

}  // namespace

TEST(RoundReplay, ATwoPlayerRoundRunAgainFromItsRecordingMatchesFrameByFrame) {
    engine::ReplayRecording recording;
    engine::Random randomAtSceneLoad{0};  // the scene draws its map and obstacles from it
    {
        match_test::MatchFixture fx;
        randomAtSceneLoad = *fx.services.random;
        fx.StartPlaying(game::GameMode::P2);
        engine::ReplayRecorder recorder(fx.engine);
        for (int frame = 0; frame < kRoundFrames; ++frame) {
            PlayBothSides(fx.engine.input(), frame);
            fx.Frames(1);
            recorder.CaptureFrame();
        }
        recording = recorder.Recording();
    }
    ASSERT_GE(recording.frames.back().poseCount, 2u) << "both fighters' bodies are recorded";
    ASSERT_FALSE(
        std::ranges::equal(recording.Poses(recording.frames.front()), recording.Poses(recording.frames.back())));

    // Another seed: the world is rebuilt from the random stream as the recorded scene load saw
    // it, and the round's own draws come from the recording.
    const auto runAgain = [&randomAtSceneLoad](const engine::ReplayRecording& tape) {
        match_test::MatchFixture fx({1280, 720}, 99);
        *fx.services.random = randomAtSceneLoad;
        fx.StartPlaying(game::GameMode::P2);
        engine::ReplayRunner runner(fx.engine, tape);
        while (runner.Step()) {}
        EXPECT_EQ(runner.FramesRun(), tape.frames.size());
        return runner.FirstMismatch();
    };
    const std::optional<size_t> mismatch = runAgain(recording);
    EXPECT_FALSE(mismatch.has_value()) << "first differing frame " << *mismatch;

    engine::ReplayRecording withoutKeys = recording;
    for (engine::RecordedFrame& frame : withoutKeys.frames) frame.eventCount = 0;
    EXPECT_TRUE(runAgain(withoutKeys).has_value()) << "the keys must move the fighters, or the match proves nothing";
}
