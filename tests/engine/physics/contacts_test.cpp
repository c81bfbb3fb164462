#include <gtest/gtest.h>

#include <functional>

#include "physics_fixture.h"

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collision2D;
using engine::GameObject;
using engine::Rigidbody2D;
using engine::Vec2;

namespace physics_test {
namespace {

// ---------------------------------------------------------------- code-moved projectiles

enum class Mover { SetVelocity, MovePosition, TransformInUpdate };

// Flies its object to the right at a fixed speed the way game code would.
class Flyer : public engine::Component {
public:
    Flyer(Mover mover, float speed) : mover_(mover), speed_(speed) {}

protected:
    void FixedUpdate() override {
        auto* rb = gameObject().GetComponent<Rigidbody2D>();
        const float step = engine().time().FixedDeltaTime();
        if (mover_ == Mover::SetVelocity) rb->SetVelocity({speed_, 0});
        if (mover_ == Mover::MovePosition) rb->MovePosition(rb->Position() + Vec2{speed_ * step, 0});
    }
    void Update() override {
        if (mover_ != Mover::TransformInUpdate) return;
        engine::Vec3 p = transform().Position();
        p.x += speed_ * engine().time().DeltaTime();
        transform().SetPosition(p);
    }

private:
    Mover mover_;
    float speed_;
};

struct FlightCase {
    const char* name;
    Mover mover;
    bool targetIsTrigger;  // the static "Ground" trigger, or a plain static wall
};
void PrintTo(const FlightCase& c, std::ostream* os) { *os << c.name; }

class ProjectileTest : public PhysicsTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(ProjectileTest, CodeMovedBodyNoticesStaticTarget) {
    const FlightCase c = GetParam();
    GameObject& target = StaticBox("target", {3, 0}, {1, 4}, c.targetIsTrigger, "Ground");
    target.AddComponent<ContactRecorder>(notes);

    // A projectile as the game builds it: dynamic, no gravity, a trigger collider.
    GameObject& shot = Object("shot", {0, 0});
    auto& rb = shot.AddComponent<Rigidbody2D>();
    rb.SetGravityScale(0);
    shot.AddComponent<CircleCollider2D>(0.2f).SetTrigger(true);
    shot.AddComponent<Flyer>(c.mover, 5.0f);
    shot.AddComponent<ContactRecorder>(notes);

    Frames(120);  // two seconds: from x = 0 to x = 10, through the target at 2.5 .. 3.5
    ASSERT_GT(shot.transform().Position().x, 5);

