// The aim guide: dots only while attack is held, and an axe forecast that the thrown axe
// really follows.
#include <gtest/gtest.h>

#include "fight_arena.h"
#include "game/fighters/aim_dots.h"
#include "game/fighters/aim_guide.h"
#include "game/projectiles/bullet_paraball.h"
#include "game/projectiles/projectile_templates.h"

namespace {

using fight_test::FightArena;

// The one human fighter's dots that are showing.
int ShownDots(FightArena& arena) {
    const auto* dots = arena.engine.FindObjectOfType<game::AimDots>();  // active ones only
    return dots ? static_cast<int>(dots->Count()) : 0;
}

TEST(AimGuide, ShowsOnlyWhileAttackIsHeld) {
    FightArena arena;
    game::GameManager::IsReadyP1 = true;
    game::Player& player = arena.SpawnPlayer(game::EntityType::P1, {-3, 1, 0});
    arena.Settle();
    auto* guide = player.gameObject().GetComponent<game::AimGuide>();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(ShownDots(arena), 0);
    player.OnAttack();
    arena.Seconds(0.3f);
    EXPECT_TRUE(guide->Showing());
    EXPECT_GT(ShownDots(arena), 3);
    player.OnFinishAttack();
    arena.Step();
    EXPECT_FALSE(guide->Showing());
    EXPECT_EQ(ShownDots(arena), 0);
    // A fighter out of the round shows nothing, even mid wind-up.
    player.OnAttack();
    arena.Step(5);
    player.Finish();
    arena.Step();
    EXPECT_EQ(ShownDots(arena), 0);
}

TEST(AimGuide, StraightForecastRunsAlongTheAimAndStopsBelowTheRoof) {
    std::vector<engine::Vec2> line, down;
    game::AimGuide::Forecast({0, 1}, {1, 0}, false, 0, {0, -9.81f}, line);
    ASSERT_EQ(line.size(), static_cast<size_t>(game::AimGuide::kDots));
    for (size_t i = 1; i < line.size(); ++i) {
        EXPECT_FLOAT_EQ(line[i].y, 1.0f);
        EXPECT_GT(line[i].x, line[i - 1].x);
    }
    // Aimed down into the roof: the forecast ends where the shot could no longer matter.
    game::AimGuide::Forecast({0, 1}, {0, -1}, false, 0, {0, -9.81f}, down);
    EXPECT_LT(down.size(), line.size());
    for (engine::Vec2 p : down) EXPECT_GE(p.y, -1.5f);
}

TEST(AimGuide, ThrownAxeFollowsTheForecastArc) {
    FightArena arena;
    game::GameManager::IsReadyP1 = true;
    // High above the roof, so nothing stops the axe early.
    game::Player& player = arena.SpawnPlayer(game::EntityType::P1, {-3, 40, 0});
    game::Enemy& enemy = arena.SpawnEnemy(game::EntityType::P2, {30, 40, 0});
    (void)enemy;
    arena.Step();
    player.OnAttack();
    arena.Seconds(0.4f);
    game::Hands& hand = *player.Hand();
    const engine::Vec2 muzzle = hand.WeaponPos().xy();
    const engine::Vec2 aim = hand.Direction();
    const float speed = game::BulletParaball::Force * arena.engine.time().FixedDeltaTime() / game::kAxeMass;
    const engine::Vec2 gravity = arena.engine.physics().Gravity() * game::kAxeGravityScale;
    std::vector<engine::Vec2> arc;
    game::AimGuide::Forecast(muzzle, aim, true, speed, gravity, arc);
    ASSERT_GE(arc.size(), 8u);
    player.OnFinishAttack();
    auto* axe = arena.engine.FindObjectOfType<game::BulletParaball>();
    ASSERT_NE(axe, nullptr);
    // The forecast's dots lie 0.065 s apart: 0.52 s is the eighth.
    arena.Seconds(0.52f);
    const engine::Vec2 at = axe->transform().Position().xy();
    EXPECT_NEAR(at.x, arc[7].x, 0.25f);
    EXPECT_NEAR(at.y, arc[7].y, 0.25f);
}

}  // namespace
