/*
 * Checks shots and thrown axes inside a FightArena, whose roof has its top at y = 0. The usual
 * path is to spawn fighters, let them settle, choose a weapon, have PrefabsFactory build the
 * projectile, then advance time and look at health, velocity and the effect objects in the scene.
 * Some tests call OnTrigger themselves to fix the place and moment of a hit. Projectiles can be
 * destroyed as time passes, so a handle is taken while one is alive and asked for liveness later.
 * Fifty steps make one second, which is behind many of the expected numbers.
 */
#include <gtest/gtest.h>

#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/catalogue/prefabs_factory.h"
#include "game/fighters/fight_arena.h"
#include "game/projectiles/ball_obsracle.h"
#include "game/projectiles/bullet.h"
#include "game/projectiles/bullet_paraball.h"
#include "game/projectiles/effect_templates.h"
#include "game/projectiles/projectile_templates.h"

using fight_test::FightArena;

namespace {

// A shot of the fighter's weapon, fired from `from` along `direction`.
game::Bullet* Fire(game::Entity& owner, engine::Vec3 from, engine::Vec2 direction) {
    const auto* factory = game::PrefabsFactory::Instance();
    engine::GameObject* shot = factory->GetBullet(owner, from, engine::Vec3(direction, 0));
    // Passes a null result from the factory on as null, so callers can assert on it before they
    // use the shot.
    return shot ? shot->GetComponent<game::Bullet>() : nullptr;
}

// The arena's ball, as the catalogue builds it for ball rounds.
engine::GameObject& SpawnBall(FightArena& arena, engine::Vec3 at) {
    return arena.engine.Instantiate(game::PrefabsFactory::Instance()->Ball, at);
}

int Impacts(FightArena& arena) {
    // Sums both colours of both impact kinds, so a zero rules out an impact whatever the weapon or
    // side.
    return arena.CountNamed("ShotImpactBlue") + arena.CountNamed("ShotImpactRed") +
           arena.CountNamed("CannonImpactBlue") + arena.CountNamed("CannonImpactRed");
}

}  // namespace

TEST(Bullets, AShotThatHitsNothingVanishesAfterTwoSecondsWithoutAnImpact) {
    for (game::WeaponID weapon : {game::WeaponID::Weapon2, game::WeaponID::Weapon4, game::WeaponID::Weapon5}) {
        SCOPED_TRACE(game::ToString(weapon));
        FightArena arena;
        game::GameManager::IsReadyP1 = true;
        game::Player& player = arena.SpawnPlayer(game::EntityType::P1, {0, 1, 0});
        arena.Settle();
        player.SetWeaponID(weapon);
        // Starts at y = 30 and flies straight up, away from the roof and the player, so that age
        // alone can end the shot.
        engine::GameObject* shot = game::PrefabsFactory::Instance()->GetBullet(player, {0, 30, 0}, {0, 1, 0});
        ASSERT_NE(shot, nullptr);
        const engine::ObjectHandle handle = shot->Handle();
        // The two waits bracket the two-second lifetime: still alive at 1.9 s, gone at 2.1 s.
        arena.Seconds(1.9f);
        EXPECT_TRUE(arena.engine.IsAlive(handle));
        arena.Seconds(0.2f);
        EXPECT_FALSE(arena.engine.IsAlive(handle));
        EXPECT_EQ(Impacts(arena), 0);
    }
}

TEST(Bullets, HittingTheGroundShowsOneImpact) {
    FightArena arena;
    game::GameManager::IsReadyP1 = true;
    game::Player& player = arena.SpawnPlayer(game::EntityType::P1, {-4, 1, 0});
    arena.Settle();
    player.SetWeaponID(game::WeaponID::Weapon2);
    // Falls 2 units at 15 units a second and so lands after about 0.13 s; x = 2 keeps it clear of
    // the player at x = -4.
    game::Bullet* shot = Fire(player, {2, 2, 0}, {0, -1});
    ASSERT_NE(shot, nullptr);
    const engine::ObjectHandle handle = shot->Handle();
    arena.Seconds(0.3f);
    EXPECT_FALSE(arena.engine.IsAlive(handle));
    EXPECT_EQ(arena.CountNamed("ShotImpactBlue"), 1);
    // Where the shot touched the roof (top at y = 0), not a step further into it.
    const engine::GameObject* impact = arena.engine.FindObject("ShotImpactBlue");
    ASSERT_NE(impact, nullptr);
    // One step at this speed covers 15 / 50 = 0.3 units, so the tolerance of 0.12 rejects an
    // impact placed a whole step too deep.
    EXPECT_NEAR(impact->transform().Position().y, 0.0f, 0.12f);
}

