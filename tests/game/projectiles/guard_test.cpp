#include <gtest/gtest.h>

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/projectiles/dont_go_through_things_2d.h"
#include "support/engine_fixture.h"

namespace {

// A small box flown by code at 2 units per frame toward a wall 0.1 thick at x = 5.
float FlyAtThinWall(bool guarded) {
    testing_support::EngineFixture fx;
    engine::GameObject& wall = fx.engine.CreateObject("Wall");
    wall.transform().SetPosition({5, 0, 0});
    wall.AddComponent<engine::BoxCollider2D>(engine::Vec2{0.1f, 4});
    engine::GameObject& box = fx.engine.Instantiate(
        engine::Template{"Fast", [guarded](engine::GameObject& root) {
                             auto& rb = root.AddComponent<engine::Rigidbody2D>();
                             rb.SetGravityScale(0);
                             root.AddComponent<engine::BoxCollider2D>(engine::Vec2{0.3f, 0.3f});
                             if (guarded) root.AddComponent<game::DontGoThroughThings2D>();
                         }},
        {0, 0, 0});
    for (int i = 0; i < 8; ++i) {
        engine::Vec3 p = box.transform().Position();
        box.transform().SetPosition({p.x + 2, p.y, 0});
        fx.Frames(1, 0.02f);
    }
    return box.transform().Position().x;
}

}  // namespace

TEST(DontGoThroughThings2D, StopsAFastBodyAtAThinWall) {
    EXPECT_GT(FlyAtThinWall(false), 10.0f);  // without the guard it passes straight through
    EXPECT_LT(FlyAtThinWall(true), 5.0f);
}
