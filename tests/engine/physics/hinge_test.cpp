#include <gtest/gtest.h>

#include <box2d/b2_world.h>

#include "engine/physics/hinge_joint_2d.h"
#include "physics_fixture.h"

using engine::GameObject;
using engine::HingeJoint2D;
using engine::Rigidbody2D;
using engine::Vec2;

namespace physics_test {
namespace {

// A 2 × 0.2 bar at the origin hinged at its left end, to the world or to a static post.
class HingeTest : public PhysicsTest, public ::testing::WithParamInterface<bool> {
protected:
    HingeJoint2D& Bar() {
        GameObject& bar = DynamicBox("bar", {0, 0}, {2, 0.2f});
        auto& hinge = bar.AddComponent<HingeJoint2D>();
        if (GetParam()) {
            auto& post = Object("post", {-1, 0}).AddComponent<Rigidbody2D>();
            post.SetBodyType(engine::BodyType::Static);
            hinge.SetConnectedBody(&post);
        }
        hinge.SetAnchor({-1, 0});
        return hinge;
    }
    static float Gap(const HingeJoint2D& h, Vec2 pivot) { return Distance(h.WorldAnchor(), pivot); }
};

TEST_P(HingeTest, AnchorIsWritableAndTheBodyStaysAttachedThere) {
    HingeJoint2D& hinge = Bar();
    Steps(50);  // swings down round (-1, 0)
    ASSERT_TRUE(hinge.IsConnected());
    EXPECT_LT(Gap(hinge, {-1, 0}), 0.01f);
    EXPECT_LT(hinge.JointAngle(), -20);

    // Writing the value it already has keeps the very same joint.
    const b2Joint* before = Physics().World().GetJointList();
    hinge.SetAnchor({-1, 0});
    EXPECT_EQ(Physics().World().GetJointList(), before);

    const float angle = hinge.JointAngle();
    hinge.SetAnchor({1, 0});  // now held by the other end, where that end is now
    const Vec2 pivot = hinge.WorldAnchor();
    EXPECT_NEAR(hinge.JointAngle(), angle, 1e-3f);  // same reference angle
    EXPECT_EQ(hinge.Anchor(), (Vec2{1, 0}));
    EXPECT_EQ(Physics().World().GetJointCount(), 1);
    Steps(100);
    EXPECT_LT(Gap(hinge, pivot), 0.01f);
    // The left end, held before, now swings free.
    EXPECT_GT(Distance(hinge.transform().TransformPoint({-1, 0}), {-1, 0}), 0.1f);
}

INSTANTIATE_TEST_SUITE_P(ToWorldAndToBody, HingeTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ToPost" : "ToWorld"; });

TEST_F(PhysicsTest, HingeBuiltBeforeItsRigidbodyIsMadeWhenTheBodyWakes) {
    engine::Template tmpl{"arm", [](GameObject& root) {
                              root.AddComponent<HingeJoint2D>().SetAnchor({0, 1});
                              root.AddComponent<Rigidbody2D>();
                              root.AddComponent<engine::BoxCollider2D>(Vec2{0.2f, 2});
                          }};
    auto& hinge = *Eng().Instantiate(tmpl, {3, 0, 0}).GetComponent<HingeJoint2D>();
    ASSERT_TRUE(hinge.IsConnected());  // before any step: game code reads it in Start
    EXPECT_LT(Distance(hinge.WorldAnchor(), {3, 1}), 1e-5f);
    EXPECT_EQ(hinge.ConnectedAnchor(), (Vec2{3, 1}));  // in world space, to the world
}

TEST_F(PhysicsTest, HingeLimitsHold) {
    GameObject& bar = DynamicBox("bar", {0, 0}, {2, 0.2f});
    auto& hinge = bar.AddComponent<HingeJoint2D>();
    hinge.SetAnchor({-1, 0});
    hinge.SetUseLimits(true);
    hinge.SetLimits(-30, 10);
    // Box2D lets a limit give by its angular slop (2 degrees) under load.
    constexpr float kSlop = 2.5f;
    Steps(150);  // gravity pulls it clockwise onto the lower limit
    EXPECT_NEAR(hinge.JointAngle(), -30, kSlop);
    EXPECT_NEAR(bar.transform().Rotation(), hinge.JointAngle(), 0.1f);

    hinge.SetLimits(5, 20);  // the range now lies above: pushed up to its lower end
    Steps(150);
    EXPECT_NEAR(hinge.JointAngle(), 5, kSlop);
}

TEST_F(PhysicsTest, HingeMotorTurnsAtItsSpeedInDegrees) {
    Physics().SetGravity({0, 0});
    GameObject& bar = DynamicBox("bar", {0, 0}, {2, 0.2f});
    auto& hinge = bar.AddComponent<HingeJoint2D>();
    bar.GetComponent<Rigidbody2D>()->SetAngularDamping(0);
    hinge.SetUseMotor(true);
    hinge.SetMaxMotorTorque(1e4f);
    hinge.SetMotorSpeed(90);
    Steps(50);
    EXPECT_NEAR(hinge.JointSpeed(), 90, 0.5f);
    EXPECT_NEAR(hinge.JointAngle(), 90, 2);
}

}  // namespace
}  // namespace physics_test
