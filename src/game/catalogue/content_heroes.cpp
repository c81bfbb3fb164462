// The roster: eighteen heroes with their fighter tuning, computer behaviour and shop terms, and
// the thirteen weapons.
#include <array>
#include <cstdio>

#include "game/catalogue/game_content.h"
#include "game/fighters/enemy_config.h"
#include "game/fighters/fighter_templates.h"
#include "game/fighters/weapon_templates.h"

namespace game {

namespace {

struct HeroRow {
    const char* name;
    // EntityConfig: jump force, knock-back taken from plain hits, stun seconds, damage, hit points.
    float force, forceDamage, stunTime;
    int damage, hp;
    // EnemyConfig: idle, jump distance, attack distance, delay to swing back, burst size.
    float idleTime, distanceJump, distanceAttack, delayAttack;
    int amountBullet;
    WeaponID signature;  // what the hero holds as a computer fighter and in previews
    UnlockByType unlock;
    int coinUnlock, hpExtraUpgrade, coinUpgrade;
};

// Light heroes jump high and fly far when hit; heavy ones hit harder and stand firm. The
// first eight are the career ladder and the random opponents, so they stay close in strength.
// The attack distance is what the difficulty scales (Eazy a third, Normal two thirds, Hard all
// of it), and the fighters start 6 apart. Sharpshooters (10.5) open fire from the start on
// Normal (7) and Hard; brawlers (8.1) do so on Hard only, and on Normal (5.4) wait for the human
// to come closer. Every distance stays well clear of 6 on every difficulty, so a round opens the
// same way whatever the contact order; the share of brawlers among the random opponents is
// what sets Normal between Eazy and Hard. The jump distance (4.5) lies below every Normal and
// Hard attack distance, so only an Eazy computer uses it: it hops towards a human lying out of
// its reach at once instead of every few seconds, which ended rounds that ran for many minutes.
// A fight is won by knock-offs, so the jump force and the knock-back taken are what spread the
// heroes; the jump force acts on the human's side only, which is why the ladder heroes are
// evened out with it (their knock-back would change the computer too).
constexpr std::array<HeroRow, 18> kHeroes{{
    {"Ninja Nod", 520, 450, 1.6f, 6, 60, 0.05f, 4.5f, 10.5f, 0.0f, 4, WeaponID::Weapon1, UnlockByType::Free, 0, 10,
     200},
    {"Dusty Dan", 500, 300, 1.8f, 6, 60, 0.05f, 4.5f, 8.1f, 0.0f, 4, WeaponID::Weapon8, UnlockByType::Buy, 500, 10,
     250},
    {"Bolt Bot", 470, 270, 2.0f, 7, 70, 0.05f, 4.5f, 10.5f, 0.0f, 4, WeaponID::Weapon5, UnlockByType::Buy, 800, 10,
     300},
    {"Sir Clank", 440, 250, 2.0f, 7, 75, 0.05f, 4.5f, 10.5f, 0.0f, 4, WeaponID::Weapon11, UnlockByType::Buy, 1000, 10,
     300},
    {"Salty Sal", 488, 290, 1.8f, 6, 65, 0.05f, 4.5f, 8.1f, 0.0f, 4, WeaponID::Weapon4, UnlockByType::WatchVideo, 900,
     10, 250},
    {"Cosmo Kit", 560, 320, 1.6f, 6, 60, 0.05f, 4.5f, 10.5f, 0.0f, 4, WeaponID::Weapon10, UnlockByType::Buy, 1200, 10,
     350},
    {"Bjorn Bonk", 450, 240, 2.2f, 8, 80, 0.05f, 4.5f, 8.1f, 0.0f, 4, WeaponID::Weapon6, UnlockByType::Buy, 1500, 10,
     350},
    {"Chef Whisk", 500, 300, 1.8f, 6, 65, 0.05f, 4.5f, 10.5f, 0.0f, 4, WeaponID::Weapon3, UnlockByType::WatchVideo,
     1000, 10, 250},
    {"Mo Hawk", 540, 310, 1.6f, 7, 60, 0.05f, 4.5f, 10.5f, 0.0f, 4, WeaponID::Weapon2, UnlockByType::Buy, 1800, 10,
     400},
    {"Merlo", 500, 300, 1.8f, 8, 65, 0.05f, 4.5f, 10.5f, 0.0f, 4, WeaponID::Weapon10, UnlockByType::Buy, 2000, 10, 400},
    {"Ronin Rin", 530, 345, 1.6f, 8, 70, 0.05f, 4.5f, 10.5f, 0.0f, 4, WeaponID::Weapon11, UnlockByType::Buy, 2200, 10,
     450},
    {"Bubbles", 520, 360, 1.8f, 6, 70, 0.05f, 4.5f, 10.5f, 0.0f, 4, WeaponID::Weapon7, UnlockByType::WatchVideo, 2200,
     10, 300},
    {"Grumbo", 440, 230, 2.4f, 8, 90, 0.05f, 4.5f, 10.5f, 0.0f, 4, WeaponID::Weapon9, UnlockByType::Buy, 2500, 10, 450},
    {"Giggles", 560, 330, 1.6f, 7, 65, 0.05f, 4.5f, 10.5f, 0.0f, 4, WeaponID::Weapon12, UnlockByType::WatchVideo, 2600,
     10, 350},
    {"Whiskers", 580, 330, 1.4f, 7, 60, 0.05f, 4.5f, 10.5f, 0.0f, 4, WeaponID::Weapon3, UnlockByType::Buy, 2800, 10,
     450},
    {"Bruno", 430, 220, 2.4f, 9, 95, 0.05f, 4.5f, 10.5f, 0.0f, 4, WeaponID::Weapon13, UnlockByType::Buy, 3000, 10, 500},
    {"Zorp", 550, 335, 1.6f, 8, 70, 0.05f, 4.5f, 10.5f, 0.0f, 4, WeaponID::Weapon5, UnlockByType::WatchVideo, 3200, 10,
     400},
    {"King Kobi", 480, 260, 2.0f, 9, 90, 0.05f, 4.5f, 10.5f, 0.0f, 4, WeaponID::Weapon6, UnlockByType::Buy, 3500, 10,
     500},
}};

struct WeaponRow {
    int damage, damageExtraUpgrade;
    UnlockByType unlock;
    int coinUnlock, coinUpgrade;
};

// Weapon1..Weapon13.
constexpr std::array<WeaponRow, 13> kWeaponRows{{
    {5, 1, UnlockByType::Free, 0, 150},
    {4, 1, UnlockByType::Buy, 400, 200},
    {3, 1, UnlockByType::Buy, 300, 150},
    {7, 1, UnlockByType::Buy, 800, 300},
    {4, 1, UnlockByType::WatchVideo, 700, 200},
    {6, 1, UnlockByType::Buy, 1000, 300},
    {5, 1, UnlockByType::Buy, 900, 250},
    {4, 1, UnlockByType::WatchVideo, 900, 200},
    {8, 1, UnlockByType::Buy, 1500, 350},
    {6, 1, UnlockByType::Buy, 1400, 300},
    {8, 1, UnlockByType::WatchVideo, 2000, 350},
    {6, 1, UnlockByType::Buy, 2000, 350},
    {10, 1, UnlockByType::Buy, 2500, 400},
}};

// A hero fighting as the computer: its body is half again as heavy (its template), so the
// hits it takes push with more force; 1.2 on that mass leaves it flying less far than the
// same hero in a human's hands (so a Hard computer holds the roof), and more hit points keep it
// standing longer.
constexpr float kComputerKnockBackScale = 1.2f;
constexpr float kComputerHpScale = 1.5f;
constexpr float kComputerDamageScale = 1.0f;

int Scaled(int value, float scale) { return static_cast<int>(static_cast<float>(value) * scale + 0.5f); }

EntityConfig ComputerBody(EntityConfig config) {
    config._forceDamage *= kComputerKnockBackScale;
    config._hp = Scaled(config._hp, kComputerHpScale);
    config._damage = Scaled(config._damage, kComputerDamageScale);
    return config;
}

std::string AvatarSprite(int heroIndex) {
    char name[32];
    std::snprintf(name, sizeof name, "heroes/p%02d_avatar", heroIndex + 1);
    return name;
}

}  // namespace

void AuthorHeroesAndWeapons(PrefabsFactory& prefabs) {
    for (size_t i = 0; i < kHeroes.size(); ++i) {
        const HeroRow& row = kHeroes[i];
        EntityData data;
        data.Name = row.name;
        data.Type = static_cast<EntityType>(i);
        data.Avatar = AvatarSprite(static_cast<int>(i));
        data.Config = EntityConfig{row.force, row.forceDamage, row.stunTime, row.damage, row.hp};
        const EnemyConfig enemy{row.idleTime, row.distanceJump, row.distanceAttack, row.delayAttack, row.amountBullet};
        data.Player = PlayerTemplate(data.Type, data.Config, WeaponID::Weapon1);
        data.Enemy = EnemyTemplate(data.Type, ComputerBody(data.Config), enemy, row.signature);
        data.UnlockType = row.unlock;
        data.CoinUnlock = row.coinUnlock;
        data.HpExtraUpgrade = row.hpExtraUpgrade;
        data.CoinUpgrade = row.coinUpgrade;
        prefabs.Entities.push_back(std::move(data));
    }
    for (size_t i = 0; i < kWeaponRows.size(); ++i) {
        const WeaponRow& row = kWeaponRows[i];
        const auto id = static_cast<WeaponID>(i + 1);
        WeaponData data;
        data.Id = id;
        data.Damage = row.damage;
        data.DamageExtraUpgrade = row.damageExtraUpgrade;
        data.Weapon = WeaponTemplate(id);
        data.Avatar = WeaponIconSprite(id);
        data.UnlockType = row.unlock;
        data.CoinUnlock = row.coinUnlock;
        data.CoinUpgrade = row.coinUpgrade;
        prefabs.Weapons.push_back(std::move(data));
    }
}

}  // namespace game
