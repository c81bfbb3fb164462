#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "physics_fixture.h"

using engine::RaycastHit2D;
using engine::Vec2;

namespace physics_test {
namespace {

// Reads where its body touched while a trigger contact is being told.
class ContactProbe : public engine::Component {
public:
    std::vector<Vec2> touchedAt;

protected:
    void OnTriggerEnter2D(engine::Collider2D&) override {
        touchedAt.push_back(gameObject().GetComponent<engine::Rigidbody2D>()->ContactPosition());
    }
};

// A trigger box 0.2 wide on `flyer`, watched by `watch` and flown at 20 units/s along x.
engine::BoxCollider2D& WatchedFlyer(engine::GameObject& flyer, engine::ColliderWatch& watch) {
    auto& rb = flyer.AddComponent<engine::Rigidbody2D>();
    rb.SetGravityScale(0);
    auto& box = flyer.AddComponent<engine::BoxCollider2D>(Vec2{0.2f, 0.2f});
    box.SetTrigger(true);
    box.Watch(&watch);
    rb.SetVelocity({20, 0});
    return box;
}

// A trigger box 0.2 wide flown at 20 units/s along x (0.4 a step) from x = 0, past thin walls
// it cannot stop at: an ignored one at 0.15, one whose mask leaves the flyer out at 0.2, a
// solid one at 0.25, a trigger at 0.35. All lie between where the box was and where it is.
class FlownBodyTest : public PhysicsTest {
protected:
    void SetUp() override {
        flyer = &Object("flyer", {0, 0});
        auto& rb = flyer->AddComponent<engine::Rigidbody2D>();
        rb.SetGravityScale(0);
        auto& box = flyer->AddComponent<engine::BoxCollider2D>(Vec2{0.2f, 0.2f});
        box.SetTrigger(true);
        box.SetCategoryBits(0x0002);
        collider = &box;
        box.Watch(&watch);
        Physics().IgnoreCollision(box, Wall("ignored", 0.15f));
        Wall("masked", 0.2f).SetMaskBits(0x0001);
        Wall("solid", 0.25f);
        Wall("zone", 0.35f).SetTrigger(true);
        rb.SetVelocity({20, 0});
        Steps(1);
    }
    engine::Collider2D& Wall(const std::string& name, float x) {
        return *StaticBox(name, {x, 0}, {0.02f, 2}).GetComponent<engine::Collider2D>();
    }
    static std::string NameOf(const std::optional<RaycastHit2D>& hit) {
        return hit ? hit->collider->gameObject().Name() : "nothing";
    }

