/*
 * Checks how the computer fighter chooses between waiting, jumping and attacking, and how its
 * attacks are timed. Each scenario places fighters at chosen distances on a small rooftop, gives
 * the enemy a configuration with a short idle wait and steps the engine by 0.02 s at a time.
 * Results are read from the enemy's state and from the number of shot sounds played. The attack
 * tests call the state methods directly, so they do not depend on a decision being made first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "fight_arena.h"
#include "game/fighters/hands.h"

using fight_test::FightArena;
using game::Enemy;

namespace {

// A wait of 0.1 s lets the computer decide many times within a short test. Jump distance and
// bullets stay at zero unless a test asks for them.
game::EnemyConfig Quick(float distanceAttack, float distanceJump = 0, int amountBullet = 0) {
    game::EnemyConfig c;
    c._idleTime = 0.1f;
    c._distanceAttack = distanceAttack;
    c._distanceJump = distanceJump;
    c._amountBullet = amountBullet;
    return c;
}

}  // namespace

TEST(EnemyConfig, AttackDistanceScalesWithTheDifficulty) {
    // With 3 as the full distance, Eazy gets a third, 1, Normal two thirds, 2, and Hard all of it;
    // a mode outside the enum falls back to the full distance.
    const game::EnemyConfig c = Quick(3);
    EXPECT_FLOAT_EQ(c.DistanceAttack(game::ComputerMode::Eazy), 1);
    EXPECT_FLOAT_EQ(c.DistanceAttack(game::ComputerMode::Normal), 2);
    EXPECT_FLOAT_EQ(c.DistanceAttack(game::ComputerMode::Hard), 3);
    EXPECT_FLOAT_EQ(c.DistanceAttack(static_cast<game::ComputerMode>(7)), 3);
}

TEST(EnemyDecisions, AttacksOnlyWithinTheDifficultyScaledDistance) {
    struct Case {
        game::ComputerMode mode;
        float distance;
        bool attacks;
    };
    // Attack distance 6: Eazy 2, Normal 4, Hard 6. The human stands to the enemy's right, so
    // the enemy never jumps toward it.
    const Case cases[] = {
        {game::ComputerMode::Eazy, 3, false},
        {game::ComputerMode::Normal, 3, true},
        {game::ComputerMode::Normal, 5, false},
        {game::ComputerMode::Hard, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.distance);
        FightArena arena;
        game::GameManager::IsReadyP1 = true;
        game::GamePrefs::SetComputerMode(c.mode);
        arena.SpawnPlayer(game::EntityType::P1, {-2 + c.distance, 1, 0});
        Enemy& enemy = arena.SpawnEnemy(game::EntityType::P2, {-2, 1, 0});
        enemy.SetEnemyConfig(Quick(6));
        arena.Seconds(1.0f);
        bool attacked = false;
        // The state is sampled after each step for up to a second, since an attack could begin and
        // end between two checks further apart.
        for (int i = 0; i < 50 && !attacked; ++i) {
            arena.Step();
            attacked = enemy.CurrentState() == Enemy::State::Attack || enemy.CurrentState() == Enemy::State::JumpAttack;
        }
        EXPECT_EQ(attacked, c.attacks);
    }
}

TEST(EnemyDecisions, JumpsTowardAHumanOnItsLeftAndJumpAttacksAStandingOne) {
    FightArena arena;
    game::GameManager::IsReadyP1 = true;
    game::GamePrefs::SetComputerMode(game::ComputerMode::Eazy);
    game::Player& player = arena.SpawnPlayer(game::EntityType::P1, {-2, 1, 0});
    Enemy& enemy = arena.SpawnEnemy(game::EntityType::P2, {2, 1, 0});
    // At a distance of 4 the human is inside the jump distance of 6 but far outside the attack
    // distance, which Eazy cuts from 0.3 to 0.1.
    enemy.SetEnemyConfig(Quick(0.3f, 6));
    arena.Step(2);
    EXPECT_EQ(enemy.Direction(), game::HDirection::Left);
    arena.Seconds(0.3f);
    EXPECT_EQ(enemy.CurrentState(), Enemy::State::Jump);
    EXPECT_LT(enemy.Rigidbody()->Velocity().x, 0);

    // Once the human has stood still for 3 s, every decision is a jump attack.
    arena.Seconds(3.5f);
    ASSERT_TRUE(player.Standing());
    // Restarts the 0.1 s wait, so the check 0.15 s later falls just after one fresh decision.
    enemy.OnIdle();
    arena.Seconds(0.15f);
    EXPECT_EQ(enemy.CurrentState(), Enemy::State::JumpAttack);
}

// A human lying out of reach of every rule (beyond the attack distance, on the computer's right,
// never standing) once froze a match for good: the computer must come for it.
TEST(EnemyDecisions, AnOpponentNoRuleReachesIsApproachedAfterThreeUndecidedSeconds) {
    FightArena arena;
    game::GameManager::IsReadyP1 = true;
    game::GamePrefs::SetComputerMode(game::ComputerMode::Hard);
    // A ledge that is not the roof, so the human never counts as standing.
    engine::GameObject& ledge = arena.engine.CreateObject("Ledge");
    // The ledge's top is at y = 0, level with the roof, and it spans x from 7 to 11, clear of the
    // roof's edge at 6.
    ledge.transform().SetPosition({9, -1, 0});
    ledge.AddComponent<engine::BoxCollider2D>(engine::Vec2{4, 2});
    game::Player& player = arena.SpawnPlayer(game::EntityType::P1, {9, 1, 0});
    Enemy& enemy = arena.SpawnEnemy(game::EntityType::P2, {-3, 1, 0});
    enemy.SetEnemyConfig(Quick(1, 6));

    arena.Seconds(2.5f);
    ASSERT_FALSE(player.Standing());
    EXPECT_EQ(enemy.CurrentState(), Enemy::State::Idle) << "no rule applies yet";
    bool jumped = false;
    // Up to 2 s more on top of the 2.5 s already run, which takes in the 3 s limit.
    for (int i = 0; i < 100 && !jumped; ++i) {
        arena.Step();
        jumped = enemy.CurrentState() == Enemy::State::Jump;
    }
    ASSERT_TRUE(jumped);
    EXPECT_EQ(enemy.Direction(), game::HDirection::Right) << "the jump goes towards the human";
}

TEST(EnemyAttack, ABurstFiresEveryFifthOfASecondAndNoFinalShot) {
    FightArena arena;
    game::GameManager::IsReadyP1 = true;
    game::GamePrefs::SetComputerMode(game::ComputerMode::Hard);
    // The computer faces left, towards a player on its left as in a match.
    arena.SpawnPlayer(game::EntityType::P1, {-1.2f, 1, 0});
    Enemy& enemy = arena.SpawnEnemy(game::EntityType::P2, {0, 1, 0});  // a six-shooter
    enemy.SetEnemyConfig(Quick(0, 0, 4));
    arena.Seconds(1.0f);
    // The burst needs the hand to be on target already; otherwise the attack takes the path of the
    // next test, a swing that ends in one shot.
    ASSERT_TRUE(enemy.Hand()->CanAttack());
    enemy.OnAttack();
    std::vector<float> shots;
    int seen = arena.Plays(game::SoundID::Shot);
    for (int frame = 1; frame <= 50; ++frame) {
        arena.Step();
        // Plays gives a running total, so the loop catches up by one entry per new shot. It runs
        // before the state check, so a shot fired in the frame that ends the attack is still
        // recorded.
        for (int n = arena.Plays(game::SoundID::Shot); seen < n; ++seen) shots.push_back(frame * fight_test::kStep);
        if (enemy.CurrentState() != Enemy::State::Attack) break;
    }
    ASSERT_EQ(shots.size(), 4u);
    for (size_t i = 0; i < shots.size(); ++i) EXPECT_NEAR(shots[i] - shots[0], 0.2f * i, 0.021f);
}

TEST(EnemyAttack, AnAttackThatNeverTouchesFiresOneShotAfterASecond) {
    FightArena arena;
    game::GameManager::IsReadyP1 = true;
    arena.SpawnPlayer(game::EntityType::P1, {-5, 1, 0});
    Enemy& enemy = arena.SpawnEnemy(game::EntityType::P2, {4, 1, 0});
    enemy.SetEnemyConfig(Quick(0, 0, 4));
    arena.Seconds(1.0f);
    ASSERT_FALSE(enemy.Hand()->CanAttack());
    const float startAngle = enemy.Hand()->GetAngle().z;
    enemy.OnAttack();
    arena.Seconds(0.9f);
    EXPECT_EQ(arena.Plays(game::SoundID::Shot), 0);
    // The hand turns at 200 degrees a second, which makes 180 degrees after 0.9 s.
    EXPECT_NEAR(enemy.Hand()->GetAngle().z, startAngle + 0.9f * 200, 1.0f);
    arena.Seconds(0.2f);
    EXPECT_EQ(arena.Plays(game::SoundID::Shot), 1);
    EXPECT_NE(enemy.CurrentState(), Enemy::State::Attack);
    // The swing back was cancelled by the state that followed: the hand keeps its angle.
    EXPECT_FALSE(enemy.HandIsEasingBack());
}

TEST(EnemyAttack, AJumpThatNeverLandsGivesUpAfterFiveSeconds) {
    FightArena arena;
    game::GameManager::IsReadyP1 = true;
    Enemy& enemy = arena.SpawnEnemy(game::EntityType::P2, {200, 0, 0});  // far from any floor
    enemy.SetEnemyConfig(Quick(0));
    arena.Step(2);
    enemy.OnJump();
    arena.Seconds(4.9f);
    EXPECT_EQ(enemy.CurrentState(), Enemy::State::Jump);
    arena.Seconds(0.2f);
    EXPECT_EQ(enemy.CurrentState(), Enemy::State::Idle);
}

TEST(EnemyAttack, DelayedActionsAreCancelledByTheNextStateAndDieWithTheFighter) {
    FightArena arena;
    game::GameManager::IsReadyP1 = true;
    arena.SpawnPlayer(game::EntityType::P1, {-5, 1, 0});
    Enemy& enemy = arena.SpawnEnemy(game::EntityType::P2, {4, 1, 0});
    game::EnemyConfig config = Quick(0, 0, 6);
    // With an idle wait of 100 s the computer makes no decision of its own, so the shots counted
    // come from the calls below.
    config._idleTime = 100;
    enemy.SetEnemyConfig(config);
    arena.Seconds(1.0f);
    enemy.OnAttack();
    // The first shot comes at once and the others every 0.2 s, so all six would be out after 1 s.
    // The 1.5 s waits below outlast any that were still pending.
    enemy.SpawnButtlet(true);
    arena.Seconds(0.3f);  // two shots out, four pending
    const int fired = arena.Plays(game::SoundID::Shot);
    EXPECT_EQ(fired, 2);
    enemy.OnIdle();
    arena.Seconds(1.5f);
    EXPECT_EQ(arena.Plays(game::SoundID::Shot), fired);

    enemy.OnAttack();
    enemy.SpawnButtlet(true);
    arena.Seconds(0.1f);
    arena.engine.Destroy(enemy.gameObject());
    arena.Seconds(1.5f);  // no pending shot runs on the destroyed fighter
    EXPECT_EQ(arena.Plays(game::SoundID::Shot), fired + 1);
}