TEST(Bullets, FlightAndLifetimeRunOnScaledTime) {
    struct Case {
        float timeScale;
        float risenAfterOneSecond;
        bool aliveAfterThree;
    };
    // Normal speed, the slow motion of a fall, the pause.
    const Case cases[] = {{1.0f, 15.0f, false}, {0.3f, 4.5f, true}, {0.0f, 0.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeScale);
        FightArena arena;
        game::GameManager::IsReadyP1 = true;
        game::Player& shooter = arena.SpawnPlayer(game::EntityType::P1, {-4, 1, 0});
        arena.Settle();
        shooter.SetWeaponID(game::WeaponID::Weapon2);
        game::Manager::Instance().SetTimeGame(c.timeScale);
        game::Bullet* shot = Fire(shooter, {0, 30, 0}, {0, 1});
        const engine::ObjectHandle handle = shot->Handle();
        for (int i = 0; i < 50; ++i) arena.engine.Frame(fight_test::kStep);  // one real second
        // The shot may still be used through its pointer here: after one real second none of the
        // cases has reached the end of its lifetime.
        EXPECT_NEAR(shot->transform().Position().y - 30, c.risenAfterOneSecond, 0.05f);
        for (int i = 0; i < 100; ++i) arena.engine.Frame(fight_test::kStep);
        EXPECT_EQ(arena.engine.IsAlive(handle), c.aliveAfterThree);
        game::Manager::Instance().SetTimeGame(1);
    }
}

TEST(Bullets, ShotsPushAwayFromWhereTheyCameFromAndIgnoreTheirOwner) {
    struct Case {
        float shooterX;
        bool madeOnVictim;
        engine::Vec2 direction;
        int expectedSign;
    };
    // From the right flying left pushes left; from the left flying right pushes right; a shot
    // made on top of its victim has not moved in x and pushes right even when flying left.
    const Case cases[] = {{4, false, {-1, 0}, -1}, {-4, false, {1, 0}, 1}, {4, true, {-1, 0}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shooterX << (c.madeOnVictim ? " on the victim" : ""));
        FightArena arena;
        game::GameManager::IsReadyP1 = true;
        game::Player& shooter = arena.SpawnPlayer(game::EntityType::P1, {c.shooterX, 1, 0});
        game::Enemy& victim = arena.SpawnEnemy(game::EntityType::P2, {0, 1, 0});
        arena.Step();
        victim.SetUpdate(nullptr);  // a target that does not shoot back
        arena.Settle();
        shooter.SetWeaponID(game::WeaponID::Weapon2);
        const engine::Vec3 at = victim.transform().Position();
        const int hp = victim.HpCmp().Count();
        // Launched through the shooter's own body first: the owner is never hit.
        Fire(shooter, {c.madeOnVictim ? at.x : shooter.transform().Position().x, at.y, 0}, c.direction);
        // At 15 units a second the shot could cover 9 units in this time, more than the 4 between
        // the fighters.
        arena.Seconds(0.6f);
        EXPECT_EQ(victim.HpCmp().Count(), hp - shooter.Damage());
        EXPECT_EQ(shooter.HpCmp().Count(), shooter.HpCmp().Total());
        // Multiplying by the expected sign turns both directions into one test: a push to the left
        // has a negative velocity, and times -1 it is positive.
        EXPECT_GT(victim.Rigidbody()->Velocity().x * static_cast<float>(c.expectedSign), 0.0f);
    }
}

