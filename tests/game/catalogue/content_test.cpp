/*
 * Checks the authored heroes, weapons and effects, first as tables and then in play. The table
 * test looks for gaps, duplicates and prices that contradict the way an item is unlocked. The
 * others spawn enemies in a FightArena, step it and look at the sounds played, the attack
 * distances or the victim's height. Each test creates its own arena before it touches the prefabs,
 * and the loops over heroes destroy each one and step again before the next is spawned.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/catalogue/game_content.h"
#include "game/fighters/fight_arena.h"
#include "game/fighters/weapon_templates.h"
#include "game/match/main_game.h"

using fight_test::FightArena;

TEST(Content, RosterWeaponsAndEffectsAreComplete) {
    FightArena arena;  // the emotion draw uses the engine's random source
    const game::PrefabsFactory& p = game::AuthoredPrefabs();
    ASSERT_EQ(p.Entities.size(), 18u);
    std::set<game::UnlockByType> unlocks;
    std::set<std::string> names;
    for (size_t i = 0; i < p.Entities.size(); ++i) {
        const game::EntityData& e = p.Entities[i];
        SCOPED_TRACE(e.Name);
        // A hero's place in the table must equal the value of its type, so inserting or reordering
        // entries means changing the enum to match.
        EXPECT_EQ(static_cast<size_t>(e.Type), i);
        EXPECT_TRUE(e.Player && e.Enemy);
        EXPECT_GT(e.Config.Hp(), 0);
        EXPECT_GT(e.Config.Damage(), 0);
        EXPECT_GT(e.Config.StunTime(), 0);
        // Everything but a free hero has a real price (a video item can also be bought).
        EXPECT_EQ(!game::IsFree(e.UnlockType), e.CoinUnlock > 0);
        unlocks.insert(e.UnlockType);
        // Duplicates collapse in the set, so the size check after the loop fails if two heroes
        // share a name.
        names.insert(e.Name);
    }
    EXPECT_EQ(names.size(), 18u);
    EXPECT_EQ(p.Entities[0].Name, "Ninja Nod");
    EXPECT_EQ(p.Entities[0].Avatar, "heroes/p01_avatar");
    // Exact equality: each of the three ways to unlock is used by at least one hero, and no hero
    // uses another.
    EXPECT_EQ(unlocks, (std::set<game::UnlockByType>{game::UnlockByType::Free, game::UnlockByType::WatchVideo,
                                                     game::UnlockByType::Buy}));
    ASSERT_EQ(p.Weapons.size(), 13u);
    std::set<game::WaeponType> kinds;
    for (const game::WeaponData& w : p.Weapons) {
        EXPECT_TRUE(w.Weapon);
        EXPECT_EQ(!game::IsFree(w.UnlockType), w.CoinUnlock > 0) << static_cast<int>(w.Id);
        kinds.insert(game::WeaponKindOf(w.Id));
    }
    EXPECT_EQ(kinds.size(), 5u);
    for (game::EmotionType t : {game::EmotionType::Fun, game::EmotionType::Sad, game::EmotionType::Angry})
        EXPECT_TRUE(p.GetRandomEmotion(t));
    for (const engine::Template* t : {&p.SpawnEffect, &p.EffectWeapon, &p.StunEffect, &p.HitGroundDieEffect,
                                      &p.UpgradeItemFX, &p.RewaredFX, &p.PointRed, &p.PointBlue, &p.EffectLineYellow,
                                      &p.EffectHit, &p.EffectHitCannon, &p.WinFX, &p.Tutorial, &p.CoinUI})
        EXPECT_TRUE(*t);
}

// Every hero, as either driver, holds and fires every weapon without trouble.
TEST(Content, EveryHeroFiresEveryWeapon) {
    FightArena arena;
    game::GameManager::IsReadyP1 = true;
    const game::PrefabsFactory& p = *game::PrefabsFactory::Instance();
    for (const game::EntityData& hero : p.Entities) {
        SCOPED_TRACE(hero.Name);
        engine::GameObject& o = p.GetEnemy(hero.Type, {0, 30, 0});
        auto* enemy = o.GetComponent<game::Enemy>();
        arena.Step();
        for (const game::WeaponData& w : p.Weapons) {
            // The same hero goes through all the weapons. The new one must be in hand at once,
            // since it is read back and fired without a step in between.
            enemy->SetWeaponID(w.Id);
            ASSERT_NE(enemy->Hand()->Weapon(), nullptr);
            EXPECT_EQ(enemy->Hand()->Weapon()->ID(), w.Id);
            enemy->SpawnEffectWeapon();
        }
        arena.Step();
        arena.engine.Destroy(o);
        arena.Step();
    }
    // Each hero fires 13 weapons, and 3 + 3 + 7 = 13, so the three totals account for all 234
    // firings. A silent weapon, or one given another's sound, shifts a total.
    EXPECT_EQ(arena.Plays(game::SoundID::Poleax), 18 * 3);
    EXPECT_EQ(arena.Plays(game::SoundID::Cannon), 18 * 3);
    EXPECT_EQ(arena.Plays(game::SoundID::Shot), 18 * 7);
}

// A computer whose attack distance sits on the start distance fires at the start or not
// depending on how the first contacts settle, which swung Normal's win rate by half.
TEST(Content, EveryComputerOpensTheSameWayWhateverTheContactOrder) {
    FightArena arena;
    const game::PrefabsFactory& p = *game::PrefabsFactory::Instance();
    // The horizontal gap between the two fighters' starting places, against which each attack
    // distance is measured.
    const float start = game::MainGame::EnemyPos.x - game::MainGame::PlayerPos.x;
    int waitOnNormal = 0, fireOnNormal = 0;
    for (const game::EntityData& hero : p.Entities) {
        SCOPED_TRACE(hero.Name);
        engine::GameObject& o = p.GetEnemy(hero.Type, {0, 30, 0});
        const game::EnemyConfig& config = o.GetComponent<game::Enemy>()->GetEnemyConfig();
        // Each distance must miss the gap by more than half a unit on either side: for a gap of 6,
        // distances of 5.4 and 6.6 would pass and 5.8 would fail.
        for (game::ComputerMode mode : {game::ComputerMode::Eazy, game::ComputerMode::Normal, game::ComputerMode::Hard})
            EXPECT_GT(std::fabs(config.DistanceAttack(mode) - start), 0.5f) << static_cast<int>(mode);
        // Eazy must come closer before it attacks, while Hard is already in range at the start.
        EXPECT_LT(config.DistanceAttack(game::ComputerMode::Eazy), start);
        EXPECT_GT(config.DistanceAttack(game::ComputerMode::Hard), start);
        // The range test relies on the order of the enum; a type inserted between P2 and P8 would
        // count as a random opponent too.
        const bool randomOpponent = hero.Type >= game::EntityType::P2 && hero.Type <= game::EntityType::P8;
        if (randomOpponent) ++(config.DistanceAttack(game::ComputerMode::Normal) < start ? waitOnNormal : fireOnNormal);
        arena.engine.Destroy(o);
        arena.Step();
    }
    // Normal sits between Eazy and Hard through the mix of the random opponents.
    EXPECT_GT(waitOnNormal, 0);
    EXPECT_GT(fireOnNormal, 0);
}

TEST(Content, KnockedOffTheRoofByAFewHits) {
    // Plain hits from the left, one every half second, with no fighting back.
    FightArena arena;
    game::GameManager::IsReadyP1 = true;
    game::Enemy& victim = arena.SpawnEnemy(game::EntityType::P4, {3, 1, 0});  // a heavy one
    victim.SetEnemyConfig({1000, 0, 0, 0.3f, 0});
    arena.Settle();
    int hits = 0;
    // Ends once the victim has dropped below a height of -2. The cap of 20 hits, ten simulated
    // seconds, stops the loop if it never falls, and the limit of 8 below then fails the test.
    while (victim.transform().Position().y > -2 && hits < 20) {
        victim.OnDamaged(1, 1, 0);
        ++hits;
        // The height is looked at again only after this half second, so the count includes the hit
        // that sent the victim over.
        arena.Seconds(0.5f);
    }
    std::printf("knocked off after %d hits\n", hits);
    EXPECT_LE(hits, 8);
    // A single hit must not be enough either.
    EXPECT_GE(hits, 2);
}
