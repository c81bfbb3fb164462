/*
 * Checks that blending two poses moves the position linearly and turns the rotation through the
 * smaller angle, even across the wrap at 180 or 360 degrees.
 */
#include "engine/physics/pose_blend.h"

#include <gtest/gtest.h>

namespace {

using engine::Pose2D;

TEST(PoseBlend, MovesStraightAndTurnsTheShortWayRound) {
    struct Case {
        const char* name;
        Pose2D from, to;
        float fraction;
        Pose2D expected;  // rotation compared modulo 360
    };
    // From 170 to -170 the plain difference is -340, but the short turn is +20, so halfway is 180.
    // From 0 to 270 the short turn is -90, which gives -45.
    const Case cases[] = {
        {"the pose before the step", {{0, 0}, 10}, {{2, -4}, 30}, 0, {{0, 0}, 10}},
        {"the pose after the step", {{0, 0}, 10}, {{2, -4}, 30}, 1, {{2, -4}, 30}},
        {"a quarter of the way", {{0, 0}, 10}, {{2, -4}, 30}, 0.25f, {{0.5f, -1}, 15}},
        {"over +180 to -180", {{0, 0}, 170}, {{0, 0}, -170}, 0.5f, {{0, 0}, 180}},
        {"over 0 the other way", {{0, 0}, 10}, {{0, 0}, 350}, 0.5f, {{0, 0}, 0}},
        {"a whole turn apart is no turn", {{0, 0}, 45}, {{0, 0}, 405}, 0.5f, {{0, 0}, 45}},
        {"turned more than 180 the long way", {{0, 0}, 0}, {{0, 0}, 270}, 0.5f, {{0, 0}, -45}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Pose2D p = engine::BlendPose(c.from, c.to, c.fraction);
        EXPECT_NEAR(p.position.x, c.expected.position.x, 1e-5f);
        EXPECT_NEAR(p.position.y, c.expected.position.y, 1e-5f);
        // Measuring the turn between both angles lets 180 and -180, or 0 and 360, count as equal.
        EXPECT_NEAR(engine::ShortestTurn(c.expected.rotation, p.rotation), 0, 1e-3f);
    }
}

}  // namespace