TEST(Bullets, ACannonHitPushesWithItsOwnForceAndAStraightHitWithTheVictims) {
    // Same victim, same hit position: the cannon's push is 200 whatever the victim's tuning.
    float pushes[2] = {};
    float forceDamage = 0;
    for (int cannon = 0; cannon < 2; ++cannon) {
        FightArena arena;
        game::GameManager::IsReadyP1 = true;
        // Both fighters hang 40 units up and 30 apart, so neither the ground nor the other body
        // disturbs the victim's sideways velocity during the few steps.
        game::Player& shooter = arena.SpawnPlayer(game::EntityType::P1, {-30, 40, 0});
        game::Enemy& victim = arena.SpawnEnemy(game::EntityType::P2, {0, 40, 0});
        arena.Step();
        shooter.SetWeaponID(cannon ? game::WeaponID::Weapon4 : game::WeaponID::Weapon2);
        // Taken just before the hit, so that the difference after one step is the push alone and
        // not any earlier movement.
        const float vx = victim.Rigidbody()->Velocity().x;
        game::Bullet* shot = Fire(shooter, victim.transform().Position() + engine::Vec3(-0.3f, 0, 0), {1, 0});
        // Reporting the hit by hand gives both weapons the same contact position, whatever their
        // speed or collider size.
        shot->OnTrigger(*victim.Collider2D());
        arena.Step();
        pushes[cannon] = victim.Rigidbody()->Velocity().x - vx;
        forceDamage = victim.Config().ForceDamage();  // the computer's own tuning
    }
    // The same victim is pushed for the same single step, so mass and time cancel and the ratio of
    // velocities equals the ratio of forces. A ForceDamage of 100, for example, would give 2.
    EXPECT_NEAR(pushes[1] / pushes[0], 200.0f / forceDamage, 0.01f);
}

TEST(Bullets, HandAndLegCarryNoFighterSoShotsFlyOn) {
    FightArena arena;
    game::GameManager::IsReadyP1 = true;
    game::Player& shooter = arena.SpawnPlayer(game::EntityType::P1, {-4, 1, 0});
    game::Enemy& victim = arena.SpawnEnemy(game::EntityType::P2, {3, 1, 0});
    arena.Settle();
    // Flies at y = 5, well over the standing victim, so the leg contact reported by hand below is
    // the one under test.
    game::Bullet* shot = Fire(shooter, {0, 5, 0}, {1, 0});
    shot->OnTrigger(*victim.LegCollider());
    // The step gives a destruction asked for during the trigger time to take effect before the
    // liveness check.
    arena.Step();
    EXPECT_TRUE(arena.engine.IsAlive(shot->Handle()));
    EXPECT_EQ(victim.HpCmp().Count(), victim.HpCmp().Total());
}

TEST(Bullets, AShotAtLegHeightPassesTheLegWithoutAHit) {
    // Rifle, cannon and laser shots, low across a standing fighter: only its body counts.
    for (game::WeaponID weapon : {game::WeaponID::Weapon2, game::WeaponID::Weapon4, game::WeaponID::Weapon5}) {
        SCOPED_TRACE(game::ToString(weapon));
        FightArena arena;
        game::GameManager::IsReadyP1 = game::GameManager::IsReadyP2 = true;
        game::Player& shooter = arena.SpawnPlayer(game::EntityType::P1, {-4, 1, 0});
        game::Player& victim = arena.SpawnPlayer(game::EntityType::P2, {2, 1, 0}, game::PlayerType::Player2);
        arena.Settle();
        shooter.SetWeaponID(weapon);
        const engine::Bounds2D leg = victim.LegCollider()->Bounds();
        const float bodyBottom = victim.Collider2D()->Bounds().min.y;
        // A precondition of the aim below: in a narrower gap a large shot would touch the body,
        // and the test would then say nothing about the leg.
        ASSERT_GT(bodyBottom - leg.min.y, 0.35f) << "no room under the body for a cannon ball";
        game::Bullet* shot = Fire(shooter, {-1.5f, (leg.min.y + bodyBottom) / 2, 0}, {1, 0});
        const engine::ObjectHandle handle = shot->Handle();
        arena.Seconds(0.6f);
        ASSERT_TRUE(arena.engine.IsAlive(handle));
        // Being more than a unit beyond the leg's far edge proves that the shot crossed it, not
        // merely that it is still on its way.
        EXPECT_GT(shot->transform().Position().x, leg.max.x + 1.0f);
        // Together with the 0.6 s above this makes 2.1 s, just past the two-second lifetime, so
        // the shot ends by age and leaves no impact.
        arena.Seconds(1.5f);  // out of its lifetime, far beyond
        EXPECT_FALSE(arena.engine.IsAlive(handle));
        EXPECT_EQ(victim.HpCmp().Count(), victim.HpCmp().Total());
        EXPECT_EQ(Impacts(arena), 0);
    }
}

