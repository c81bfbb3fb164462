#include <gtest/gtest.h>

#include "engine/replay/replay_pacer.h"

namespace {

engine::ReplayRecording Frames(int count, float delta = 1.0f / 60.0f) {
    engine::ReplayRecording r;
    r.frames.resize(count);
    for (auto& f : r.frames) f.unscaledDelta = f.scaledDelta = delta;
    return r;
}

// Presentation frames of 1/60 s until the pacer is done; how many it took.
int PresentationFramesToFinish(engine::ReplayPacer& pacer, size_t& run) {
    int frames = 0;
    while (!pacer.Done() && frames < 100000) {
        run += pacer.FramesDue(1.0f / 60.0f);
        ++frames;
    }
    return frames;
}

}  // namespace

TEST(ReplayPacer, CatchesUpAtOnceThenShowsTheLastSecondsSlowly) {
    struct Case {
        int recorded;
        float shownSeconds, speed;
        size_t firstShown;
        int presentationFrames;  // to show the stretch, catch-up frame included
    };
    const Case cases[] = {
        {600, 1.0f, 0.5f, 540, 120},   // 1 s at half speed: two real seconds
        {600, 2.0f, 1.0f, 480, 120},   // no slow motion: the pace of the recording
        {30, 2.0f, 0.5f, 0, 60},       // a recording shorter than the stretch is shown whole
        {600, 1.0f, 0.0f, 540, 1200},  // a zero speed is held at the floor, so the show ends
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.recorded << " frames, " << c.shownSeconds << " s at " << c.speed);
        const engine::ReplayRecording recording = Frames(c.recorded);
        engine::ReplayPacer pacer(recording, c.shownSeconds, c.speed);
        EXPECT_EQ(pacer.FirstShownFrame(), c.firstShown);
        const size_t catchUp = pacer.FramesDue(0);
        EXPECT_EQ(catchUp, c.firstShown) << "the frames before the stretch are due at once";
        size_t run = catchUp;
        EXPECT_NEAR(PresentationFramesToFinish(pacer, run), c.presentationFrames, 1);
        EXPECT_EQ(run, recording.frames.size()) << "every recorded frame runs, none twice";
        EXPECT_NEAR(pacer.RealSecondsToShow(), c.presentationFrames / 60.0f, 1.0f / 60.0f);
    }
}

TEST(ReplayPacer, SpreadsTheFramesBeforeTheStretchOverTheCatchUpTimeThenShowsIt) {
    const engine::ReplayRecording recording = Frames(600);
    engine::ReplayPacer pacer(recording, 1.0f, 0.5f, 0.2f);
    ASSERT_EQ(pacer.FirstShownFrame(), 540u);
    size_t run = 0;
    for (int frame = 0; frame < 12; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_TRUE(pacer.CatchingUp());
        EXPECT_EQ(pacer.FramesDue(1.0f / 60.0f), 45u) << "an even share, none of the stretch";
        run += 45;
    }
    EXPECT_FALSE(pacer.CatchingUp());
    EXPECT_NEAR(PresentationFramesToFinish(pacer, run), 120, 1) << "the whole stretch is still shown";
    EXPECT_EQ(run, recording.frames.size());
}

TEST(ReplayPacer, PacesByTheGameTimeAFrameMade) {
    // 190 frames at full speed, then 100 frames of slow motion (0.3 ×) that made 0.5 s of game
    // time, then 10 paused frames that made none.
    engine::ReplayRecording r = Frames(300);
    for (int i = 190; i < 290; ++i) r.frames[i].scaledDelta = 0.3f / 60.0f;
    for (int i = 290; i < 300; ++i) r.frames[i].scaledDelta = 0;
    engine::ReplayPacer pacer(r, 1.0f, 0.5f);
    EXPECT_EQ(pacer.FirstShownFrame(), 160u);  // 30 full frames + the 100 slow ones make 1 s
    EXPECT_NEAR(pacer.RealSecondsToShow(), 2.0f, 1e-3f);
    size_t run = pacer.FramesDue(0);
    EXPECT_NEAR(PresentationFramesToFinish(pacer, run), 120, 1);
    EXPECT_EQ(run, r.frames.size());
}

TEST(ReplayPacer, AnEmptyRecordingIsDoneAtOnce) {
    const engine::ReplayRecording empty;
    engine::ReplayPacer pacer(empty, 2, 0.5f);
    EXPECT_TRUE(pacer.Done());
    EXPECT_EQ(pacer.FramesDue(1.0f / 60.0f), 0u);
}
