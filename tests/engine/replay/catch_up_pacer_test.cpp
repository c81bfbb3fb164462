/*
 * Plays shown frames of a sixtieth of a second against the catch-up pacer, taking what it says is
 * due off a backlog, and checks that the shares are even and nothing is left at the deadline.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/replay/catch_up_pacer.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

}  // namespace

TEST(CatchUpPacer, SharesABacklogEvenlyAndHasRunItAllByTheDeadline) {
    struct Case {
        const char* name;
        size_t backlog;
        size_t owedPerFrame;  // frames that fall due meanwhile, one live frame per shown frame
        float seconds;
        size_t largestShare;
        int shownFrames;  // until nothing is owed
    };
    // In the second case 0.15 s is nine shown frames, so 160 + 9 = 169 frames must run; an even
    // share is 18.8, hence at most 19.
    const Case cases[] = {
        {"a round re-run over a fifth of a second", 1200, 0, 0.2f, 100, 12},
        {"live frames keep coming while it catches up", 160, 1, 0.15f, 19, 9},
        {"a backlog smaller than the frames of the deadline", 5, 0, 0.2f, 1, 5},
        {"no time: everything at once", 300, 0, 0.0f, 300, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::CatchUpPacer pacer(c.seconds);
        size_t owed = c.backlog, largest = 0;
        int frames = 0;
        // The cap ends the loop if the pacer never clears the debt.
        while (owed > 0 && frames < 1000) {
            owed += c.owedPerFrame;
            const size_t due = pacer.FramesDue(owed, kFrame);
            ASSERT_LE(due, owed);
            largest = std::max(largest, due);
            owed -= due;
            ++frames;
        }
        EXPECT_EQ(frames, c.shownFrames);
        EXPECT_EQ(largest, c.largestShare);
    }
}

// Half of the 0.1 s gives half of the 100 frames.
TEST(CatchUpPacer, AFrameThatTookNoTimeRunsNothingUntilTheDeadline) {
    engine::CatchUpPacer pacer(0.1f);
    EXPECT_EQ(pacer.FramesDue(100, 0), 0u);
    EXPECT_EQ(pacer.FramesDue(100, 0.05f), 50u);
    EXPECT_EQ(pacer.FramesDue(50, 0.5f), 50u) << "past the deadline, all of it";
}