TEST(Bullets, AStraightShotPushesTheBallAndFliesThrough) {
    FightArena arena;
    game::GameManager::IsReadyP1 = true;
    game::Player& shooter = arena.SpawnPlayer(game::EntityType::P1, {-5, 1, 0});
    arena.Settle();
    shooter.SetWeaponID(game::WeaponID::Weapon2);
    engine::GameObject& ball = SpawnBall(arena, {0, 0.4f, 0});
    // Lets the ball come to rest first, because the shot is aimed at its height and the velocity
    // checked at the end must come from the hit.
    arena.Seconds(0.5f);
    game::Bullet* shot = Fire(shooter, {-2, ball.transform().Position().y, 0}, {1, 0});
    const engine::ObjectHandle handle = shot->Handle();
    arena.Seconds(0.4f);
    EXPECT_TRUE(arena.engine.IsAlive(handle));
    // At its full speed all the way: the ball is not carrying it along.
    EXPECT_NEAR(shot->transform().Position().x, -2 + 15 * 0.4f, 0.05f);
    EXPECT_GT(ball.GetComponent<engine::Rigidbody2D>()->Velocity().x, 0.5f);
}

TEST(Bullets, BallPushIsSidewaysByTheSign) {
    FightArena arena;
    engine::GameObject& left = SpawnBall(arena, {-30, 40, 0});
    engine::GameObject& right = SpawnBall(arena, {30, 40, 0});
    arena.Step();
    left.GetComponent<game::BallObsracle>()->OnForce(-0.01f);
    // Zero counts as positive, and the size of the argument has no effect: -0.01 and 0 give pushes
    // of equal strength in opposite directions.
    right.GetComponent<game::BallObsracle>()->OnForce(0);
    arena.Step();
    const float l = left.GetComponent<engine::Rigidbody2D>()->Velocity().x;
    const float r = right.GetComponent<engine::Rigidbody2D>()->Velocity().x;
    EXPECT_LT(l, 0);
    EXPECT_NEAR(r, -l, 1e-4f);
    // One step of a constant force changes the velocity by force times step over mass, here with a
    // mass of 1.
    EXPECT_NEAR(r, game::BallObsracle::Force * fight_test::kStep / 1.0f, 0.05f);
}

TEST(Bullets, EffectsTakeTheColourOfTheSide) {
    struct Case {
        bool enemy;
        game::PlayerType side;
        const char* appear;
        const char* trail;
    };
    // The second case is a P1 entity on the Player2 side and expects red, so the colour follows
    // the side and not the entity type.
    const Case cases[] = {{false, game::PlayerType::Player1, "ShotAppearBlue", "ShotTrailBlue"},
                          {false, game::PlayerType::Player2, "ShotAppearRed", "ShotTrailRed"},
                          {true, game::PlayerType::Player2, "ShotAppearRed", "ShotTrailRed"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.appear);
        FightArena arena;
        game::GameManager::IsReadyP1 = true;
        // The cast gives both branches the common type Entity*; pointers to Enemy and Player would
        // not otherwise agree in the conditional.
        game::Entity* owner = c.enemy ? static_cast<game::Entity*>(&arena.SpawnEnemy(game::EntityType::P2))
                                      : &arena.SpawnPlayer(game::EntityType::P1, {-3, 1, 0}, c.side);
        arena.Step();
        owner->SetWeaponID(game::WeaponID::Weapon2);
        Fire(*owner, {0, 20, 0}, {0, 1});
        EXPECT_EQ(arena.CountNamed(c.appear), 1);
        EXPECT_EQ(arena.CountNamed(c.trail), 1);
        // The sum over both colours shows that the other side's effect was not spawned as well.
        EXPECT_EQ(arena.CountNamed("ShotAppearBlue") + arena.CountNamed("ShotAppearRed"), 1);
    }
}

