/*
 * Checks how a rigidbody turns forces, impulses, mass and body type into motion, and how it
 * behaves when its object is switched off and on. Most tests turn gravity off so that the velocity
 * comes from the push or spin alone and can be worked out by hand. The type switch and the
 * deactivation test keep gravity, because falling is what shows that a body is live. Values set
 * before the body exists must also take effect once it does.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "physics_fixture.h"

using engine::BodyType;
using engine::CircleCollider2D;
using engine::ForceMode;
using engine::Rigidbody2D;
using engine::Vec2;

namespace physics_test {
namespace {

struct PushCase {
    Vec2 push;
    float mass;
    float step;
};
void PrintTo(const PushCase& c, std::ostream* os) {
    *os << "push (" << c.push.x << ", " << c.push.y << ") mass " << c.mass << " step " << c.step;
}

class ForceTest : public PhysicsTest, public ::testing::WithParamInterface<PushCase> {
protected:
    static void ExpectVelocity(const Rigidbody2D& body, Vec2 expected) {
        // The tolerance grows with the expected value, as float error does: 1e-4 around 0, but
        // 1.1e-3 around 10.
        EXPECT_NEAR(body.Velocity().x, expected.x, 1e-4f * (1 + std::fabs(expected.x)));
        EXPECT_NEAR(body.Velocity().y, expected.y, 1e-4f * (1 + std::fabs(expected.y)));
    }
};

TEST_P(ForceTest, ForceActsForExactlyOneStep) {
    const PushCase c = GetParam();
    Physics().SetGravity({0, 0});
    auto& body = Object("body", {0, 0}).AddComponent<Rigidbody2D>();
    body.gameObject().AddComponent<CircleCollider2D>(0.5f);
    body.SetMass(c.mass);
    body.AddForce(c.push);
    Physics().Step(c.step);
    // Velocity gained is force times step over mass: a push of 10 on mass 2 for 0.02 s gives 0.1.
    const Vec2 expected = c.push * (c.step / c.mass);
    ExpectVelocity(body, expected);
    // Cleared after the step: the next step adds nothing.
    Physics().Step(c.step);
    ExpectVelocity(body, expected);
}

TEST_P(ForceTest, ImpulseChangesVelocityAtOnce) {
    const PushCase c = GetParam();
    Physics().SetGravity({0, 0});
    auto& body = Object("body", {0, 0}).AddComponent<Rigidbody2D>();
    body.gameObject().AddComponent<CircleCollider2D>(0.5f);
    body.SetMass(c.mass);
    body.AddForce(c.push, ForceMode::Impulse);
    // An impulse is divided by the mass alone, so 10 on mass 2 gives 5. The velocity is read with
    // no step in between, and the case's step length plays no part.
    const Vec2 expected = c.push / c.mass;
    ExpectVelocity(body, expected);
}

INSTANTIATE_TEST_SUITE_P(Pushes, ForceTest,
                         ::testing::Values(PushCase{{10, 0}, 2, 0.02f},      // sideways
                                           PushCase{{0, 500}, 50, 0.02f},    // a jump
                                           PushCase{{-3, 4}, 0.5f, 0.006f},  // slow motion step
                                           PushCase{{200, 200}, 7, 0.1f}));

// The mass and the force are both set while the template is being built, so both must be kept
// until the body is created. The expected speed is 100 × 0.02 / 2 = 1; losing the force would give
// 0.
TEST_F(PhysicsTest, ForceAddedBeforeTheBodyWakesStillActsOnTheFirstStep) {
    Physics().SetGravity({0, 0});
    engine::Template tmpl{"thrown", [](engine::GameObject& root) {
                              auto& rb = root.AddComponent<Rigidbody2D>();
                              rb.SetMass(2);
                              rb.AddForce({100, 0});  // the body does not exist yet
                              root.AddComponent<CircleCollider2D>(0.25f);
                          }};
    auto& rb = *Eng().Instantiate(tmpl, {0, 0, 0}).GetComponent<Rigidbody2D>();
    Physics().Step(0.02f);
    EXPECT_NEAR(rb.Velocity().x, 100 * 0.02f / 2, 1e-4f);
}

TEST_F(PhysicsTest, AngularVelocityIsInDegreesAndReachesTheTransform) {
    Physics().SetGravity({0, 0});
    auto& body = Object("spinner", {0, 0}).AddComponent<Rigidbody2D>();
    body.gameObject().AddComponent<CircleCollider2D>(0.5f);
    // Without damping the spin must hold its 90 degrees per second, so one second turns the body
    // by exactly a quarter.
    body.SetAngularDamping(0);
    body.SetAngularVelocity(90);
    Steps(50);  // one second
    EXPECT_NEAR(body.AngularVelocity(), 90, 1e-3f);
    EXPECT_NEAR(body.Rotation(), 90, 0.05f);
    EXPECT_NEAR(body.transform().Rotation(), 90, 0.05f);
}

TEST_F(PhysicsTest, MassOverrideKeepsTheCentreAndSurvivesNewColliders) {
    auto& go = Object("body", {1, 1});
    auto& rb = go.AddComponent<Rigidbody2D>();
    go.AddComponent<CircleCollider2D>(0.5f).SetOffset({1, 0});
    // The centre is in world space: the object's x of 1 plus the collider's offset of 1 gives 2.
    const Vec2 centre = rb.CenterOfMass();
    EXPECT_NEAR(centre.x, 2, 1e-5f);
    rb.SetMass(5);
    EXPECT_FLOAT_EQ(rb.Mass(), 5);
    EXPECT_NEAR(rb.CenterOfMass().x, centre.x, 1e-5f);
    EXPECT_NEAR(rb.CenterOfMass().y, centre.y, 1e-5f);
    // A new fixture makes Box2D work out the body's mass from densities again, so the chosen mass
    // has to be reapplied.
    go.AddComponent<CircleCollider2D>(0.5f).SetOffset({-1, 0});
    EXPECT_FLOAT_EQ(rb.Mass(), 5);  // the override wins over the new density
    // Changing fixed rotation in Box2D also recomputes the mass data, so the override must survive
    // this as well.
    rb.SetFreezeRotation(true);
    EXPECT_FLOAT_EQ(rb.Mass(), 5);
}

TEST_F(PhysicsTest, SwitchingToStaticHoldsABodyAndBackReleasesIt) {
    auto& rb = *DynamicBox("box", {0, 5}, {1, 1}).GetComponent<Rigidbody2D>();
    Steps(10);
    EXPECT_LT(rb.Position().y, 5);
    rb.SetBodyType(BodyType::Static);
    const Vec2 held = rb.Position();
    Steps(20);
    // Compared exactly, not within a tolerance, because a static body must not drift at all. Its
    // falling speed must be gone too.
    EXPECT_EQ(rb.Position(), held);
    EXPECT_EQ(rb.Velocity(), Vec2{});
    rb.SetBodyType(BodyType::Dynamic);
    Steps(5);
    EXPECT_LT(rb.Position().y, held.y);
}

TEST_F(PhysicsTest, DeactivatedObjectLeavesTheWorldUntilActivated) {
    StaticBox("ground", {0, 0}, {10, 1}).AddComponent<ContactRecorder>(notes);
    auto& box = DynamicBox("box", {0, 1.2f}, {1, 1});
    box.AddComponent<ContactRecorder>(notes);
    Steps(30);
    ASSERT_EQ(Count("box CollisionEnter ground"), 1);
    // The box starts with its bottom at 0.7, falls 0.2 onto the ground's top at 0.5 and settles;
    // this height is the reference for both later checks.
    const float resting = box.transform().Position().y;

    box.SetActive(false);
    Steps(30);
    EXPECT_FLOAT_EQ(box.transform().Position().y, resting);
    EXPECT_EQ(Count("ground CollisionExit box"), 1);  // the other side is told
    EXPECT_EQ(Count("box CollisionExit ground"), 0);  // an inactive object is not
    // The ray passes straight through where the box rests, so hitting the ground proves that the
    // box's collider has left the world.
    auto hit = Physics().Raycast({0, 5}, {0, -1}, 10);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->gameObject().Name(), "ground");

    box.SetActive(true);
    // Lifted clear of the ground so that landing again is a new contact, which brings the box's
    // enter count to 2.
    box.transform().SetPosition({0, 3, 0});
    Steps(60);
    EXPECT_NEAR(box.transform().Position().y, resting, 0.02f);
    EXPECT_EQ(Count("box CollisionEnter ground"), 2);
}

}  // namespace
}  // namespace physics_test