    for (const char* side : {"shot", "target"}) {
        SCOPED_TRACE(side);
        const std::string other = std::string(side) == "shot" ? "target" : "shot";
        std::vector<Note> seen = LinesOf(side);
        ASSERT_GE(seen.size(), 3u);
        EXPECT_EQ(seen.front().line, std::string(side) + " TriggerEnter " + other);
        EXPECT_EQ(seen.back().line, std::string(side) + " TriggerExit " + other);
        EXPECT_EQ(Count(std::string(side) + " TriggerEnter " + other), 1);
        EXPECT_EQ(Count(std::string(side) + " TriggerExit " + other), 1);
        // A stay for every step from the one that began the overlap to the last before exit.
        const int first = seen.front().step, last = seen.back().step;
        std::vector<int> stays;
        for (const Note& n : seen)
            if (n.line.find("TriggerStay") != std::string::npos) stays.push_back(n.step);
        ASSERT_EQ(static_cast<int>(stays.size()), last - first);
        for (size_t i = 0; i < stays.size(); ++i) EXPECT_EQ(stays[i], first + static_cast<int>(i));
    }
    // About 1.4 units of overlap at 0.1 units per step.
    const int overlapSteps = LinesOf("shot").back().step - LinesOf("shot").front().step;
    EXPECT_GE(overlapSteps, 12);
    EXPECT_LE(overlapSteps, 16);
}

INSTANTIATE_TEST_SUITE_P(Flights, ProjectileTest,
                         ::testing::Values(FlightCase{"VelocityThroughGroundTrigger", Mover::SetVelocity, true},
                                           FlightCase{"VelocityThroughWall", Mover::SetVelocity, false},
                                           FlightCase{"MovePositionThroughGroundTrigger", Mover::MovePosition, true},
                                           FlightCase{"MovePositionThroughWall", Mover::MovePosition, false},
                                           FlightCase{"TransformThroughGroundTrigger", Mover::TransformInUpdate, true},
                                           FlightCase{"TransformThroughWall", Mover::TransformInUpdate, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, MovePositionLandsOnTheTargetAndRestoresTheVelocity) {
    Physics().SetGravity({0, 0});
    auto& rb = Object("lift", {0, 0}).AddComponent<Rigidbody2D>();
    rb.SetBodyType(engine::BodyType::Kinematic);
    rb.SetVelocity({0, 1});
    // A short move is flown; one longer than Box2D lets a body travel in a step is a jump.
    for (Vec2 target : {Vec2{0.3f, 0.4f}, Vec2{20, 30}}) {
        rb.MovePosition(target);
        Physics().Step(0.02f);
        EXPECT_NEAR(rb.Position().x, target.x, 1e-4f);
        EXPECT_NEAR(rb.Position().y, target.y, 1e-4f);
        EXPECT_EQ(rb.Velocity(), (Vec2{0, 1}));
        EXPECT_NEAR(rb.transform().Position().y, target.y, 1e-4f);
    }
}

// A kinematic wheel carrying a peg on its rim turns 60 degrees in one step past a ball on the
// rim: turned by MoveRotation the peg sweeps into the ball; set by its transform it jumps over.
TEST_F(PhysicsTest, MoveRotationSweepsThePegsOfAWheelWhereATeleportJumpsThem) {
    for (bool sweep : {true, false}) {
        SCOPED_TRACE(sweep ? "MoveRotation" : "transform");
        notes.clear();
        Physics().SetGravity({0, 0});
        GameObject& wheel = Object(sweep ? "wheelA" : "wheelB", {0, 0});
        auto& rb = wheel.AddComponent<Rigidbody2D>();
        rb.SetBodyType(engine::BodyType::Kinematic);
        GameObject& peg = fx_.engine.CreateObject("peg", &wheel.transform());
        peg.transform().SetLocalPosition({0, 2, 0});
        peg.AddComponent<CircleCollider2D>().SetRadius(0.1f);
        GameObject& ball = Object("ball", {-1.0f, 1.732f});
        ball.AddComponent<Rigidbody2D>();
        ball.AddComponent<CircleCollider2D>().SetRadius(0.1f);
        ball.AddComponent<ContactRecorder>(notes);
        Steps(1);
        if (sweep) {
            rb.SetAngularVelocity(10);  // restored after the step
            rb.MoveRotation(60);
        } else {
            wheel.transform().SetRotation(60);
        }
        Steps(1);
        EXPECT_NEAR(rb.Rotation(), 60, 1e-3f);
        EXPECT_EQ(Count("ball CollisionEnter peg"), sweep ? 1 : 0);
        if (sweep) {
            EXPECT_NEAR(rb.AngularVelocity(), 10, 1e-3f);
        }
        fx_.engine.Destroy(wheel);
        fx_.engine.Destroy(ball);
        fx_.engine.Frame(0);
    }
}

TEST_F(PhysicsTest, MoveRotationFarterThanAStepMayTurnIsAJumpToTheTarget) {
    auto& rb = Object("wheel", {0, 0}).AddComponent<Rigidbody2D>();
    rb.SetBodyType(engine::BodyType::Kinematic);
    for (float target : {30.0f, 400.0f, -1000.0f}) {
        rb.MoveRotation(target);
        Steps(1);
        EXPECT_NEAR(rb.Rotation(), target, 1e-2f) << target;
        EXPECT_NEAR(rb.transform().Rotation(), target, 1e-2f) << target;
        EXPECT_EQ(rb.AngularVelocity(), 0) << target;
    }
}

// ---------------------------------------------------------------- what a collision reports

TEST_F(PhysicsTest, CollisionTellsEachSideAboutTheOther) {
    GameObject& ground = StaticBox("ground", {0, 0}, {10, 1}, false, "Ground");
    auto& groundRec = ground.AddComponent<ContactRecorder>(notes);
    GameObject& box = DynamicBox("box", {0, 2}, {1, 1});
    auto& boxRec = box.AddComponent<ContactRecorder>(notes);
    auto* boxBody = box.GetComponent<Rigidbody2D>();
    Steps(60);
    ASSERT_EQ(Count("box CollisionEnter ground"), 1);
    ASSERT_EQ(Count("ground CollisionEnter box"), 1);

    const Collision2D& b = boxRec.lastEnter;
    EXPECT_TRUE(b.gameObject->CompareTag("Ground"));
    EXPECT_EQ(b.collider, ground.GetComponent<BoxCollider2D>());
    EXPECT_EQ(b.otherCollider, box.GetComponent<BoxCollider2D>());
    EXPECT_EQ(b.rigidbody, nullptr);  // the ground has no rigidbody
    EXPECT_EQ(b.otherRigidbody, boxBody);
    ASSERT_EQ(b.contactCount, 2);  // a flat face on a flat face
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(b.contacts[i].point.y, 0.5f, 0.02f);
        EXPECT_NEAR(b.contacts[i].normal.y, 1, 1e-4f);  // from the ground up into the box
    }
    EXPECT_LT(b.relativeVelocity.y, -1);  // it was falling onto the ground

    const Collision2D& g = groundRec.lastEnter;
    EXPECT_EQ(g.gameObject, &box);
    EXPECT_EQ(g.rigidbody, boxBody);
    EXPECT_NEAR(g.contacts[0].normal.y, -1, 1e-4f);
    EXPECT_NEAR(g.relativeVelocity.y, -b.relativeVelocity.y, 1e-4f);
    // Still resting on the ground: a stay every step while awake.
    EXPECT_GT(Count("box CollisionStay ground"), 5);
}

// ---------------------------------------------------------------- who is told

// A component with no contact hooks: the world learns that and stops telling it.
class Quiet : public engine::Component {};

// Stays nobody on either side takes are not even recorded; a component with the hook added
// later, to either side, must be told from its first step on.
TEST_F(PhysicsTest, StaysReachAComponentAddedAfterTheOthersWereFoundToLackTheHook) {
    for (bool trigger : {false, true}) {
        SCOPED_TRACE(trigger ? "trigger" : "solid");
        notes.clear();
        GameObject& ground = StaticBox(trigger ? "zone" : "ground", {0, 0}, {10, 1}, trigger);
        ground.AddComponent<Quiet>();
        GameObject& box = DynamicBox("box", {0, trigger ? 0.0f : 1.0f}, {1, 1});
        box.GetComponent<Rigidbody2D>()->SetSleepingAllowed(false);
        if (trigger) box.GetComponent<Rigidbody2D>()->SetGravityScale(0);
        box.AddComponent<Quiet>();
        Steps(30);  // resting on the ground (or inside the zone), stays every step

        const std::string stay = trigger ? " TriggerStay " : " CollisionStay ";
        const std::string boxLine = "box" + stay + ground.Name(), groundLine = ground.Name() + stay + "box";
        box.AddComponent<ContactRecorder>(notes);
        Steps(5);
        EXPECT_EQ(Count(boxLine), 5);
        EXPECT_EQ(Count(groundLine), 0);
        ground.AddComponent<ContactRecorder>(notes);
        Steps(5);
        EXPECT_EQ(Count(boxLine), 10);
        EXPECT_EQ(Count(groundLine), 5);

        Eng().Destroy(box);
        Eng().Destroy(ground);
        Eng().Frame(0);
    }
}

// ---------------------------------------------------------------- destruction during dispatch

TEST_F(PhysicsTest, ObjectDestroyedInItsOwnEnterIsSafeAndTheOthersAreStillTold) {
    // A wide box lands flat on two floor pieces at once: two contacts begin in one step.
    StaticBox("left", {-1, 0}, {2, 1}).AddComponent<ContactRecorder>(notes);
    StaticBox("right", {1, 0}, {2, 1}).AddComponent<ContactRecorder>(notes);
    GameObject& box = DynamicBox("box", {0, 1.5f}, {3, 1});
    auto& killer = box.AddComponent<ContactRecorder>(notes);
    int destroyCalls = 0;
    killer.onCollisionEnter = [&](const Collision2D&) {
        ++destroyCalls;
        Eng().Destroy(box);
    };
    std::vector<Note> late;
    box.AddComponent<ContactRecorder>(late);  // after the destroying component

    Frames(60);
    EXPECT_EQ(destroyCalls, 1);
    EXPECT_EQ(Count("left CollisionEnter box"), 1);
    EXPECT_EQ(Count("right CollisionEnter box"), 1);
    EXPECT_TRUE(late.empty());  // destroyed by an earlier notification of the same dispatch
    // Nothing else about the box, on either side: no second enter, no stays (not even in
    // the step it was destroyed), and its contacts end silently with it.
    int aboutBox = 0;
    for (const Note& n : notes) aboutBox += n.line.find("box") != std::string::npos;
    EXPECT_EQ(aboutBox, 3);
    EXPECT_EQ(Eng().FindObject("box"), nullptr);
}

TEST_F(PhysicsTest, SentTriggerEnterReachesOnlyALiveReceiver) {
    // What a tunnelling guard does when its ray finds a trigger the body skipped over.
    GameObject& zone = StaticBox("zone", {0, 0}, {1, 1}, true);
    zone.AddComponent<ContactRecorder>(notes);
    GameObject& shot = StaticBox("shot", {5, 0}, {0.2f, 0.2f}, true);
    auto& zoneCollider = *zone.GetComponent<BoxCollider2D>();
    auto& shotCollider = *shot.GetComponent<BoxCollider2D>();
    Physics().SendTriggerEnter(zoneCollider, shotCollider);
    EXPECT_EQ(Count("zone TriggerEnter shot"), 1);
    Eng().Destroy(zone);  // marked: no hook may run on it any more
    Physics().SendTriggerEnter(zoneCollider, shotCollider);
    EXPECT_EQ(Count("zone TriggerEnter shot"), 1);
}

// ---------------------------------------------------------------- ignored pairs

TEST_F(PhysicsTest, IgnoredPairMakesNoContactAndUnignoringRestoresIt) {
    GameObject& ground = StaticBox("ground", {0, -1}, {10, 3});  // top at y = 0.5
    ground.AddComponent<ContactRecorder>(notes);
    GameObject& box = DynamicBox("box", {0, 1.2f}, {1, 1});
    auto& a = *box.GetComponent<BoxCollider2D>();
    auto& b = *ground.GetComponent<BoxCollider2D>();
    Steps(30);
    ASSERT_EQ(Count("ground CollisionEnter box"), 1);

    Physics().IgnoreCollision(a, b);
    EXPECT_TRUE(Physics().IsIgnoring(b, a));
    Steps(1);
    EXPECT_EQ(Count("ground CollisionExit box"), 1);  // the existing contact ends
    Steps(15);
    EXPECT_LT(box.transform().Position().y, 0.5f);  // falling through the ground
    EXPECT_EQ(Count("ground CollisionEnter box"), 1);

    Physics().IgnoreCollision(a, b, false);
    EXPECT_FALSE(Physics().IsIgnoring(a, b));
    Steps(2);  // Box2D finds the pair at the end of one step and touches it in the next
    EXPECT_EQ(Count("ground CollisionEnter box"), 2);
}

// A collider is refiltered in Box2D at most once between two steps (once is enough: its
// contacts are flagged, its pairs looked for at the next step): what a later ignoring or
// un-ignoring of the same colliders asks for must still happen.
TEST_F(PhysicsTest, IgnoringKeepsItsEffectWhenBothSidesWereRefilteredSinceTheLastStep) {
    struct Case {
        const char* name;
        // Given a trigger box "a" inside a static "zone", and a collider far from both.
        std::function<void(engine::Collider2D& a, engine::Collider2D& zone, engine::Collider2D& far)> run;
        int enters, exits;  // of the pair, as the zone is told
    };
    auto both = [this](engine::Collider2D& a, engine::Collider2D& zone, engine::Collider2D& far) {
        Physics().IgnoreCollision(a, far);
        Physics().IgnoreCollision(zone, far);
    };
    const Case cases[] = {
        {"ignored after both sides were, before a step",
         [&](auto& a, auto& zone, auto& far) {
             Steps(2);
             both(a, zone, far);
             Physics().IgnoreCollision(a, zone);
             Steps(2);
         },
         1, 1},
        {"ignored a step after both sides were",
         [&](auto& a, auto& zone, auto& far) {
             Steps(2);
             both(a, zone, far);
             Steps(1);
             Physics().IgnoreCollision(a, zone);
             Steps(2);
         },
         1, 1},
        {"un-ignored after both sides were, before a step",
         [&](auto& a, auto& zone, auto& far) {
             Physics().IgnoreCollision(a, zone);
             Steps(2);
             both(a, zone, far);
             Physics().IgnoreCollision(a, zone, false);
             Steps(2);
         },
         1, 0},
        {"ignored as made, then un-ignored",
         [&](auto& a, auto& zone, auto&) {
             Physics().IgnoreCollision(a, zone);
             Steps(3);
             Physics().IgnoreCollision(a, zone, false);
             Steps(2);
         },
         1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notes.clear();
        GameObject& zone = StaticBox("zone", {0, 0}, {2, 2});
        zone.AddComponent<ContactRecorder>(notes);
        GameObject& a = DynamicBox("a", {0, 0}, {0.5f, 0.5f});
        a.GetComponent<Rigidbody2D>()->SetGravityScale(0);
        a.GetComponent<BoxCollider2D>()->SetTrigger(true);
        GameObject& far = StaticBox("far", {50, 50}, {1, 1});
        c.run(*a.GetComponent<BoxCollider2D>(), *zone.GetComponent<BoxCollider2D>(),
              *far.GetComponent<BoxCollider2D>());
        EXPECT_EQ(Count("zone TriggerEnter a"), c.enters);
        EXPECT_EQ(Count("zone TriggerExit a"), c.exits);
        for (GameObject* o : {&zone, &a, &far}) Eng().Destroy(*o);
        Frames(1);
    }
}

TEST_F(PhysicsTest, IgnoredPairsOfOneColliderSurviveItsPartnersLeavingInAnyOrder) {
    // One collider ignoring many (a fighter and its live shots): partners leave from the
    // middle and the ends, by un-ignoring and by destruction, and the rest stay ignored.
    GameObject& hub = StaticBox("hub", {0, 0}, {1, 1});
    auto& h = *hub.GetComponent<BoxCollider2D>();
    std::vector<GameObject*> shots;
    for (int i = 0; i < 6; ++i) {
        shots.push_back(&DynamicBox("shot" + std::to_string(i), {float(i) * 3, 5}, {0.2f, 0.2f}));
        Physics().IgnoreCollision(*shots.back()->GetComponent<BoxCollider2D>(), h);
    }
    auto collider = [&](int i) -> BoxCollider2D& { return *shots[i]->GetComponent<BoxCollider2D>(); };
    Physics().IgnoreCollision(h, collider(2), false);     // from the middle
    Physics().IgnoreCollision(collider(0), collider(5));  // a pair not with the hub
    const engine::ObjectHandle first = shots[0]->Handle();
    Eng().Destroy(*shots[0]);  // the first, with two pairs
    Eng().Destroy(*shots[5]);  // the last
    Frames(1);
    ASSERT_FALSE(Eng().IsAlive(first));
    // A pair is looked up on the side with fewer partners: give the shots more than the hub
    // has left, so that what is asked is the hub's own list.
    for (int f = 0; f < 4; ++f) {
        auto& filler =
            *StaticBox("filler" + std::to_string(f), {float(f) * 3, -20}, {1, 1}).GetComponent<BoxCollider2D>();
        for (int i : {1, 2, 3, 4}) Physics().IgnoreCollision(collider(i), filler);
    }
    for (int i : {1, 3, 4}) EXPECT_TRUE(Physics().IsIgnoring(h, collider(i))) << i;
    EXPECT_FALSE(Physics().IsIgnoring(h, collider(2)));
}

}  // namespace
}  // namespace physics_test
