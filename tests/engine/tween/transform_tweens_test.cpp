/*
 * Runs transform tweens on real engine objects and checks position, scale and rotation half way,
 * at the end, and after the target is destroyed or its tweens are killed. The tweens go into the
 * engine's own TweenManager, and the fixture's frames advance them. The expected midpoints rest on
 * a frame of 1/60 s, so 30 frames are half of a one-second tween.
 */
#include "engine/tween/transform_tweens.h"

#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/tween/tween.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using testing_support::EngineFixture;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(TransformTweens, MoveScaleAndRotateReachTheirEnds) {
    EngineFixture f;
    TweenManager& tweens = f.engine.tweens();
    GameObject& parent = f.engine.CreateObject("parent");
    parent.transform().SetLocalPosition({10, 0, 0});
    GameObject& a = f.engine.CreateObject("a", &parent.transform());
    GameObject& b = f.engine.CreateObject("b");
    GameObject& c = f.engine.CreateObject("c");
    c.transform().SetLocalEulerAngles({0, 0, 350});

    // The parent stands at x 10, so the world start is 10 and half way is 10 + (12 - 10) / 2 = 11.
    TweenMove(tweens, a.transform(), {12, 4, 0}, 1).SetEase(Ease::Linear);
    TweenLocalMove(tweens, b.transform(), {4, 2, 0}, 1).SetEase(Ease::Linear);
    TweenScale(tweens, b.transform(), {2, 2, 1}, 1).SetEase(Ease::Linear);
    TweenLocalRotate(tweens, c.transform(), {0, 0, 10}, 1).SetEase(Ease::Linear);

    f.Frames(30);
    ExpectNear(a.transform().Position(), {11, 2, 0});
    ExpectNear(b.transform().LocalPosition(), {2, 1, 0});
    ExpectNear(b.transform().LocalScale(), {1.5f, 1.5f, 1});
    // Adding 0.5 moves the angle off the wrap, so 359.9999 and 0.0001 both come out near 0.5.
    EXPECT_NEAR(NormalizeDegrees(c.transform().LocalEulerAngles().z + 0.5f), 0.5f, 1e-3f);  // passed 0, not 180

    f.Frames(40);
    ExpectNear(a.transform().LocalPosition(), {2, 4, 0});  // world end, seen from the parent
    ExpectNear(b.transform().LocalPosition(), {4, 2, 0});
    ExpectNear(c.transform().LocalEulerAngles(), {0, 0, 10});
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST(TransformTweens, BelongToTheTransformAndItsObject) {
    EngineFixture f;
    TweenManager& tweens = f.engine.tweens();
    GameObject& doomed = f.engine.CreateObject("doomed");
    GameObject& kept = f.engine.CreateObject("kept");
    int completions = 0;
    TweenLocalMove(tweens, doomed.transform(), {5, 0, 0}, 0.5f).OnComplete([&] { ++completions; });
    TweenScale(tweens, kept.transform(), {3, 3, 3}, 0.5f).OnComplete([&] { ++completions; });
    TweenLocalMove(tweens, kept.transform(), {1, 1, 0}, 0.5f);

    f.Frames(2);
    f.engine.Destroy(doomed);
    // Scale and move are both found by the transform's address, although neither call set a target
    // by hand.
    EXPECT_EQ(tweens.KillByTarget(&kept.transform()), 2);
    f.Frames(60);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

}  // namespace
}  // namespace engine
