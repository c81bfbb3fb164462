// The match camera: zoom while both fighters are on the roof, slow motion and the follow of
// a fighter that leaves the arena.
#include <gtest/gtest.h>

#include <cmath>

#include "game/match/camera_manager.h"
#include "match_fixture.h"

namespace {

using game::CameraManager;
using game::GameMode;
using match_test::MatchFixture;

struct CameraFixture : MatchFixture {
    explicit CameraFixture(engine::Vec2 output = {1280, 720}) : MatchFixture(output) {
        StartPlaying(GameMode::P1);
        manager = Camera().gameObject().GetComponent<CameraManager>();
    }
    float Size() { return Camera().OrthographicSize(); }
    CameraManager* manager = nullptr;
};

TEST(MatchCamera, EasesInByAFifthOfTheGapEachFrameWhileBothAreInside) {
    CameraFixture fx;
    ASSERT_TRUE(fx.manager->IsStarted());
    EXPECT_FLOAT_EQ(fx.manager->OrthographicWidth(), 8.6f * 0.5f);
    MatchFixture::Place(*fx.Blue(), {-3, 1}, true);
    MatchFixture::Place(*fx.Red(), {3, 1}, true);
    for (int i = 0; i < 3; ++i) {
        const float before = fx.Size();
        fx.Frames(1);
        EXPECT_NEAR(fx.Size(), before + (fx.manager->OrthographicWidth() - before) * 0.05f, 1e-5);
    }
}

// Every screen shape starts 8.6 units either side of the centre and, with both fighters in
// the middle, zooms in to the same narrower view: the 16:9 target, 0.5 x 16/9 of the
// starting size.
TEST(MatchCamera, ZoomsInToTheSameNarrowerViewOnEveryScreenShape) {
    const float start = 8.6f, zoomed = 8.6f * 0.5f * 16.0f / 9.0f;
    for (engine::Vec2 output : {engine::Vec2{1280, 720}, engine::Vec2{1024, 768}, engine::Vec2{2520, 1080}}) {
        SCOPED_TRACE(output.x);
        CameraFixture fx(output);
        EXPECT_NEAR(fx.manager->RightDefault() - fx.manager->LeftDefault(), 2 * (start - CameraManager::OffsetX), 1e-4);
        EXPECT_NEAR(fx.manager->OrthographicWidth() * fx.Camera().Aspect(), zoomed, 1e-3);
        MatchFixture::Place(*fx.Blue(), {-3, 1}, true);
        MatchFixture::Place(*fx.Red(), {3, 1}, true);
        fx.Frames(300);
        EXPECT_NEAR(fx.Size() * fx.Camera().Aspect(), zoomed, 1e-2);
    }
}

TEST(MatchCamera, WidensByOneOverTheHalfWidthForAFighterOneUnitInsideTheEdge) {
    CameraFixture fx({1024, 768});
    MatchFixture::Place(*fx.Red(), {3, 1}, true);
    MatchFixture::Place(*fx.Blue(), {-3, 1}, true);
    // Zoomed in until a unit inside the view's edge lies inside the arena but outside the
    // starting margins (so only the widening acts).
    for (int i = 0; i < 200 && fx.Size() * fx.Camera().Aspect() > 7.9f; ++i) fx.Frames(1);
    const float size = fx.Size();
    const float w = size * fx.Camera().Aspect();
    MatchFixture::Place(*fx.Blue(), {fx.Camera().transform().Position().x + w - 1, 1}, true);
    ASSERT_GT(w - 1, fx.manager->RightDefault());
    fx.Frames(1);
    EXPECT_NEAR(fx.Size(), size + 1 / w, 1e-4);
    EXPECT_FALSE(fx.manager->IsOutRange());
}

// The zoom-in step runs only while both fighters are strictly inside the starting margins; a
// fighter on the margin line, also near a view edge, only widens the view.
TEST(MatchCamera, AFighterOnTheMarginLineIsNotBackInRange) {
    CameraFixture fx({1024, 768});
    MatchFixture::Place(*fx.Red(), {3, 1}, true);
    const float cx = fx.Camera().transform().Position().x;
    for (float inside : {0.0f, 0.01f}) {
        SCOPED_TRACE(inside);
        const float x = fx.manager->LeftDefault() + inside;
        MatchFixture::Place(*fx.Blue(), {x, 1}, true);
        const float size = fx.Size();
        const float w = size * fx.Camera().Aspect();
        float expected = size;
        if (x < cx - w + CameraManager::OffsetX) expected += (std::fabs(x - cx - 2) - w) / w;
        if (inside > 0) expected += (fx.manager->OrthographicWidth() - expected) * CameraManager::kZoomInRate;
        fx.Frames(1);
        EXPECT_NEAR(fx.Size(), expected, 1e-4);
    }
}

// Knocked past the arena's bound: slow motion once, the fighter is finished, the camera
// glides to it and follows it down until it has passed the lowest framing height.
TEST(MatchCamera, FollowsAFighterThatLeavesTheArena) {
    CameraFixture fx;
    fx.engine.Destroy(fx.Named("TriggerRestart"));  // nothing stops the fall
    game::Entity& red = *fx.Red();
    MatchFixture::Place(red, {fx.Ground().Right() + 0.5f, 1});
    fx.Frames(1);
    EXPECT_TRUE(fx.manager->IsOutRange());
    EXPECT_EQ(fx.manager->TargetFollow(), &red);
    EXPECT_TRUE(red.IsFinish());
    EXPECT_FALSE(fx.Blue()->IsFinish());
    EXPECT_NEAR(fx.engine.time().TimeScale(), 0.3f, 0.01f);
    // The 0.5-s glide runs on game time, slowed.
    fx.Seconds(0.5f);
    EXPECT_FALSE(fx.manager->IsFollow());
    fx.Seconds(1.5f);
    ASSERT_TRUE(fx.manager->IsFollow());
    EXPECT_NEAR(fx.Camera().transform().Position().x, red.transform().DrawPosition().x, 1e-3);
    // The followed fighter stays put on screen while it falls, frames without a step included.
    const engine::Vec2 onScreen = fx.Camera().WorldToScreen(red.transform().DrawPosition());
    for (int i = 0; i < 30; ++i) {
        fx.Frames(1);
        const engine::Vec2 now = fx.Camera().WorldToScreen(red.transform().DrawPosition());
        EXPECT_NEAR(now.x, onScreen.x, 0.01f) << "frame " << i;
        EXPECT_NEAR(now.y, onScreen.y, 0.01f) << "frame " << i;
    }
    // Falls far below the lowest height; the camera stops just past it.
    for (int i = 0; i < 1200 && red.transform().Position().y > -40; ++i) fx.Frames(1);
    const float y = fx.Camera().transform().Position().y;
    EXPECT_LT(y, CameraManager::MinPosY);
    EXPECT_GT(y, CameraManager::MinPosY - 1.5f);
    EXPECT_FLOAT_EQ(fx.Camera().transform().Position().z, CameraManager::kDepth);
}

TEST(MatchCamera, WhenBothLeaveAtOnceOnlyTheBlueFighterIsFollowed) {
    CameraFixture fx;
    MatchFixture::Place(*fx.Blue(), {fx.Ground().Left() - 0.5f, 1});
    MatchFixture::Place(*fx.Red(), {fx.Ground().Right() + 0.5f, 1});
    fx.Frames(1);
    EXPECT_EQ(fx.manager->TargetFollow(), fx.Blue());
    EXPECT_TRUE(fx.Blue()->IsFinish());
    EXPECT_FALSE(fx.Red()->IsFinish());
}

}  // namespace
