/*
 * Drives human-controlled fighters through on-screen buttons, queued keys and pads, raised button
 * events and direct calls, then checks what follows: sounds played, the hand's angle, the running
 * update routine, hit points and damage. Input reaches a fighter only after the ready and pause
 * checks, so most tests set the ready flag by hand to get past the first press. The flags, the
 * game mode and the saved user data are reached through statics, not through the arena. Saved data
 * has to be in place before the spawn, and a step or more must pass before the results are read.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "fight_arena.h"
#include "game/core/event_handler.h"
#include "game/fighters/button_attack.h"
#include "game/fighters/button_jump.h"
#include "game/fighters/button_jump2.h"
#include "game/persistence/user_data_helper.h"
#include "game/projectiles/bullet.h"

using fight_test::FightArena;

namespace {

// Kept at file level because the listener is a free function with no object to hold state; it
// outlives any one arena, so the test zeroes it first.
int g_readyP1 = 0;
void CountReadyP1() { ++g_readyP1; }

// The on-screen buttons as the match interface places them (pointer routing is the
// interface's business; these tests press them directly).
template <class T>
T& MakeButton(FightArena& arena) {
    // Every button gets an object of its own, so two can stand in one arena. The reference is good
    // only while that arena's engine lives.
    return arena.engine.CreateObject("Button").AddComponent<T>();
}

}  // namespace

TEST(PlayerControls, FirstJumpPressOnlyReadiesTheSide) {
    FightArena arena;
    g_readyP1 = 0;
    game::EventHandler::onReadyP1.Subscribe(&CountReadyP1);
    game::Player& player = arena.SpawnPlayer(game::EntityType::P1, {0, 1, 0});
    auto& jump = MakeButton<game::ButtonJump>(arena);
    arena.Settle();

    jump.OnPointerDown({});
    EXPECT_TRUE(game::GameManager::IsReadyP1);
    EXPECT_EQ(g_readyP1, 1);
    // The match starts and a step passes before the count is read, so a jump merely postponed by
    // the first press would show up here.
    game::EventHandler::StartGame();
    arena.Step();
    EXPECT_EQ(arena.Plays(game::SoundID::Jump), 0);

    jump.OnPointerDown({});
    // Still 1: the second press went to the jump and did not announce the side again.
    EXPECT_EQ(g_readyP1, 1);
    EXPECT_EQ(arena.Plays(game::SoundID::Jump), 1);
    EXPECT_TRUE(player.IsReady());
    // The listener list is static and would go on calling the counter in later tests.
    game::EventHandler::onReadyP1.Unsubscribe(&CountReadyP1);
}

TEST(PlayerControls, InTwoPlayerModeTheJumpWaitsForTheOtherSide) {
    FightArena arena;
    game::Manager::Instance().SetGameMode(game::GameMode::P2);
    arena.SpawnPlayer(game::EntityType::P1, {-3, 1, 0});
    arena.SpawnPlayer(game::EntityType::P2, {3, 1, 0}, game::PlayerType::Player2);
    auto& jump = MakeButton<game::ButtonJump>(arena);
    auto& jump2 = MakeButton<game::ButtonJump2>(arena);
    arena.Settle();
    // This press readies player 1, so the next one would be a jump if the other side were ready.
    jump.OnPointerDown({});
    jump.OnPointerDown({});  // player 2 is not ready: dropped
    EXPECT_EQ(arena.Plays(game::SoundID::Jump), 0);
    jump2.OnPointerDown({});
    game::EventHandler::StartGame();
    jump.OnPointerDown({});
    // Exactly one jump: the press dropped earlier is not replayed once both sides are ready, and
    // player 2's readying press made no jump either.
    EXPECT_EQ(arena.Plays(game::SoundID::Jump), 1);
}

TEST(PlayerControls, ReleaseWhilePausedIsDroppedAndTheHandKeepsWinding) {
    FightArena arena;
    game::GameManager::IsReadyP1 = true;
    game::Player& player = arena.SpawnPlayer(game::EntityType::P1, {0, 1, 0});
    auto& attack = MakeButton<game::ButtonAttack>(arena);
    arena.Settle();
    // Both sounds are summed, so the test does not depend on which of the two the carried weapon
    // plays.
    const int shotsBefore = arena.Plays(game::SoundID::Poleax) + arena.Plays(game::SoundID::Shot);

    attack.OnPointerDown({});
    arena.Step(10);
    // Only the flag is set and the arena is still stepped. That is why the hand can go on turning
    // after the dropped release.
    game::GameManager::IsPause = true;
    attack.OnPointerUp({});
    const float wound = player.Hand()->GetAngle().z;
    arena.Step(10);
    EXPECT_GT(player.Hand()->GetAngle().z, wound);
    EXPECT_EQ(arena.Plays(game::SoundID::Poleax) + arena.Plays(game::SoundID::Shot), shotsBefore);

    game::GameManager::IsPause = false;
    attack.OnPointerUp({});  // a release fires even without a matching press
    EXPECT_EQ(arena.Plays(game::SoundID::Poleax) + arena.Plays(game::SoundID::Shot), shotsBefore + 1);
}

TEST(PlayerControls, WindUpTurnsFasterTheLongerItIsHeldThenEasesBack) {
    FightArena arena;
    game::GameManager::IsReadyP1 = true;
    game::Player& player = arena.SpawnPlayer(game::EntityType::P1, {0, 1, 0});
    arena.Settle();
    const float rest = player.DefaultHandAngle().z;
    player.OnAttack();
    arena.Step();  // t = 0.02: turned by 0.2 degrees
    EXPECT_NEAR(player.Hand()->GetAngle().z, rest + 0.2f, 1e-3f);
    // The turn grows with the time held: 0.2 in the first step and 0.4 in the second make 0.6 from
    // rest. A constant speed would give 0.4.
    arena.Step();  // t = 0.04: by 0.4 more
    EXPECT_NEAR(player.Hand()->GetAngle().z, rest + 0.6f, 1e-3f);
    arena.Seconds(1.0f);
    player.OnFinishAttack();
    const float fired = player.Hand()->GetAngle().z;
    arena.Step();
    // One step closes 2.5% of the gap to the rest angle. With a rest of 45 and a release at 85,
    // the hand would stand at 84 after it.
    EXPECT_NEAR(player.Hand()->GetAngle().z, fired + (rest - fired) * 0.025f, 1e-3f);
}

TEST(PlayerControls, KeysAndPadsDriveTheirOwnSide) {
    FightArena arena;
    game::GameManager::IsReadyP1 = true;
    game::Player& player = arena.SpawnPlayer(game::EntityType::P1, {0, 1, 0});
    arena.Settle();
    auto& input = arena.engine.input();
    input.QueueKey(engine::Key::O, true);  // player 2's key
    arena.Step();
    EXPECT_EQ(arena.Plays(game::SoundID::Jump), 0);
    input.QueuePad(0, engine::PadButton::East, true);
    arena.Step(5);
    // The callback is stored as a pointer to an Entity member, so the Player method is cast to
    // that type before the two can be compared. It shows which state the fighter is in without
    // waiting for a shot.
    EXPECT_EQ(player.UpdateCallback(), static_cast<game::Entity::Routine>(&game::Player::UpdateAttack));
    // Focus lost: the held pad button is released and the attack fires.
    input.QueueReleaseAll();
    // Queued input is handed out when the engine runs a frame, so the release needs this step to
    // arrive.
    arena.Step();
    EXPECT_EQ(player.UpdateCallback(), static_cast<game::Entity::Routine>(&game::Player::UpdateFinishAttack));
    input.QueueKey(engine::Key::W, true);
    arena.Step();
    EXPECT_EQ(arena.Plays(game::SoundID::Jump), 1);
}

TEST(PlayerControls, AttackPressWhileStunnedIsIgnoredAndTheStunEndsInTheSwingBack) {
    FightArena arena;
    game::GameManager::IsReadyP1 = true;
    game::Player& player = arena.SpawnPlayer(game::EntityType::P1, {0, 1, 0});
    arena.Settle();
    player.OnDamaged(1, 1000, 0);
    // Without a stun the presses below would be ordinary attacks, so the test stops here if the
    // hit did not cause one.
    ASSERT_TRUE(player.IsStunning());
    game::EventHandler::OnButtonAttack(game::ActionType::Attack);
    game::EventHandler::OnButtonAttack(game::ActionType::FinishAttack);
    EXPECT_TRUE(player.IsStunning());
    EXPECT_EQ(arena.Plays(game::SoundID::Poleax), 0);
    // The extra 0.1 s carries the fighter past the end of the stun. The routine that follows an
    // attack then runs, but the sound count stays at 0 because nothing was fired.
    arena.Seconds(player.Config().StunTime() + 0.1f);
    EXPECT_EQ(player.UpdateCallback(), static_cast<game::Entity::Routine>(&game::Player::UpdateFinishAttack));
    EXPECT_EQ(arena.Plays(game::SoundID::Poleax), 0);
}

TEST(PlayerControls, DamageAddsTheSavedWeaponUpgradesExceptInTwoPlayerMode) {
    FightArena arena;
    game::GameManager::IsReadyP1 = true;
    game::UserDataHelper::UserData().SetWeaponCurrent(
        std::make_shared<game::WeaponDataSave>(game::WeaponID::Weapon1, 4));
    game::Player& player = arena.SpawnPlayer(game::EntityType::P1);
    arena.Step();
    // The hero's own damage is the base for the sums below; the saved weapon's 4 comes on top of
    // it.
    const int hero = player.Config().Damage();
    EXPECT_EQ(player.Damage(), hero + 4);
    // Only the mode changes and the same fighter is asked again, so Damage() has to look at the
    // mode on every call and cannot keep a sum made at the spawn.
    game::Manager::Instance().SetGameMode(game::GameMode::Career);
    EXPECT_EQ(player.Damage(), hero + 4);
    game::Manager::Instance().SetGameMode(game::GameMode::P2);
    EXPECT_EQ(player.Damage(), hero);
    // Upgrades have no cap; the sum stops at the largest damage instead of wrapping negative.
    game::Manager::Instance().SetGameMode(game::GameMode::P1);
    // The saved weapon is changed in place and counts without a respawn. With a hero damage of 10,
    // a plain 32-bit sum would come out as -2147483639.
    game::UserDataHelper::UserData().WeaponCurrent()->SetDamageExtra(std::numeric_limits<int>::max());
    EXPECT_EQ(player.Damage(), std::numeric_limits<int>::max());
}

TEST(PlayerControls, InAMatchThePlayerCarriesTheSavedWeapon) {
    FightArena arena;
    game::GameManager::IsReadyP1 = true;
    // Saved before the spawn, because the fighter takes its weapon from the save as it starts up.
    game::UserDataHelper::UserData().SetWeaponCurrent(
        std::make_shared<game::WeaponDataSave>(game::WeaponID::Weapon4, 0));
    game::Player& player = arena.SpawnPlayer(game::EntityType::P1);
    arena.Step();
    EXPECT_EQ(player.WeaponID(), game::WeaponID::Weapon4);
    // The id and the weapon in the hand are checked separately, since a changed id alone would not
    // prove the hand was given the new weapon.
    EXPECT_EQ(player.Hand()->WeaponName(), "Cannon");
}

TEST(PlayerControls, StandingAfterThreeSecondsOnTheFloorAndClearedByAnyJumpAttempt) {
    FightArena arena;
    game::GameManager::IsReadyP1 = true;
    game::Player& player = arena.SpawnPlayer(game::EntityType::P1, {0, 1, 0});
    // Part of this time goes on falling from y = 1, and the three seconds count from the floor.
    // The next 1.5 s bring the total to 4, enough for both.
    arena.Seconds(2.5f);
    EXPECT_FALSE(player.Standing());
    arena.Seconds(1.5f);
    EXPECT_TRUE(player.Standing());
    player.OnJump();
    EXPECT_FALSE(player.Standing());
    arena.Seconds(0.2f);  // in the air now
    ASSERT_FALSE(player.CanJump());
    // Long enough to finish the jump, land and then stand for the full three seconds.
    arena.Seconds(4.5f);
    EXPECT_TRUE(player.Standing());  // back on the floor for 3 s
    arena.Step();
    // Lifted by hand and not by a jump, so the OnJump below is the first one since the fighter was
    // standing again. The step lets it lose the floor.
    player.transform().SetPosition({0, 20, 0});
    arena.Step();
    player.OnJump();  // a press in the air still clears it
    EXPECT_FALSE(player.Standing());
}

TEST(PlayerControls, HitPointsAddTheSavedHeroUpgradesExceptInTwoPlayerMode) {
    const struct {
        game::GameMode mode;
        // What the mode should add, not what is saved: all three cases save 20, and two-player
        // mode must ignore it.
        int extra;
    } cases[] = {{game::GameMode::P1, 20}, {game::GameMode::Career, 20}, {game::GameMode::P2, 0}};
    for (const auto& c : cases) {
        FightArena arena;
        game::GameManager::IsReadyP1 = true;
        game::Manager::Instance().SetGameMode(c.mode);
        game::UserDataHelper::UserData().SetHeroCurrent(std::make_shared<game::HeroDataSave>(game::EntityType::P1, 20));
        game::Player& player = arena.SpawnPlayer(game::EntityType::P1);
        arena.Step();
        EXPECT_EQ(player.HpCmp().Total(), player.Config().Hp() + c.extra) << static_cast<int>(c.mode);
        // The fighter starts full. A base of 100 with 20 saved would give 120 of 120, not 100 of
        // 120.
        EXPECT_EQ(player.HpCmp().Count(), player.HpCmp().Total());
    }
}

TEST(PlayerControls, AShopPreviewStandsStillAndAnswersNoKeyPadOrButtonAfterACareerMatch) {
    FightArena arena;
    // A career match has just ended: both sides were ready and the mode is still Career.
    game::Manager::Instance().SetGameMode(game::GameMode::Career);
    // With either flag down the ready check alone could drop the input, and the test would prove
    // nothing about previews.
    game::GameManager::IsReadyP1 = game::GameManager::IsReadyP2 = true;
    // As the shop makes it: the hero's template, not a spawn for a match.
    engine::GameObject& o =
        arena.engine.Instantiate(game::PrefabsFactory::Instance()->GetData(game::EntityType::P3)->Player, {0, 3, 0});
    auto* preview = o.GetComponent<game::Player>();
    ASSERT_NE(preview, nullptr);
    preview->OnPreviewShop(game::WeaponID::Weapon4);
    preview->SetPlayertypes(game::PlayerType::Player1);  // even bound to a side
    arena.Step();
    for (auto* body : o.GetComponentsInChildren<engine::Rigidbody2D>(true))
        EXPECT_EQ(body->GetBodyType(), engine::BodyType::Static) << body->gameObject().Name();
    // Taken after the first step, when the bodies are already static, so any later difference is
    // real movement.
    const engine::Vec3 body = o.transform().Position();
    const engine::Vec3 leg = o.transform().Find("Leg")->Position();

    auto& input = arena.engine.input();
    input.QueueKey(engine::Key::W, true);
    input.QueueKey(engine::Key::E, true);
    input.QueuePad(0, engine::PadButton::South, true);
    arena.Step(10);
    // E is let go after ten steps, so both halves of an attack are tried from the keyboard.
    input.QueueKey(engine::Key::E, false);
    // Raised directly, past the buttons and their checks, so the preview itself has to ignore
    // them.
    game::EventHandler::OnButtonJump(game::ActionType::Jump);
    game::EventHandler::OnButtonAttack(game::ActionType::Attack);
    game::EventHandler::OnButtonAttack(game::ActionType::FinishAttack);
    arena.Seconds(1.0f);

    EXPECT_EQ(arena.Plays(game::SoundID::Jump), 0);
    EXPECT_EQ(arena.Plays(game::SoundID::Cannon), 0);
    EXPECT_EQ(arena.engine.FindObjectOfType<game::Bullet>(), nullptr);
    EXPECT_EQ(o.transform().Position(), body) << "held in the air, not fallen";
    EXPECT_EQ(o.transform().Find("Leg")->Position(), leg) << "the leg does not dangle";
    // A wind-up or a swing back would have moved the hand off this angle.
    EXPECT_FLOAT_EQ(preview->Hand()->GetAngle().z, 45);
    EXPECT_EQ(preview->Hand()->WeaponName(), "Cannon");
}