TEST(Bullets, AnEffectMissingOneColourIsShownForNeither) {
    for (game::PlayerType side : {game::PlayerType::Player1, game::PlayerType::Player2}) {
        FightArena arena;
        game::GameManager::IsReadyP1 = true;
        game::Player& owner = arena.SpawnPlayer(game::EntityType::P1, {-3, 1, 0}, side);
        arena.Step();
        game::Bullet* shot = Fire(owner, {0, 20, 0}, {0, 1});
        ASSERT_NE(shot, nullptr);
        game::BulletEffects fx = shot->Effects();
        // Each effect loses a different colour, so over the two sides both situations occur:
        // Player1 still has its blue appear effect and Player2 its red impact, yet neither may be
        // shown.
        fx.appearRed = {};
        fx.impactBlue = {};
        // The first shot was needed for its effect set alone. Its own appear effect has to be gone
        // before the counts below, hence the 30 steps, 0.6 s, and the assertion.
        arena.engine.Destroy(shot->gameObject());
        arena.Step(30);
        ASSERT_EQ(arena.CountNamed("ShotAppearBlue") + arena.CountNamed("ShotAppearRed"), 0);

        engine::GameObject& bare = arena.engine.Instantiate(game::BulletTemplate(), {0, 3, 0});
        auto* bullet = bare.GetComponent<game::Bullet>();
        // Set before Construct launches the bullet, so the incomplete set is in use from the start
        // of the flight.
        bullet->SetEffects(fx);
        bullet->Construct(&owner, {0, -1}, {0, 3, 0}, nullptr);
        const engine::ObjectHandle handle = bare.Handle();
        arena.Seconds(0.3f);  // into the roof
        EXPECT_FALSE(arena.engine.IsAlive(handle));
        EXPECT_EQ(arena.CountNamed("ShotAppearBlue") + arena.CountNamed("ShotAppearRed"), 0);
        EXPECT_EQ(Impacts(arena), 0);
        EXPECT_EQ(arena.CountNamed(game::IsPlayer1(side) ? "ShotTrailBlue" : "ShotTrailRed"), 0);  // gone with it
    }
}

// A shot on course reads its rotation again only when told it may have turned: every way
// other code can turn it between frames is caught and turned back at the shot's own rate.
TEST(Bullets, AShotTurnedByOtherCodeTurnsBackToItsFlight) {
    struct Case {
        const char* name;
        bool underParent;
        // A plain function pointer is enough because the lambdas in the table capture nothing; the
        // transforms they act on arrive as arguments.
        void (*turn)(engine::Transform& shot, engine::Transform& parent);
    };
    const Case cases[] = {
        {"its rotation set", false, [](engine::Transform& shot, engine::Transform&) { shot.SetRotation(150); }},
        {"its angles set", false,
         [](engine::Transform& shot, engine::Transform&) {
             shot.SetLocalEulerAngles({0, 0, 150});
         }},
        {"its world angles set", false,
         [](engine::Transform& shot, engine::Transform&) {
             shot.SetEulerAngles({0, 0, 150});
         }},
        {"its rotation set under a parent", true,
         [](engine::Transform& shot, engine::Transform&) { shot.SetRotation(150); }},
        // The parent's turn is not told to the shot: under a parent it must look every frame.
        {"its parent turned", true, [](engine::Transform&, engine::Transform& parent) { parent.SetRotation(60); }},
    };
    for (const Case& c : cases) {
        FightArena arena;
        engine::Transform& parent = arena.engine.CreateObject("Carrier").transform();
        // Flown by code (no body), so no physics step writes its pose and tells it.
        engine::GameObject& object = arena.engine.CreateObject("Shot");
        auto& bullet = object.AddComponent<game::Bullet>();
        bullet.Construct(nullptr, {0, 1}, {0, 30, 0}, nullptr);
        if (c.underParent) object.transform().SetParent(&parent, true);
        arena.Step(3);
        // Flying straight up means a rotation of 90 degrees, the course the shot has to come back
        // to.
        ASSERT_NEAR(object.transform().Rotation(), 90, 1e-3f) << c.name;
        c.turn(object.transform(), parent);
        // Confirms that the disturbance arrived before the correction is measured. For the turned
        // parent, its 60 degrees add to the shot's 90 to give the same 150.
        ASSERT_NEAR(object.transform().Rotation(), 150, 1e-3f) << c.name;
        arena.Step();
        // The rate is Speed() degrees a step, so one step leaves 150 - Speed(), not an instant
        // snap back to the course.
        EXPECT_NEAR(object.transform().Rotation(), 150 - bullet.Speed(), 1e-3f) << c.name;
        // Makes eleven steps since the turn. Closing 60 degrees in that time takes at least about
        // 5.5 degrees a step, and the shot must stop at 90 without overshooting.
        arena.Step(10);
        EXPECT_NEAR(object.transform().Rotation(), 90, 1e-3f) << c.name;
    }
}

