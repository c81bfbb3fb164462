// The arena of a gameplay scene: the ground, the fighters for each mode, the obstacles, the
// clouds and the walls.
#include <gtest/gtest.h>

#include "engine/physics/physics_world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_image.h"
#include "game/catalogue/game_content.h"
#include "game/catalogue/prefabs_factory.h"
#include "game/match/arena_layout.h"
#include "game/match/cloud_deco.h"
#include "game/match/elevator.h"
#include "game/match/main_game.h"
#include "game/match/obstacle_manager.h"
#include "game/persistence/user_data_helper.h"
#include "game/shop/competitor_config.h"
#include "match_fixture.h"
#include "support/engine_fixture.h"

namespace {

using game::GameMode;
using game::ObstacleType;
using match_test::MatchFixture;

TEST(Arena, GroundRegistersItsBoundsAndADressedCollider) {
    MatchFixture fx;
    fx.StartMatch(GameMode::P1);
    game::Background& ground = fx.Ground();
    EXPECT_TRUE(ground.gameObject().CompareTag("Ground"));
    // The roof is 12 units wide at x = 0: the bounds lie a unit beyond its edges.
    EXPECT_FLOAT_EQ(ground.Right(), 7.0f);
    EXPECT_FLOAT_EQ(ground.Left(), -7.0f);
    ASSERT_NE(ground.Collider(), nullptr);
    EXPECT_TRUE(ground.Collider()->Enabled());
    EXPECT_FLOAT_EQ(ground.Collider()->Size().x, 12.0f);
    // Dressing again leaves one live collider.
    engine::BoxCollider2D* first = ground.Collider();
    ground.SetGround(game::MapType::MapHard);
    EXPECT_FALSE(first->Enabled());
    EXPECT_TRUE(ground.Collider()->Enabled());
    EXPECT_EQ(ground.Sprite()->GetSprite().name, ground.GroundSprite());
}

TEST(Arena, FightersForEachMode) {
    struct Case {
        GameMode mode;
        bool redIsComputer;
    } cases[] = {{GameMode::P1, true}, {GameMode::Career, true}, {GameMode::P2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        MatchFixture fx;
        // A career match fights the rung the saved progress is on, whoever was previewed last.
        const game::EntityData* rival = game::AuthoredPrefabs().GetData(game::LadderCompetitor(3));
        game::GameManager::EnemyCarrerData = game::AuthoredPrefabs().GetData(game::EntityType::P9);
        game::UserDataHelper::UserData().StageData().SetComprtitorID(3);
        fx.StartMatch(c.mode);
        ASSERT_NE(fx.Blue(), nullptr);
        ASSERT_NE(fx.Red(), nullptr);
        EXPECT_EQ(fx.Blue()->Playertypes(), game::PlayerType::Player1);
        EXPECT_LT(fx.Blue()->transform().Position().x, 0);
        EXPECT_GT(fx.Red()->transform().Position().x, 0);
        EXPECT_EQ(fx.Red()->gameObject().GetComponent<game::Enemy>() != nullptr, c.redIsComputer);
        if (!c.redIsComputer) {
            // The second human is mirrored to face the first.
            EXPECT_FLOAT_EQ(fx.Red()->transform().LocalScale().x, -1);
            EXPECT_EQ(fx.Red()->gameObject().GetComponent<game::Player>()->Playertypes(), game::PlayerType::Player2);
        }
        if (c.mode == GameMode::Career) {
            // The red bar shows the ladder's competitor.
            engine::GameObject* avatar =
                ui_scenario::Child(fx.Named("MatchCanvas").transform(), {"HpRed", "Badge", "Avatar"});
            ASSERT_NE(avatar, nullptr);
            const auto& sprite = avatar->GetComponent<engine::UiImage>()->GetSprite();
            ASSERT_TRUE(sprite);
            EXPECT_EQ(sprite->name, rival->Avatar);
        }
    }
}

// Reloads the round until the roll gives the obstacle; false when it never did.
bool RollUntil(MatchFixture& fx, ObstacleType wanted) {
    for (int i = 0; i < 300; ++i) {
        if (game::ObstacleManager::ObstacleType() == wanted) return true;
        fx.engine.LoadScene("GamePlay");
        fx.Frames(2);
    }
    return false;
}

TEST(Arena, BallDropsFromFiveUnitsAboveTheGround) {
    MatchFixture fx;
    fx.StartMatch(GameMode::P1);
    game::GameManager::IsReadyP1 = true;  // later rounds: no waiting on the ready screen
    ASSERT_TRUE(RollUntil(fx, ObstacleType::Ball));
    engine::GameObject* ball = fx.engine.FindWithTag("Ball");
    ASSERT_NE(ball, nullptr);
    const engine::Vec3 ground = fx.Ground().transform().Position();
    // One frame of falling at most since it was made.
    EXPECT_NEAR(ball->transform().Position().x, ground.x, 1e-4);
    EXPECT_NEAR(ball->transform().Position().y, ground.y + 5, 0.02);
    EXPECT_EQ(fx.engine.FindObjectOfType<game::Elevator>(), nullptr);
}

// A shot of the blue fighter's weapon, made at `from` flying along `direction`.
engine::ObjectHandle Fire(MatchFixture& fx, game::WeaponID weapon, engine::Vec3 from, engine::Vec2 direction) {
    game::Player& blue = *fx.Blue();
    blue.SetWeaponID(weapon);
    engine::GameObject* shot = game::PrefabsFactory::Instance()->GetBullet(blue, from, engine::Vec3(direction, 0));
    EXPECT_NE(shot, nullptr);
    return shot ? shot->Handle() : engine::ObjectHandle{};
}

TEST(Arena, AShotPushesTheBallOfABallRoundAndHurtsTheFighterBehindIt) {
    MatchFixture fx;
    fx.StartPlaying(GameMode::P2);  // two humans: nobody moves unless told
    ASSERT_TRUE(RollUntil(fx, ObstacleType::Ball));
    fx.Seconds(1.5f);  // the fighters stand, the ball has landed
    engine::GameObject* ball = fx.engine.FindWithTag("Ball");
    ASSERT_NE(ball, nullptr);
    game::Entity& red = *fx.Red();
    const engine::Bounds2D body = red.Collider2D()->Bounds();
    // The ball rests on the roof against the red fighter's front: pushed, it cannot roll away.
    const float radius = ball->GetComponent<engine::Collider2D>()->Bounds().Extents().x;
    ball->transform().SetPosition({body.min.x - radius - 0.05f, radius, 0});
    ball->GetComponent<engine::Rigidbody2D>()->SetVelocity({});
    const float y = (body.min.y + 2 * radius) / 2;  // through the ball's top and the body's bottom
    ASSERT_GT(2 * radius - body.min.y, 0.15f);
    const int hp = red.HpCmp().Count();
    Fire(fx, game::WeaponID::Weapon2, {fx.Blue()->transform().Position().x + 0.8f, y, 0}, {1, 0});
    fx.Seconds(0.6f);
    EXPECT_EQ(red.HpCmp().Count(), hp - fx.Blue()->Damage());
}

TEST(Arena, ShotsEndWithTheirImpactAtTheSideWalls) {
    struct Case {
        game::WeaponID weapon;
        float side;
        const char* impact;
    };
    const Case cases[] = {{game::WeaponID::Weapon2, 1, "ShotImpactBlue"},
                          {game::WeaponID::Weapon5, -1, "ShotImpactBlue"},
                          {game::WeaponID::Weapon4, 1, "CannonImpactBlue"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << game::ToString(c.weapon) << " towards " << c.side);
        MatchFixture fx;
        fx.StartPlaying(GameMode::P2);
        // High over the fighters, 4.5 units from the wall's face: half a second for a cannon ball.
        const engine::ObjectHandle shot = Fire(fx, c.weapon, {c.side * 6, 5, 0}, {c.side, 0});
        fx.Seconds(0.8f);
        EXPECT_FALSE(fx.engine.IsAlive(shot));
        const engine::GameObject* impact = fx.engine.FindObject(c.impact);
        ASSERT_NE(impact, nullptr);
        EXPECT_NEAR(impact->transform().Position().x * c.side, game::arena::kWallX - 0.3f, 0.3f);
    }
}

TEST(Arena, ElevatorSitsOnTheGroundAndItsDoorSinksThroughIt) {
    MatchFixture fx;
    fx.StartMatch(GameMode::P1);
    // Nobody ready: the fighters wait, so no knock-off slows the door's clock down.
    ASSERT_TRUE(RollUntil(fx, ObstacleType::Elevator));
    fx.Frames(1);  // the elevator's first frame
    game::Elevator* elevator = fx.engine.FindObjectOfType<game::Elevator>();
    ASSERT_NE(elevator, nullptr);
    EXPECT_EQ(elevator->transform().Position(), fx.Ground().transform().Position());
    engine::Transform& door = *elevator->Door();
    const float top = door.LocalPosition().y;
    EXPECT_TRUE(fx.engine.physics().IsIgnoring(*door.gameObject().GetComponent<engine::BoxCollider2D>(),
                                               *fx.Ground().Collider()));
    // Down to -Distance in 2 s, then back up.
    fx.Seconds(2.0f);
    EXPECT_NEAR(door.LocalPosition().y, -elevator->Distance(), 0.05);
    fx.Seconds(2.0f);
    EXPECT_NEAR(door.LocalPosition().y, top, 0.05);
}

TEST(Arena, AShotEndsWithItsImpactAtTheElevatorDoor) {
    MatchFixture fx;
    fx.StartPlaying(GameMode::P2);
    ASSERT_TRUE(RollUntil(fx, ObstacleType::Elevator));
    fx.Frames(1);
    game::Elevator* elevator = fx.engine.FindObjectOfType<game::Elevator>();
    ASSERT_NE(elevator, nullptr);
    const engine::Bounds2D box = elevator->Door()->gameObject().GetComponent<engine::BoxCollider2D>()->Bounds();
    const engine::ObjectHandle shot = Fire(fx, game::WeaponID::Weapon2, {box.min.x - 0.5f, box.Center().y, 0}, {1, 0});
    fx.Seconds(0.3f);
    EXPECT_FALSE(fx.engine.IsAlive(shot));
    const engine::GameObject* impact = fx.engine.FindObject("ShotImpactBlue");
    ASSERT_NE(impact, nullptr);
    EXPECT_NEAR(impact->transform().Position().x, box.min.x, 0.2f);
}

TEST(Arena, CloudsDriftOnGameTimeAndWrapInTheSameFrame) {
    testing_support::EngineFixture fx;
    engine::GameObject& o = fx.engine.CreateObject("Cloud");
    auto& cloud = o.AddComponent<game::CloudDeco>();
    cloud.Configure({-20, 4, 0}, {20, 9, 0}, 12);
    o.transform().SetPosition({0, 4, 0});
    fx.Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(o.transform().Position().x, 3);
    fx.engine.time().SetTimeScale(0);
    fx.Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(o.transform().Position().x, 3);
    fx.engine.time().SetTimeScale(1);
    o.transform().SetPosition({19.9f, 4, 0});
    fx.Frames(1, 0.05f);
    EXPECT_EQ(o.transform().Position(), (engine::Vec3{-20, 4, 0}));
}

TEST(Arena, WallsRaiseDustWhereTheyAreStruck) {
    MatchFixture fx;
    fx.StartPlaying(GameMode::P1);
    game::Entity& red = *fx.Red();
    MatchFixture::Place(red, {9, 3});
    red.Rigidbody()->SetVelocity({20, 0});
    bool dust = false;
    for (int i = 0; i < 30 && !dust; ++i) {
        fx.Frames(1);
        dust = fx.engine.FindObject("HitGroundDieEffect") != nullptr;
    }
    EXPECT_TRUE(dust);
}

}  // namespace
