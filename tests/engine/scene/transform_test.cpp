/*
 * Checks how a transform composes local position, angle and scale into a world pose through its
 * parents, and how world writes are turned back into local values. The tests build small
 * hierarchies in an EngineFixture, write through one accessor and read through another, so
 * composing and its inverse check each other. Later tests hold the one-pass SetPose2D against the
 * separate setters, move objects between parents and reorder siblings. The last two follow the
 * flag that WatchRotation raises. Angles are degrees about z, and each table case takes a fresh
 * fixture so that it sees no objects of another case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/engine_fixture.h"

using engine::Vec2;
using engine::Vec3;
using testing_support::EngineFixture;

namespace {

// A parent and a child given in local terms, with the world pose the child must then read. A
// rotation here is the z angle alone; the loop puts it into {0, 0, angle}.
struct PoseCase {
    const char* name;
    Vec3 parentPos;
    float parentRot;
    Vec3 parentScale;
    Vec3 childLocal;
    float childRot;
    Vec3 expectWorld;
    float expectRot;
};

}  // namespace

TEST(Transform, WorldPoseComposesDownTheHierarchy) {
    // In the mirrored case the child's x is 1 * -1 + 5 = 4, and the mirror reverses the sense of
    // turning, so a local 30 reads as -30 in the world. In the rotated case (1, 0) turned by 90
    // becomes (0, 1), and the two angles add up.
    const PoseCase cases[] = {
        {"plain offset", {1, 2, 0}, 0, {1, 1, 1}, {3, 0, 0}, 10, {4, 2, 0}, 10},
        {"rotated parent", {0, 0, 0}, 90, {1, 1, 1}, {1, 0, 0}, 0, {0, 1, 0}, 90},
        {"scaled parent", {0, 0, 0}, 0, {2, 3, 1}, {1, 1, 0}, 0, {2, 3, 0}, 0},
        {"mirrored parent", {5, 0, 0}, 0, {-1, 1, 1}, {1, 0, 0}, 30, {4, 0, 0}, -30},
        {"depth adds", {0, 0, 2}, 0, {1, 1, 1}, {0, 0, -1}, 0, {0, 0, 1}, 0},
    };
    for (const auto& c : cases) {
        EngineFixture f;
        auto& parent = f.engine.CreateObject("p");
        parent.transform().SetLocalPosition(c.parentPos);
        parent.transform().SetLocalEulerAngles({0, 0, c.parentRot});
        parent.transform().SetLocalScale(c.parentScale);
        auto& child = f.engine.CreateObject("c", &parent.transform());
        child.transform().SetLocalPosition(c.childLocal);
        child.transform().SetLocalEulerAngles({0, 0, c.childRot});

        Vec3 w = child.transform().Position();
        EXPECT_NEAR(w.x, c.expectWorld.x, 1e-4) << c.name;
        EXPECT_NEAR(w.y, c.expectWorld.y, 1e-4) << c.name;
        EXPECT_NEAR(w.z, c.expectWorld.z, 1e-4) << c.name;
        EXPECT_NEAR(child.transform().Rotation(), c.expectRot, 1e-3) << c.name;

        // Writing the world pose back must reproduce the same local values.
        Vec3 local = child.transform().LocalPosition();
        // The world angle is read and handed straight back, so under the mirrored parent a world
        // -30 has to be stored as the local 30 again.
        child.transform().SetPosition(w);
        child.transform().SetRotation(child.transform().Rotation());
        EXPECT_NEAR(child.transform().LocalPosition().x, local.x, 1e-4) << c.name;
        EXPECT_NEAR(child.transform().LocalPosition().y, local.y, 1e-4) << c.name;
        EXPECT_NEAR(child.transform().LocalEulerAngles().z, c.childRot, 1e-3) << c.name;
    }
}

// World values read once, then the parent changes: the second read must see the change (the
// cosine and sine kept per transform must not answer for an old angle).
TEST(Transform, ChildReadAgainFollowsEveryChangeOfItsParent) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing;
        // what they change comes in as arguments.
        void (*change)(engine::Transform& parent, engine::Transform& other, engine::Transform& child);
        Vec3 expectWorld;
        float expectRot;
    };
    // Before the change the parent is at the origin and the child reads (1, 0) at 10 degrees.
    // Keeping the local pose under the other parent, which is at (2, 3) turned by 45, gives 2 +
    // cos 45 = 2.7071 and 3 + sin 45 = 3.7071, with an angle of 45 + 10 = 55.
    const Case cases[] = {
        {"parent moved",
         [](auto& p, auto&, auto&) {
             p.SetPosition({5, 1, 0});
         },
         {6, 1, 0},
         10},
        {"parent turned", [](auto& p, auto&, auto&) { p.SetRotation(90); }, {0, 1, 0}, 100},
        {"parent mirrored",
         [](auto& p, auto&, auto&) {
             p.SetLocalScale({-1, 1, 1});
         },
         {-1, 0, 0},
         -10},
        {"reparented, world kept", [](auto&, auto& o, auto& c) { c.SetParent(&o); }, {1, 0, 0}, 10},
        {"reparented, local kept",
         [](auto&, auto& o, auto& c) { c.SetParent(&o, false); },
         {2.7071068f, 3.7071068f, 0},
         55},
    };
    for (const auto& c : cases) {
        EngineFixture f;
        auto& parent = f.engine.CreateObject("p");
        auto& other = f.engine.CreateObject("o");
        other.transform().SetPosition({2, 3, 0});
        other.transform().SetRotation(45);
        auto& child = f.engine.CreateObject("c", &parent.transform());
        child.transform().SetLocalPosition({1, 0, 0});
        child.transform().SetLocalEulerAngles({0, 0, 10});
        // These reads are part of the setup, not just a check: they make the child work out its
        // world pose once for the old parent, so that a stale kept value would show up after the
        // change.
        ASSERT_NEAR(child.transform().Position().x, 1, 1e-5) << c.name;
        ASSERT_NEAR(child.transform().Rotation(), 10, 1e-5) << c.name;

        c.change(parent.transform(), other.transform(), child.transform());
        const Vec3 w = child.transform().Position();
        EXPECT_NEAR(w.x, c.expectWorld.x, 1e-4) << c.name;
        EXPECT_NEAR(w.y, c.expectWorld.y, 1e-4) << c.name;
        EXPECT_NEAR(child.transform().Rotation(), c.expectRot, 1e-3) << c.name;
        // Right follows the world angle and is not flipped by a negative scale: the mirrored case
        // expects cos(-10), about 0.985, not its negative.
        EXPECT_NEAR(child.transform().Right().x, std::cos(c.expectRot * engine::kDegToRad), 1e-4) << c.name;
    }
}

// Physics writes a body's pose in one pass; a later read must find exactly (to the bit) what
// SetPosition and SetRotation would have left, or the next step would take the difference
// for a move by code and teleport the body.
TEST(Transform, PoseSetInOnePassIsWhatSeparateSetsLeaveToTheBit) {
    struct Level {
        Vec3 position;
        float rotation;
        Vec3 scale;
    };
    struct Case {
        const char* name;
        std::vector<Level> parents;  // outermost first
    };
    const Case cases[] = {
        {"root", {}},
        {"under a turned, shifted parent", {{{1.3f, -2.1f, 0.7f}, 33.3f, {1, 1, 1}}}},
        {"under a mirrored, scaled parent", {{{-4, 0.2f, 0}, -71, {-1.5f, 0.8f, 1}}}},
        {"two levels, depths add",
         {{{0.1f, 0.2f, 1.9f}, 12, {1, -1, 1}}, {{0.35f, -0.6f, -0.45f}, -98.6f, {0.7f, 1.3f, 1}}}},
    };
    const Vec2 target{3.14159f, -1.41421f};
    const float targetDegrees = 217.77f;
    for (const auto& c : cases) {
        EngineFixture f;
        // Builds one chain of objects from the outermost level inwards and returns the transform
        // of the innermost. With no levels the parent stays null and the child is a root. Both
        // calls use the same numbers, so the two chains differ in nothing but their names.
        auto build = [&](const char* name) {
            engine::Transform* parent = nullptr;
            for (const Level& l : c.parents) {
                auto& o = f.engine.CreateObject(name, parent);
                o.transform().SetLocalPosition(l.position);
                o.transform().SetLocalEulerAngles({0, 0, l.rotation});
                o.transform().SetLocalScale(l.scale);
                parent = &o.transform();
            }
            auto& child = f.engine.CreateObject(name, parent);
            child.transform().SetLocalPosition({0.25f, 0.5f, -0.3f});
            child.transform().SetLocalEulerAngles({0, 0, 5});
            return &child.transform();
        };
        // This reference is held while the second chain is being created, so a transform must keep
        // its address when more objects are added.
        engine::Transform& apart = *build("apart");
        engine::Transform& together = *build("together");

        // SetPosition takes a depth as well, so the present world z is passed back in. SetPose2D
        // is given none, yet both must end with the same local z.
        apart.SetPosition({target, apart.Position().z});
        apart.SetRotation(targetDegrees);
        // Copies, because SetPose2D is handed variables that are compared afterwards with what the
        // other chain reads back. They must then hold the pose as it survives the trip through
        // local values, rounding included, rather than the pose asked for.
        Vec2 position = target;
        float degrees = targetDegrees;
        together.SetPose2D(position, degrees);

        // Exact comparison is intended here. A tolerance would hide a difference in the last bit,
        // which is what this test looks for.
        EXPECT_EQ(together.LocalPosition().x, apart.LocalPosition().x) << c.name;
        EXPECT_EQ(together.LocalPosition().y, apart.LocalPosition().y) << c.name;
        EXPECT_EQ(together.LocalPosition().z, apart.LocalPosition().z) << c.name;
        EXPECT_EQ(together.LocalEulerAngles().z, apart.LocalEulerAngles().z) << c.name;
        EXPECT_EQ(position.x, apart.Position().x) << c.name;
        EXPECT_EQ(position.y, apart.Position().y) << c.name;
        EXPECT_EQ(degrees, apart.Rotation()) << c.name;
    }
}

TEST(Transform, UpAxisTurnsWithTheBodyAndEulerIsNormalised) {
    EngineFixture f;
    auto& body = f.engine.CreateObject("body");
    body.transform().SetLocalEulerAngles({0, 0, 90});
    // Up starts as (0, 1), and a quarter turn anticlockwise takes it to (-1, 0).
    Vec2 up = body.transform().Up();
    EXPECT_NEAR(up.x, -1, 1e-5);
    EXPECT_NEAR(up.y, 0, 1e-5);
    body.transform().SetLocalEulerAngles({0, 0, -10});
    // Euler angles are read back in a full turn counted upwards from 0, so -10 comes out as -10 +
    // 360 = 350.
    EXPECT_NEAR(body.transform().EulerAngles().z, 350, 1e-3);
}

TEST(Transform, ReparentingKeepsWorldPoseAndRefusesCycles) {
    EngineFixture f;
    auto& a = f.engine.CreateObject("a");
    a.transform().SetLocalPosition({10, 0, 0});
    a.transform().SetLocalEulerAngles({0, 0, 45});
    auto& b = f.engine.CreateObject("b");
    b.transform().SetLocalPosition({1, 1, 0});
    // Without a second argument the world pose is kept, so the local values must be recomputed
    // against a's position and its 45 degrees.
    b.transform().SetParent(&a.transform());
    EXPECT_NEAR(b.transform().Position().x, 1, 1e-4);
    EXPECT_NEAR(b.transform().Position().y, 1, 1e-4);
    EXPECT_NEAR(b.transform().Rotation(), 0, 1e-3);

    a.transform().SetParent(&b.transform());  // would be a cycle
    // The refused call leaves a as the root it was, with b still below it.
    EXPECT_EQ(a.transform().Parent(), nullptr);

    // Not keeping the world pose keeps the local one, which now hangs off the new parent.
    auto& c = f.engine.CreateObject("c");
    c.transform().SetLocalPosition({2, 0, 1});
    c.transform().SetLocalEulerAngles({0, 0, 30});
    c.transform().SetLocalScale({-1, 2, 1});
    c.transform().SetParent(&a.transform(), false);
    // The local values can be compared exactly, since this way of reparenting does not recompute
    // them.
    EXPECT_EQ(c.transform().LocalPosition(), (Vec3{2, 0, 1}));
    EXPECT_EQ(c.transform().LocalEulerAngles().z, 30);
    EXPECT_EQ(c.transform().LocalScale(), (Vec3{-1, 2, 1}));
    // The local offset of 2 along x is turned by a's 45 degrees and added to its x of 10, about
    // 11.414. The scale of -1 belongs to c itself, so it changes neither its own position nor its
    // angle, which is 45 + 30.
    EXPECT_NEAR(c.transform().Position().x, 10 + 2 * 0.70710678f, 1e-4);
    EXPECT_NEAR(c.transform().Rotation(), 75, 1e-3);
}

TEST(Transform, SiblingIndexReordersChildren) {
    EngineFixture f;
    auto& parent = f.engine.CreateObject("p");
    auto& a = f.engine.CreateObject("a", &parent.transform());
    auto& b = f.engine.CreateObject("b", &parent.transform());
    auto& c = f.engine.CreateObject("c", &parent.transform());
    // The order goes from a, b, c to c, a, b, which moves a to index 1.
    c.transform().SetAsFirstSibling();
    EXPECT_EQ(parent.transform().GetChild(0), &c.transform());
    EXPECT_EQ(a.transform().SiblingIndex(), 1);
    // Taking a out and putting it last leaves c, b, a, so b ends up in the middle.
    a.transform().SetSiblingIndex(99);  // clamped to the end
    EXPECT_EQ(parent.transform().GetChild(2), &a.transform());
    EXPECT_EQ(b.transform().SiblingIndex(), 1);
}

TEST(Transform, RotationWatcherIsToldOfEveryPossibleTurnAndOnlyThose) {
    struct Case {
        const char* name;
        // Writes to the watched transform; the second argument is a root turned by 30 degrees,
        // used by the cases that reparent.
        void (*write)(engine::Transform& t, engine::Transform& turnedParent);
        bool told;
    };
    const Case cases[] = {
        {"world rotation", [](engine::Transform& t, engine::Transform&) { t.SetRotation(40); }, true},
        {"local angles",
         [](engine::Transform& t, engine::Transform&) {
             t.SetLocalEulerAngles({0, 0, 40});
         },
         true},
        {"euler angles",
         [](engine::Transform& t, engine::Transform&) {
             t.SetEulerAngles({0, 0, 40});
         },
         true},
        {"under a turned parent, pose kept",
         [](engine::Transform& t, engine::Transform& parent) { t.SetParent(&parent, true); }, true},
        {"under a turned parent, local kept",
         [](engine::Transform& t, engine::Transform& parent) { t.SetParent(&parent, false); }, true},
        {"physics pose at another angle",
         [](engine::Transform& t, engine::Transform&) {
             Vec2 p{1, 2};
             float degrees = 41;
             t.SetPose2D(p, degrees);
         },
         true},
        // A body flown at a fixed angle is written back every step at the very same one.
        {"physics pose at the same angle",
         [](engine::Transform& t, engine::Transform&) {
             Vec2 p{1, 2};
             // The angle is read from the transform itself, so the value written equals the one it
             // holds and only the position differs.
             float degrees = t.Rotation();
             t.SetPose2D(p, degrees);
         },
         false},
        {"position",
         [](engine::Transform& t, engine::Transform&) {
             t.SetPosition({5, 6, 0});
         },
         false},
        {"local position",
         [](engine::Transform& t, engine::Transform&) {
             t.SetLocalPosition({5, 6, 0});
         },
         false},
        {"scale",
         [](engine::Transform& t, engine::Transform&) {
             t.SetLocalScale({2, 2, 1});
         },
         false},
    };
    for (const Case& c : cases) {
        EngineFixture f;
        engine::Transform& parent = f.engine.CreateObject("parent").transform();
        parent.SetRotation(30);
        engine::Transform& t = f.engine.CreateObject("watched").transform();
        // Set before the watch starts, so that the setup does not raise the flag. The reparenting
        // cases show that a possible turn is enough: keeping the pose leaves the world at 10
        // degrees but still has to tell.
        t.SetRotation(10);
        bool turned = false;
        t.WatchRotation(&turned);
        c.write(t, parent);
        EXPECT_EQ(turned, c.told) << c.name;
        // Ended, it is told nothing more.
        turned = false;
        // A null pointer ends the watch. Repeating the write then shows that the transform no
        // longer reaches the flag, which is a local of this loop.
        t.WatchRotation(nullptr);
        c.write(t, parent);
        EXPECT_FALSE(turned) << c.name;
    }
}

TEST(Transform, RotationWatcherUnderAParentIsToldOfEveryPhysicsPose) {
    // A parent's turn is not told, so under one a pose written by physics always tells.
    EngineFixture f;
    engine::Transform& parent = f.engine.CreateObject("parent").transform();
    parent.SetRotation(30);
    engine::Transform& t = f.engine.CreateObject("child", &parent).transform();
    t.SetLocalEulerAngles({0, 0, 5});
    bool turned = false;
    t.WatchRotation(&turned);
    // Position and angle are the ones the child already has, 30 + 5 = 35 degrees. For a root such
    // a write stays silent, as the table above shows, but here it must raise the flag.
    Vec2 p = t.Position().xy();
    float degrees = t.Rotation();
    t.SetPose2D(p, degrees);
    EXPECT_TRUE(turned);
}