TEST(Bullets, AFlyingShotTurnedByCodeBetweenFramesTurnsBack) {
    FightArena arena;
    game::GameManager::IsReadyP1 = true;
    game::Player& player = arena.SpawnPlayer(game::EntityType::P1, {0, 1, 0});
    arena.Settle();
    player.SetWeaponID(game::WeaponID::Weapon2);
    // Unlike the bare component in the test above, this is a complete shot from the factory,
    // turned between frames while it flies.
    game::Bullet* shot = Fire(player, {0, 30, 0}, {0, 1});
    ASSERT_NE(shot, nullptr);
    arena.Step(3);
    engine::Transform& t = shot->transform();
    ASSERT_NEAR(t.Rotation(), 90, 1e-3f);
    t.SetRotation(150);
    arena.Step();
    EXPECT_NEAR(t.Rotation(), 150 - shot->Speed(), 1e-3f);
    arena.Step(10);
    EXPECT_NEAR(t.Rotation(), 90, 1e-3f);
}

TEST(ThrownAxe, DamagesOneFighterOnceAndTheGroundOnlyStopsTheSpin) {
    FightArena arena;
    game::GameManager::IsReadyP1 = true;
    game::Player& thrower = arena.SpawnPlayer(game::EntityType::P1, {-4, 1, 0});
    game::Enemy& victim = arena.SpawnEnemy(game::EntityType::P2, {3, 1, 0});
    arena.Settle();
    engine::GameObject* axeObject =
        game::PrefabsFactory::Instance()->GetBulletParaball(thrower, {0, 6, 0}, {1, 0, 0}, &victim);
    ASSERT_NE(axeObject, nullptr);
    auto* axe = axeObject->GetComponent<game::BulletParaball>();
    const engine::ObjectHandle handle = axeObject->Handle();
    arena.Step();
    EXPECT_TRUE(axe->IsReady());
    const float turned = axe->transform().Rotation();
    arena.Step();
    // The axe spins at 300 degrees a second, which is 6 degrees in one step of 0.02 s.
    EXPECT_NEAR(axe->transform().Rotation() - turned, 300 * fight_test::kStep, 0.5f);

    axe->OnTrigger(*arena.ground->GetComponent<engine::Collider2D>());
    // Touching the ground ends the ready state but not the axe's power to hurt: the victim is hit
    // after this and still loses health.
    EXPECT_FALSE(axe->IsReady());
    const int hp = victim.HpCmp().Count();
    axe->OnTrigger(*victim.Collider2D());
    // The repeated contact must cost nothing more; without a memory of the first hit, an axe
    // overlapping a body could deal its damage again.
    axe->OnTrigger(*victim.Collider2D());
    EXPECT_EQ(victim.HpCmp().Count(), hp - thrower.Damage());
    axe->OnTrigger(*thrower.Collider2D());
    EXPECT_EQ(thrower.HpCmp().Count(), thrower.HpCmp().Total());
    // Faded out and gone 3.2 s after the throw.
    arena.Seconds(3.0f);
    // With the two earlier steps the axe is 3.04 s old here and 3.34 s after the next wait, on
    // either side of its 3.2 s life.
    EXPECT_TRUE(arena.engine.IsAlive(handle));
    arena.Seconds(0.3f);
    EXPECT_FALSE(arena.engine.IsAlive(handle));
}

TEST(ThrownAxe, ThrownLeftByTheRightFighterPushesItsVictimLeft) {
    FightArena arena;
    game::GameManager::IsReadyP1 = true;
    game::Player& victim = arena.SpawnPlayer(game::EntityType::P1, {-2, 1, 0});
    game::Enemy& thrower = arena.SpawnEnemy(game::EntityType::P4, {3, 1, 0});  // battle axe
    arena.Settle();
    // Guards the setup: the rest of the test relies on a P4 enemy holding this weapon.
    ASSERT_EQ(thrower.Hand()->WeaponName(), "Poleax");
    const engine::Vec3 at = victim.transform().Position();
    engine::GameObject* axeObject = game::PrefabsFactory::Instance()->GetBulletParaball(
        thrower, {at.x + 2.0f, at.y + 0.2f, 0}, {-1, 0, 0}, &victim);
    auto* axe = axeObject->GetComponent<game::BulletParaball>();
    const int hp = victim.HpCmp().Count();
    // Steps until the axe reports its hit, for at most 40 steps or 0.8 s, so a miss ends in the
    // assertion below and not in an endless loop.
    for (int i = 0; i < 40 && !axe->IsTarget(); ++i) arena.Step();
    ASSERT_TRUE(axe->IsTarget());
    EXPECT_EQ(victim.HpCmp().Count(), hp - thrower.Damage());
    // The damage is there at once, but the push needs one more physics step to show in the
    // velocity.
    arena.Step();
    EXPECT_LT(victim.Rigidbody()->Velocity().x, 0);
}