    engine::GameObject* flyer = nullptr;
    engine::Collider2D* collider = nullptr;
    engine::ColliderWatch watch;
};

TEST_F(FlownBodyTest, RaycastFromSeesOnlyWhatTheColliderCanTouchAlongItsStepOrNot) {
    ASSERT_NEAR(flyer->transform().Position().x, 0.4f, 1e-5f);
    struct Case {
        const char* name;
        Vec2 origin;
        float distance;
        bool triggers;
        const char* hit;
        float pointX;
    };
    // Along the last step the answer comes from the flyer's pairs; from farther back it comes
    // from the whole world: the same colliders are seen either way.
    const Case cases[] = {
        {"AlongTheStep", {0, 0}, 0.4f, false, "solid", 0.24f},
        {"FromBehindTheStep", {-3, 0}, 3.4f, false, "solid", 0.24f},
        {"AlongTheStepWithTriggers", {0.3f, 0}, 0.1f, true, "zone", 0.34f},
        {"BeyondTheStep", {0.3f, 0}, 2, true, "zone", 0.34f},
        {"OnlyIgnoredAndMasked", {0, 0}, 0.22f, true, "nothing", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hit = Physics().RaycastFrom(*collider, c.origin, {1, 0}, c.distance, 0xFFFF, c.triggers);
        EXPECT_EQ(NameOf(hit), c.hit);
        if (hit) {
            EXPECT_NEAR(hit->point.x, c.pointX, 1e-4f);
        }
        // The same ray given as a movement.
        const auto along = Physics().RaycastAlong(watch, c.origin, {c.distance, 0}, 0xFFFF, c.triggers);
        EXPECT_EQ(NameOf(along), c.hit);
        if (hit && along) {
            EXPECT_EQ(along->point.x, hit->point.x);
        }
    }
    // A plain ray stops at the first wall, whoever may touch it.
    EXPECT_EQ(NameOf(Physics().Raycast({0, 0}, {1, 0}, 0.4f)), "ignored");
}

// A flyer in open air has no pairs: along its step nothing can be hit, but a ray that leaves
// its box (a body put somewhere by code, a longer ray) must still find what lies beyond.
TEST_F(PhysicsTest, RaycastAlongAFlyerWithoutPairsStillSeesPastItsBox) {
    engine::ColliderWatch watch;
    engine::BoxCollider2D& box = WatchedFlyer(Object("flyer", {0, 0}), watch);
    auto& rb = *box.gameObject().GetComponent<engine::Rigidbody2D>();
    StaticBox("ahead", {3, 0}, {0.02f, 2});
    StaticBox("behind", {-2, 0}, {0.02f, 2});
    Steps(1);
    ASSERT_EQ(rb.Body()->GetContactList(), nullptr);
    struct Case {
        const char* name;
        Vec2 origin, movement;
        const char* hit;
    };
    const Case cases[] = {
        {"along the step", {0, 0}, {0.4f, 0}, "nothing"},
        {"along the step, backwards", {0.4f, 0}, {-0.4f, 0}, "nothing"},
        {"no movement", {0.2f, 0}, {0, 0}, "nothing"},
        {"on past the box", {0, 0}, {3.2f, 0}, "ahead"},
        {"from far behind", {-3, 0}, {3.4f, 0}, "behind"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto along = Physics().RaycastAlong(watch, c.origin, c.movement, 0xFFFF, true);
        EXPECT_EQ(along ? along->collider->gameObject().Name() : "nothing", c.hit);
    }
    box.Watch(nullptr);
}

// What the watch keeps of a flyer in open air (no pairs, its swept box) must follow what
// happens to the collider, or a ray along its step would answer from an old picture.
TEST_F(PhysicsTest, RaycastAlongFollowsWhatHappensToTheWatchedCollider) {
    struct Case {
        const char* name;
        float wallX;  // a thin wall made after the first step
        std::function<void(engine::GameObject& flyer)> then;
        Vec2 origin, movement;
    };
    const Case cases[] = {
        // Box2D pairs them in the next step: the ray along it must look at the wall.
        {"a wall comes into its way", 0.6f, [this](engine::GameObject&) { Steps(1); }, {0.4f, 0}, {0.4f, 0}},
        // With no step since, the wall is no pair yet; but a disabled body has no box to
        // answer from, nor a disabled or rebuilt collider its old one, so the world is asked.
        {"its body is disabled",
         0.3f,
         [](engine::GameObject& flyer) { flyer.GetComponent<engine::Rigidbody2D>()->SetEnabled(false); },
         {0, 0},
         {0.4f, 0}},
        // Its fixture's memory is taken by the next one made: a box over the whole ray here.
        {"its collider is disabled",
         0.3f,
         [this](engine::GameObject& flyer) {
             flyer.GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
             StaticBox("cover", {0.2f, 0}, {2, 2}, true);
         },
         {0, 0},
         {0.4f, 0}},
        {"its collider is rebuilt",
         0.3f,
         [](engine::GameObject& flyer) {
             flyer.GetComponent<engine::BoxCollider2D>()->SetOffset({0, 0.01f});
         },
         {0, 0},
         {0.4f, 0}},
        // The watch is left with no collider, and casts a plain ray.
        {"it is destroyed",
         0.3f,
         [this](engine::GameObject& flyer) {
             Eng().Destroy(flyer);
             Frames(1);
         },
         {0, 0},
         {0.4f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject& flyer = Object("flyer", {0, 0});
        engine::ColliderWatch watch;
        engine::BoxCollider2D& box = WatchedFlyer(flyer, watch);
        Steps(1);
        // As a guard asks at every step: in open air nothing can be hit, and the watch learns it.
        ASSERT_FALSE(Physics().RaycastAlong(watch, {0, 0}, {0.4f, 0}, 0xFFFF, true));
        engine::GameObject& wall = StaticBox("wall", {c.wallX, 0}, {0.02f, 2});
        const engine::ObjectHandle flyerHandle = flyer.Handle();  // `then` may end the flyer
        c.then(flyer);
        const bool destroyed = !Eng().IsAlive(flyerHandle);
        EXPECT_EQ(watch.Collider() == nullptr, destroyed);
        const auto along = Physics().RaycastAlong(watch, c.origin, c.movement, 0xFFFF, true);
        EXPECT_EQ(along ? along->collider->gameObject().Name() : "nothing", "wall");
        if (!destroyed) {
            box.Watch(nullptr);
            Eng().Destroy(flyer);
        }
        Eng().Destroy(wall);
        if (engine::GameObject* cover = Eng().FindObject("cover")) Eng().Destroy(*cover);
        Frames(1);
    }
    // One that never woke (built inactive) is not told OnDestroy, and still leaves its watch.
    engine::GameObject& asleep = Object("asleep", {0, 0});
    asleep.SetActive(false);
    engine::ColliderWatch watch;
    asleep.AddComponent<engine::BoxCollider2D>(Vec2{1, 1}).Watch(&watch);
    Eng().Destroy(asleep);
    Frames(1);
    EXPECT_EQ(watch.Collider(), nullptr);
}

TEST_F(FlownBodyTest, ContactsAreToldWhereTheBodyStoodWhenTheyWereFound) {
    auto& probe = flyer->AddComponent<ContactProbe>();
    auto* rb = flyer->GetComponent<engine::Rigidbody2D>();
    rb->SetVelocity({-5, 0});  // back over the walls, 0.1 a step
    // Each contact is found as a step begins and told once the flyer has moved on.
    std::vector<float> before, after;
    float x = 0;
    for (int i = 0; i < 6; ++i) {
        const size_t told = probe.touchedAt.size();
        x = flyer->transform().Position().x;
        Steps(1);
        for (size_t k = told; k < probe.touchedAt.size(); ++k) {
            before.push_back(x);
            after.push_back(probe.touchedAt[k].x);
        }
    }
    ASSERT_GE(after.size(), 2u);  // the zone and the solid wall
    EXPECT_EQ(after, before);
    // Outside the notifications it is simply where the object is.
    EXPECT_EQ(rb->ContactPosition().x, flyer->transform().Position().x);
    EXPECT_NE(rb->ContactPosition().x, x);
}

TEST_F(PhysicsTest, BodiesKeepTheirPlacesWhileManyOthersComeAndGo) {
    // Far more bodies go than stay, so the body list is swept while survivors keep falling
    // and a body made afterwards still follows its object.
    std::vector<engine::GameObject*> all;
    for (int i = 0; i < 200; ++i) all.push_back(&DynamicBox(std::to_string(i), {i * 2.0f, 10}, {0.5f, 0.5f}));
    Frames(1);
    for (int i = 0; i < 200; ++i)
        if (i % 10 != 0) Eng().Destroy(*all[i]);
    Frames(1);
    engine::GameObject& late = DynamicBox("late", {-5, 10}, {0.5f, 0.5f});
    Frames(1);
    late.transform().SetPosition({-5, 20, 0});
    Frames(30);
    EXPECT_LT(late.transform().Position().y, 20.0f);
    EXPECT_GT(late.transform().Position().y, 15.0f);
    for (int i = 0; i < 200; i += 10) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(all[i]->transform().Position().x, i * 2.0f, 1e-4f);
        EXPECT_LT(all[i]->transform().Position().y, 9.0f);
    }
}

}  // namespace
}  // namespace physics_test
