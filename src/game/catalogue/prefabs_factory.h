// The catalogue of everything the game can spawn: heroes, weapons, emotions, effects, popups
// and arena pieces, plus the operations that create fighters and projectiles. Authored once
// (see game_content.h); nothing changes it at run time.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "game/core/enums.h"
#include "game/core/singleton.h"
#include "game/fighters/entity_config.h"

namespace game {

class Entity;

struct EntityData {
    std::string Name;
    EntityType Type = EntityType::P1;
    std::string Avatar;  // sprite asset name
    engine::Template Player;
    engine::Template Enemy;
    EntityConfig Config;
    UnlockByType UnlockType = UnlockByType::Free;
    int CoinUnlock = 0;
    int HpExtraUpgrade = 0;
    int CoinUpgrade = 0;
};

struct WeaponData {
    WeaponID Id = WeaponID::Default;
    int Damage = 0;
    int DamageExtraUpgrade = 0;
    engine::Template Weapon;  // the weapon as held in a hand
    std::string Avatar;       // shop icon sprite asset name
    UnlockByType UnlockType = UnlockByType::Free;
    int CoinUnlock = 0;
    int CoinUpgrade = 0;
};

struct EmotionData {
    EmotionType Type = EmotionType::Fun;
    engine::Template Effect;
};

class PrefabsFactory : public SingletonDataAsset<PrefabsFactory> {
public:
    // In authored order.
    std::vector<EntityData> Entities;
    std::vector<WeaponData> Weapons;
    std::vector<EmotionData> Emotions;

    engine::Template SpawnEffect;
    engine::Template EffectWeapon;
    engine::Template StunEffect;
    engine::Template HitGroundDieEffect;
    engine::Template UpgradeItemFX;
    engine::Template RewaredFX;
    engine::Template PointRed;
    engine::Template PointBlue;

    engine::Template SettingPopup;
    engine::Template GameOverPopup;
    engine::Template PausePopup;
    engine::Template NotificationPopup;
    engine::Template RatePopup;
    engine::Template DailyRewardPopup;
    engine::Template RewardPopup;
    engine::Template ControlsPopup;
    engine::Template FightingUI;

    engine::Template Elevator;
    engine::Template Ball;

    // Authored but created by no code path.
    engine::Template EffectLineYellow;
    engine::Template EffectHit;
    engine::Template EffectHitCannon;
    engine::Template WinFX;
    engine::Template Tutorial;
    engine::Template CoinUI;

    const EntityData* GetData(EntityType type) const;
    const WeaponData* GetWeaponData(WeaponID id) const;

    engine::GameObject& GetPlayer(EntityType type, engine::Vec3 position) const;
    engine::GameObject& GetEnemy(EntityType type, engine::Vec3 position) const;
    engine::GameObject& GetPlayerRandom(engine::Vec3 position, bool isP1) const;
    engine::GameObject& GetRandomEnemy(engine::Vec3 position) const;
    // One emotion effect of that type, drawn at random; empty when none is authored.
    const engine::Template& GetRandomEmotion(EmotionType type) const;

    // Projectiles: create the bullet template of the weapon in the owner's hand at `position`
    // and construct it along `direction` (x and y). The three straight variants behave the
    // same; the thrown axe also gets the opposing fighter. Null when the owner's hand holds
    // no weapon with a projectile; a template without the expected component is created but
    // not set up.
    engine::GameObject* GetBullet(Entity& owner, engine::Vec3 position, engine::Vec3 direction) const;
    engine::GameObject* GetLasetBullet(Entity& owner, engine::Vec3 position, engine::Vec3 direction) const;
    engine::GameObject* GetBulletCannon(Entity& owner, engine::Vec3 position, engine::Vec3 direction) const;
    engine::GameObject* GetBulletParaball(Entity& owner, engine::Vec3 position, engine::Vec3 direction,
                                          Entity* other) const;

private:
    engine::GameObject& Spawn(const EntityData& data, bool asPlayer, engine::Vec3 position, bool avatarIsP1) const;
    const EntityData& SpawnableData(EntityType type) const;
    static EntityType RandomHero();
    engine::GameObject* CreateProjectile(Entity& owner, engine::Vec3 position, engine::Vec3 direction, Entity* other,
                                         bool thrown) const;

    mutable std::vector<const engine::Template*> _emotionPool;  // GetRandomEmotion's draw
};

}  // namespace game
