/*
 * Samples the easing curves at chosen times and compares them with known values. Every curve must
 * hit 0 and 1 exactly, with no tolerance, so that a finished animation rests on its target; in
 * between, values may leave that range, as the back and elastic curves do.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace engine {
namespace {

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    // The loop walks the enum by number and relies on Flash being its last value: a curve added
    // after Flash would go untested.
    for (int e = 0; e <= static_cast<int>(Ease::Flash); ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(Evaluate(static_cast<Ease>(e), 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(static_cast<Ease>(e), 1.0f), 1.0f);
        // Out of range times clamp rather than extrapolate.
        EXPECT_EQ(Evaluate(static_cast<Ease>(e), -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(static_cast<Ease>(e), 1.5f), 1.0f);
    }
}

TEST(EaseTest, CurvesHaveTheirTextbookShape) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The sine curves run over a quarter wave, so at half time they stand at 45 degrees, where
    // sine and cosine are both the square root of one half.
    const float sqrtHalf = std::sqrt(0.5f);
    for (const Case& c : {
             Case{Ease::Linear, 0.3f, 0.3f},
             Case{Ease::InQuad, 0.5f, 0.25f},
             Case{Ease::OutQuad, 0.5f, 0.75f},
             Case{Ease::InOutQuad, 0.25f, 0.125f},
             Case{Ease::InOutQuad, 0.75f, 0.875f},
             Case{Ease::InCubic, 0.5f, 0.125f},
             Case{Ease::OutCubic, 0.5f, 0.875f},
             Case{Ease::InOutCubic, 0.25f, 0.0625f},
             Case{Ease::InSine, 0.5f, 1.0f - sqrtHalf},
             Case{Ease::OutSine, 0.5f, sqrtHalf},
             Case{Ease::InOutSine, 0.5f, 0.5f},
             Case{Ease::InBack, 0.5f, -0.0876975f},
             Case{Ease::OutBack, 0.5f, 1.0876975f},
             Case{Ease::InOutBack, 0.5f, 0.5f},
             Case{Ease::OutBounce, 0.5f, 0.765625f},
             Case{Ease::OutElastic, 0.5f, 1.015625f},
         }) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(EaseTest, OutBackOvershootsAndSettles) {
    float peak = 0;
    // The curve is highest near t = 0.58, at about 1.1, so a hundred steps come close enough for
    // the tolerance of 0.01.
    for (int i = 0; i <= 100; ++i) peak = std::fmax(peak, Evaluate(Ease::OutBack, i / 100.0f));
    EXPECT_NEAR(peak, 1.1f, 0.01f);
}

TEST(EaseTest, FlashBlinksBetweenStartAndEndAndRestsAtEnd) {
    // Five slots: on, off, on, off, on.
    const std::pair<float, float> cases[] = {{0.1f, 1.0f}, {0.3f, 0.0f}, {0.5f, 1.0f}, {0.7f, 0.0f}, {0.9f, 1.0f}};
    // Each slot is 0.2 wide and the times lie at the slot centres, so rounding at a slot border
    // cannot change the result: 0.3 is the middle of the second slot, which is off.
    for (auto [t, expected] : cases) {
        SCOPED_TRACE(t);
        EXPECT_EQ(Evaluate(Ease::Flash, t), expected);
    }
}

}  // namespace
}  // namespace engine
