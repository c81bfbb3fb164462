/*
 * Feeds hand-made frame intervals to FrameStats and checks the summary: percentiles, rate and
 * total time cover the ordinary frames, while an interval flagged as a scene load is only counted
 * apart.
 */
#include "engine/platform/frame_stats.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameStats, PercentilesOfTheIntervalsLeaveSceneLoadsOut) {
    engine::FrameStats stats;
    // 99 frames of 10 ms and one of 30 ms, and a scene load that took half a second.
    for (int i = 0; i < 99; ++i) stats.Add(0.010, false);
    stats.Add(0.030, false);
    stats.Add(0.500, true);
    const engine::FrameStatsSummary s = stats.Summary();
    EXPECT_EQ(s.frames, 100);
    EXPECT_EQ(s.loadFrames, 1);
    // 99 × 0.010 + 0.030 = 1.02 s; with the load included it would be 1.52 s.
    EXPECT_NEAR(s.seconds, 1.02, 1e-9);
    EXPECT_NEAR(s.framesPerSecond, 100 / 1.02, 1e-6);
    EXPECT_NEAR(s.intervalP50Ms, 10, 1e-9);
    EXPECT_NEAR(s.intervalP99Ms, 10, 1e-9) << "one slow frame in a hundred is the 100th percentile";
    EXPECT_NEAR(s.intervalMaxMs, 30, 1e-9);
    EXPECT_GE(s.cpuMsPerFrame, 0);
}

TEST(FrameStats, NoFramesGiveZeroesNotNaN) {
    // Without frames a plain division would be 0 / 0, and a NaN fails each equality check below.
    const engine::FrameStatsSummary s = engine::FrameStats().Summary();
    EXPECT_EQ(s.frames, 0);
    EXPECT_EQ(s.framesPerSecond, 0);
    EXPECT_EQ(s.intervalP99Ms, 0);
    EXPECT_EQ(s.cpuMsPerFrame, 0);
    EXPECT_NE(s.Line().find("0 frames"), std::string::npos);
}

}  // namespace
