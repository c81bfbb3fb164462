#include <gtest/gtest.h>

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/projectiles/dont_go_through_things_2d.h"
#include "support/engine_fixture.h"

namespace {

// Counts the trigger contacts its object is told about.
class Touches : public engine::Component {
public:
    int count = 0;

protected:
    void OnTriggerEnter2D(engine::Collider2D&) override { ++count; }
};

struct Flight {
    float endX;
    int wallTouches;
};

// A 0.3 box going 2 units a step toward a wall 0.1 thick at x = 5, either moved by code or
// flown on its velocity as shots are (then a trigger, which Box2D's own sweeps pass by).
Flight FlyAtThinWall(bool guarded, bool flown) {
    testing_support::EngineFixture fx;
    engine::GameObject& wall = fx.engine.CreateObject("Wall");
    wall.transform().SetPosition({5, 0, 0});
    wall.AddComponent<engine::BoxCollider2D>(engine::Vec2{0.1f, 4});
    auto& touches = wall.AddComponent<Touches>();
    engine::GameObject& box = fx.engine.Instantiate(
        engine::Template{"Fast",
                         [guarded, flown](engine::GameObject& root) {
                             auto& rb = root.AddComponent<engine::Rigidbody2D>();
                             rb.SetGravityScale(0);
                             root.AddComponent<engine::BoxCollider2D>(engine::Vec2{0.3f, 0.3f}).SetTrigger(flown);
                             if (guarded) root.AddComponent<game::DontGoThroughThings2D>();
                         }},
        {0, 0, 0});
    if (flown) box.GetComponent<engine::Rigidbody2D>()->SetVelocity({100, 0});
    for (int i = 0; i < 8; ++i) {
        if (!flown) {
            engine::Vec3 p = box.transform().Position();
            box.transform().SetPosition({p.x + 2, p.y, 0});
        }
        fx.Frames(1, 0.02f);
    }
    return {box.transform().Position().x, touches.count};
}

}  // namespace

TEST(DontGoThroughThings2D, StopsAFastBodyAtAThinWall) {
    // Moved by code, it is put back in front of the wall.
    EXPECT_GT(FlyAtThinWall(false, false).endX, 10.0f);  // without the guard it passes straight through
    EXPECT_LT(FlyAtThinWall(true, false).endX, 5.0f);
    // Flown, its trigger is held where it meets the wall, so the wall is told about it.
    EXPECT_EQ(FlyAtThinWall(false, true).wallTouches, 0);
    EXPECT_GE(FlyAtThinWall(true, true).wallTouches, 1);
}
