/*
 * Tests the body shared by human and computer fighters: hit points, stun, knock-back, jumping, the
 * turn back to upright, and the start and end of a round. Most tests raise a ready flag before
 * spawning, so that the fighter is active from the start, then call its methods directly and step
 * the physics once before reading velocities. Pushes are judged by comparing speeds before and
 * after, or between fighters, and not by fixed values. Fighters placed high up or far apart are
 * there to keep the floor and each other out of the result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "fight_arena.h"
#include "game/core/event_handler.h"
#include "game/fighters/hands.h"

using fight_test::FightArena;

namespace {

// The event is given a plain function, which has no place for a test's data, so the recorder's
// list is reached through this pointer. One recorder can be active at a time.
std::vector<int>* g_hpEvents = nullptr;
void RecordHp(game::Entity* e) {
    if (g_hpEvents) g_hpEvents->push_back(e->HpCmp().Count());
}

// The pointer is set before subscribing and cleared after unsubscribing, so no event finds it
// pointing at a dead vector.
struct HpRecorder {
    HpRecorder() {
        g_hpEvents = &events;
        game::EventHandler::onHpEntityChanged.Subscribe(&RecordHp);
    }
    ~HpRecorder() {
        game::EventHandler::onHpEntityChanged.Unsubscribe(&RecordHp);
        g_hpEvents = nullptr;
    }
    std::vector<int> events;
};

}  // namespace

TEST(HpComponent, ClampsCallsBackOnEveryChangeAndReadsAsText) {
    game::HpComponent hp;
    int calls = 0;
    hp.Construct(100);
    // Set after Construct, so filling the points is not counted. Going to 0 and back to 100 gives
    // the two calls expected; both values were clamped from outside the range.
    hp.SetChangedCallback([&](game::HpComponent&) { ++calls; });
    hp.SetCount(100);  // unchanged: nothing
    EXPECT_EQ(calls, 0);
    hp.SetCount(-20);
    EXPECT_EQ(hp.Count(), 0);
    EXPECT_TRUE(hp.IsEmpty());
    hp.SetCount(250);
    EXPECT_EQ(hp.Count(), 100);
    EXPECT_TRUE(hp.IsFull());
    EXPECT_EQ(calls, 2);
    hp.SetCount(35);
    EXPECT_EQ(hp.ToString(), "35/100");
    EXPECT_FLOAT_EQ(hp.NormalizedCount(), 0.35f);
    EXPECT_FLOAT_EQ(hp.RemainingPercentage(), 35.0f);
    game::DamageCmp damage;
    damage.Construct(3, 3);
    EXPECT_EQ(damage.ToString(), "3 _ 3");
}

TEST(FighterBody, HitsAreClampedStunAndAStunnedFighterIsPushedButNotHurt) {
    FightArena arena;
    game::GameManager::IsReadyP1 = true;
    game::Enemy& enemy = arena.SpawnEnemy(game::EntityType::P2, {0, 1, 0});
    arena.Settle();
    HpRecorder recorder;
    game::HpComponent& hp = enemy.HpCmp();
    hp.SetCount(10);
    // Setting 10 points raised an event of its own; clearing leaves the one from the hit, where 10
    // - 30 is clamped to 0.
    recorder.events.clear();
    enemy.OnDamaged(1, 30, 0);
    EXPECT_EQ(hp.Count(), 0);
    EXPECT_TRUE(enemy.IsStunning());
    EXPECT_EQ(recorder.events, std::vector<int>{0});
    EXPECT_NE(arena.engine.FindObject("StunEffect"), nullptr);

    // Stunned: pushed up and away, hit points untouched.
    arena.Step();
    const float vyBefore = enemy.Rigidbody()->Velocity().y;
    enemy.OnDamaged(1, 30, 0);
    arena.Step();
    EXPECT_GT(enemy.Rigidbody()->Velocity().y, vyBefore);
    EXPECT_EQ(hp.Count(), 0);
    EXPECT_EQ(recorder.events.size(), 1u);
}

TEST(FighterBody, StunEndsWithHalfThePointsPlusOneAndTheEffectGoes) {
    struct Case {
        int total;
        int expected;
    };
    // Halving is by whole numbers: 7 gives 3, and one more makes 4.
    for (Case c : {Case{100, 51}, Case{7, 4}}) {
        SCOPED_TRACE(c.total);
        FightArena arena;
        game::GameManager::IsReadyP1 = true;
        game::Enemy& enemy = arena.SpawnEnemy(game::EntityType::P2, {0, 1, 0});
        arena.Step();
        enemy.HpCmp().Construct(c.total);
        enemy.OnDamaged(1, c.total, 0);
        ASSERT_TRUE(enemy.IsStunning());
        arena.Seconds(enemy.Config().StunTime() - 0.1f);
        ASSERT_TRUE(enemy.IsStunning());
        // The frame the stun ends, before the computer's next decision.
        for (int i = 0; i < 20 && enemy.IsStunning(); ++i) arena.Step();
        EXPECT_EQ(enemy.CurrentState(), game::Enemy::State::Idle);
        EXPECT_EQ(enemy.HpCmp().Count(), c.expected);
        EXPECT_EQ(arena.engine.FindObject("StunEffect"), nullptr);
    }
}

TEST(FighterBody, KnockBackUsesOwnForceForZeroAndTheGivenForceOtherwise) {
    // Three fighters high in the air, far apart: one push each, compared after one step.
    FightArena arena;
    game::GameManager::IsReadyP1 = true;
    game::Enemy& zero = arena.SpawnEnemy(game::EntityType::P2, {-30, 40, 0});
    game::Enemy& own = arena.SpawnEnemy(game::EntityType::P2, {0, 40, 0});
    game::Enemy& three = arena.SpawnEnemy(game::EntityType::P2, {30, 40, 0});
    arena.Step();
    const float forceDamage = own.Config().ForceDamage();
    zero.OnDamaged(-1, 0, 0);
    own.OnDamaged(-1, 0, forceDamage);
    three.OnDamaged(-1, 0, 3);
    arena.Step();
    const float vZero = zero.Rigidbody()->Velocity().x;
    EXPECT_LT(vZero, 0);
    EXPECT_NEAR(vZero, own.Rigidbody()->Velocity().x, 1e-4f);
    // Speed grows in proportion to the force, so a force of 3 gives 3 / forceDamage times the
    // fighter's own push.
    EXPECT_NEAR(three.Rigidbody()->Velocity().x, vZero * 3 / forceDamage, 1e-3f);
}

TEST(FighterBody, JumpNeedsTheFloorAndOtherwiseDoesNothingSilently) {
    FightArena arena;
    game::GameManager::IsReadyP1 = true;
    game::Player& flying = arena.SpawnPlayer(game::EntityType::P1, {30, 40, 0});
    game::Player& standing = arena.SpawnPlayer(game::EntityType::P3, {0, 1, 0}, game::PlayerType::Player2);
    arena.Settle();
    ASSERT_TRUE(standing.CanJump() || standing.IsCollisionGround());
    ASSERT_FALSE(flying.CanJump() || flying.IsCollisionGround());

    // Falling faster after the step shows that the refused jump gave no upward push.
    const float fallSpeed = flying.Rigidbody()->Velocity().y;
    flying.OnJump();
    arena.Step();
    EXPECT_EQ(arena.Plays(game::SoundID::Jump), 0);
    EXPECT_LT(flying.Rigidbody()->Velocity().y, fallSpeed);  // still just falling

    standing.OnJump();
    arena.Step();
    EXPECT_EQ(arena.Plays(game::SoundID::Jump), 1);
    EXPECT_GT(standing.Rigidbody()->Velocity().y, 3.0f);
    EXPECT_FALSE(standing.IsCollisionGround());
}

TEST(FighterBody, TiltedJumpLeapsSideways) {
    FightArena arena;
    game::GameManager::IsReadyP1 = true;
    game::Player& player = arena.SpawnPlayer(game::EntityType::P1, {0, 1, 0});
    arena.Settle();
    // At 30 degrees counterclockwise the body's up axis is about (-0.5, 0.87), so a jump along it
    // goes left; one straight up would leave x near 0.
    player.transform().SetRotation(30);  // leaning left
    player.OnJump();
    arena.Step();
    EXPECT_LT(player.Rigidbody()->Velocity().x, -1.0f);
}

TEST(FighterBody, UprightCorrectionByTiltOnceTheBodyHasTouchedTheFloor) {
    FightArena arena;
    game::GameManager::IsReadyP1 = true;
    game::Enemy& enemy = arena.SpawnEnemy(game::EntityType::P2, {0, 1.5f, 0});
    enemy.transform().SetRotation(90);  // falls on its side, so the body touches the roof
    arena.Step();
    enemy.SetUpdate(nullptr);  // no decisions of its own: a jump would clear the ground flag
    arena.Seconds(1.0f);
    ASSERT_TRUE(enemy.IsCollisionGround());
    struct Case {
        float angle, spinBefore, spinAfter;
    };
    // A lean to the left, 10 or 90, is turned back at -200; one to the right, 270 or -10, at 200.
    // Near upright, at 0 and 355, the spin is kept, as it is at 175, while exactly upside down
    // gets 200. The starting 37 makes a kept spin easy to tell from one that was set.
    const Case cases[] = {
        {90, 37, -200}, {10, 0, -200},   {175, 37, 37}, {172, 500, 200}, {0, 37, 37},
        {180, 37, 200}, {270, -50, 200}, {-10, 0, 200}, {355, 37, 37},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        enemy.transform().SetRotation(c.angle);
        enemy.Rigidbody()->SetAngularVelocity(c.spinBefore);
        enemy.FixRotation();
        EXPECT_NEAR(enemy.Rigidbody()->AngularVelocity(), c.spinAfter, 1e-3f);
    }
}

TEST(FighterBody, StartsOnStartGameWhenNotEveryoneIsReady) {
    FightArena arena;
    game::Player& player = arena.SpawnPlayer();
    // No ready flag is up when the player spawns, so it waits. The check after StartGame needs no
    // step: the event makes the player ready at once.
    arena.Step(5);
    EXPECT_FALSE(player.IsReady());
    game::GameManager::IsReadyP1 = true;
    game::EventHandler::StartGame();
    EXPECT_TRUE(player.IsReady());
}

TEST(FighterBody, FinishedFighterIgnoresControlsAndStopsCorrecting) {
    FightArena arena;
    game::GameManager::IsReadyP1 = true;
    game::Player& player = arena.SpawnPlayer(game::EntityType::P1, {0, 1.5f, 0});
    player.transform().SetRotation(90);
    arena.Seconds(1.0f);
    player.Finish();
    player.Finish();
    // Finishing twice must show one face; either of the two may be chosen, so both are counted.
    EXPECT_EQ(arena.CountNamed("Emotion emotions/sad_1") + arena.CountNamed("Emotion emotions/sad_2"), 1);
    // At 90 degrees the correction would set a spin of -200, which the bound of -150 at the end
    // would catch.
    player.transform().SetRotation(90);
    player.Rigidbody()->SetAngularVelocity(0);
    // The controls are tried by both routes, the button events and a queued key.
    game::EventHandler::OnButtonJump(game::ActionType::Jump);
    game::EventHandler::OnButtonAttack(game::ActionType::Attack);
    arena.engine.input().QueueKey(engine::Key::W, true);
    arena.Step();
    EXPECT_EQ(arena.Plays(game::SoundID::Jump), 0);
    EXPECT_NE(player.UpdateCallback(), static_cast<game::Entity::Routine>(&game::Player::UpdateAttack));
    // No upright spin any more.
    EXPECT_GT(player.Rigidbody()->AngularVelocity(), -150.0f);
}

TEST(FighterBody, PreviewHoldsStillWithTheGivenWeapon) {
    FightArena arena;
    game::GameManager::IsReadyP1 = true;
    game::Player& player = arena.SpawnPlayer(game::EntityType::P4, {0, 3, 0});
    arena.Step();
    player.OnPreviewShop(game::WeaponID::Weapon9);
    // The fighter hangs 3 units above the roof's top, so with gravity at work it would drop within
    // the second.
    const float y = player.transform().Position().y;
    arena.Seconds(1.0f);
    EXPECT_EQ(player.Hand()->Weapon()->ID(), game::WeaponID::Weapon9);
    EXPECT_NEAR(player.transform().Position().y, y, 1e-4f);
    EXPECT_NEAR(player.Hand()->GetAngle().z, 45.0f, 1e-4f);
    const int armed = player.Hand()->ArmCount();
    player.SetWeaponID(game::WeaponID::Weapon9);  // same weapon: no rebuild
    EXPECT_EQ(player.Hand()->ArmCount(), armed);
}
