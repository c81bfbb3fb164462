/*
 * Checks that object transforms and Box2D bodies agree in both directions. A pose set by code
 * reaches the body when the next step begins its work, and a simulated pose is written back to the
 * object and carries its plain children along. Scale and hierarchy are covered too: mirrored scale
 * must reach the collider's shape, and a collider must join the rigidbody on its own object or on
 * a parent, whichever was created first.
 */
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include "physics_fixture.h"

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::GameObject;
using engine::Rigidbody2D;
using engine::Vec2;
using engine::Vec3;

namespace physics_test {
namespace {

TEST_F(PhysicsTest, PoseSetByCodeMovesTheBodyAtTheNextStep) {
    Physics().SetGravity({0, 0});
    GameObject& box = DynamicBox("box", {0, 0}, {1, 1});
    box.transform().SetPosition({0, 0, 7});
    auto& rb = *box.GetComponent<Rigidbody2D>();
    // Forty steps are 0.8 s, beyond the 0.5 s of rest after which Box2D lets a body sleep. A
    // sleeping body must still pick up a pose set by code.
    Steps(40);  // long enough to fall asleep
    box.transform().SetPosition({5, -2, 7});
    box.transform().SetRotation(30);
    // The rigidbody reports the simulated pose, so it still shows the old place although the
    // transform has already changed.
    EXPECT_EQ(rb.Position(), (Vec2{0, 0}));  // not before the step
    Steps(1);
    EXPECT_NEAR(rb.Position().x, 5, 1e-5f);
    EXPECT_NEAR(rb.Position().y, -2, 1e-5f);
    EXPECT_NEAR(rb.Rotation(), 30, 1e-4f);
    EXPECT_FLOAT_EQ(box.transform().Position().z, 7);  // depth is the object's own
}

TEST_F(PhysicsTest, StaticColliderMovedByCodeIsFoundAtItsNewPlace) {
    GameObject& wall = StaticBox("wall", {0, 0}, {1, 1});
    Steps(1);
    wall.transform().SetPosition({10, 0, 0});
    Steps(1);
    // The wall used to cover x from -0.5 to 0.5, so a ray down x = 0 would still hit it if its
    // collider had stayed behind.
    EXPECT_FALSE(Physics().Raycast({0, 5}, {0, -1}, 10).has_value());
    auto hit = Physics().Raycast({10, 5}, {0, -1}, 10);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->point.y, 0.5f, 1e-4f);
}

TEST_F(PhysicsTest, ChildrenFollowTheirBodyAndNestedBodiesKeepTheirOwnPose) {
    Physics().SetGravity({0, 0});
    GameObject& parent = DynamicBox("parent", {0, 0}, {1, 1});
    parent.GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
    GameObject& decal = Eng().CreateObject("decal", &parent.transform());
    decal.transform().SetLocalPosition({0, 2, 0});
    // A body of its own under the moving one, at rest: physics, not the parent, places it.
    GameObject& rider = Eng().CreateObject("rider", &parent.transform());
    // The child is placed before it gets its rigidbody, so the body starts at (0, -3), too far
    // from the parent's box to touch it.
    rider.transform().SetLocalPosition({0, -3, 0});
    auto& riderBody = rider.AddComponent<Rigidbody2D>();
    rider.AddComponent<CircleCollider2D>(0.2f);

    Steps(50);
    EXPECT_NEAR(parent.transform().Position().x, 1, 1e-3f);
    // The decal has no body, so it keeps its local offset (0, 2) and ends at (1, 2) once the
    // parent has moved 1 unit in one second.
    EXPECT_NEAR(decal.transform().Position().x, 1, 1e-3f);
    EXPECT_NEAR(decal.transform().Position().y, 2, 1e-3f);
    EXPECT_NEAR(riderBody.Position().x, 0, 1e-4f);
    EXPECT_NEAR(rider.transform().Position().x, 0, 1e-4f);
    // Staying at (0, -3) in the world while the parent moves to x = 1 means the rider's local
    // position must change to about (-1, -3).
    EXPECT_NEAR(rider.transform().Position().y, -3, 1e-4f);
}

TEST_F(PhysicsTest, MirroredObjectMirrorsItsColliderOffsetsAndScalesSizes) {
    GameObject& fighter = Object("fighter", {0, 0});
    fighter.transform().SetLocalScale({-2, 1, 1});
    auto& body = fighter.AddComponent<Rigidbody2D>();
    auto& fist = fighter.AddComponent<BoxCollider2D>(Vec2{1, 1});
    fist.SetOffset({1, 0});
    // Read without a step, so the bounds must already take the scale into account. The sign flips
    // the offset, but the size uses the absolute scale.
    const engine::Bounds2D b = fist.Bounds();
    EXPECT_NEAR(b.Center().x, -2, 1e-5f);  // offset 1 × scale -2
    EXPECT_NEAR(b.Size().x, 2, 1e-5f);     // size 1 × |-2|
    EXPECT_NEAR(b.Size().y, 1, 1e-5f);
    EXPECT_NEAR(body.CenterOfMass().x, -2, 1e-4f);  // the fixture sits there on the body
}

// Template components wake in creation order; a collider made before its rigidbody (on the
// same object or a child) must still end up on that rigidbody's body.
struct BuildOrder {
    const char* name;
    bool colliderFirst;
    bool colliderOnChild;
};
void PrintTo(const BuildOrder& c, std::ostream* os) { *os << c.name; }

class CompoundBodyTest : public PhysicsTest, public ::testing::WithParamInterface<BuildOrder> {};

// The same object is built in four ways and must come out identical: one body, one fixture on it
// and a mass of 1.
TEST_P(CompoundBodyTest, ColliderJoinsItsRigidbodyWhateverTheOrder) {
    const BuildOrder order = GetParam();
    engine::Template tmpl{"thing", [order](GameObject& root) {
                              GameObject* holder = &root;
                              if (order.colliderOnChild) {
                                  holder = &root.engine().CreateObject("arm", &root.transform());
                                  holder->transform().SetLocalPosition({2, 0, 0});
                              }
                              if (!order.colliderFirst) root.AddComponent<Rigidbody2D>();
                              holder->AddComponent<BoxCollider2D>(Vec2{1, 1});
                              // In this order the collider exists before there is a rigidbody for
                              // it to join, and it has to end up on that body all the same.
                              if (order.colliderFirst) root.AddComponent<Rigidbody2D>();
                          }};
    GameObject& thing = Eng().Instantiate(tmpl, {3, 4, 0});
    auto& rb = *thing.GetComponent<Rigidbody2D>();
    auto& collider = *thing.GetComponentInChildren<BoxCollider2D>();
    Steps(1);
    EXPECT_EQ(collider.AttachedRigidbody(), &rb);
    // Fatal on purpose, because the next check dereferences the fixture.
    ASSERT_NE(collider.Fixture(), nullptr);
    EXPECT_EQ(collider.Fixture()->GetBody(), rb.Body());
    // An exact count also shows that a collider made first leaves no extra body of its own behind.
    EXPECT_EQ(Physics().World().GetBodyCount(), 2);  // the ground anchor and this body
    // The object stands at x = 3 and the child at local x = 2, so a collider on the child puts the
    // centre of mass at 5.
    const float x = order.colliderOnChild ? 5.0f : 3.0f;
    EXPECT_NEAR(rb.CenterOfMass().x, x, 1e-4f);
    EXPECT_NEAR(rb.Mass(), 1, 1e-5f);  // 1 × 1 at density 1
}

INSTANTIATE_TEST_SUITE_P(Orders, CompoundBodyTest,
                         ::testing::Values(BuildOrder{"RigidbodyFirst", false, false},
                                           BuildOrder{"ColliderFirst", true, false},
                                           BuildOrder{"ChildColliderFirst", true, true},
                                           BuildOrder{"ChildColliderAfter", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace physics_test
