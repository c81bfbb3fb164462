// Which part of an output the game draws into.
#include "engine/render/letterbox.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The expected band spans the full width at 16:9 and is centred: 480 × 9 / 16 = 270 high, at y =
// (854 - 270) / 2 = 292. For a width of 1080 the height 607.5 becomes 608, at y = 866.
TEST(Letterbox, OnlyAPortraitOutputGetsALandscapeBandAcrossItsMiddle) {
    const struct {
        Vec2 output;
        bool banded;
        PixelRect band;
    } cases[] = {
        {{1280, 720}, false, {}},
        {{1024, 768}, false, {}},
        {{720, 720}, false, {}},  // square: all of it
        {{0, 0}, false, {}},
        {{480, 854}, true, {0, 292, 480, 270}},
        {{1080, 2340}, true, {0, 866, 1080, 608}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.output.x << "x" << c.output.y);
        const auto band = PortraitLetterbox(c.output);
        ASSERT_EQ(band.has_value(), c.banded);
        // An empty result has already been matched to an unbanded case above, so nothing is left
        // to compare.
        if (!band) continue;
        EXPECT_EQ(band->x, c.band.x);
        EXPECT_EQ(band->y, c.band.y);
        EXPECT_EQ(band->w, c.band.w);
        EXPECT_EQ(band->h, c.band.h);
    }
}

}  // namespace
}  // namespace engine
