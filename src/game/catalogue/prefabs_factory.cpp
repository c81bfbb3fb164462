/*
 * Looks up authored heroes and weapons and turns them into live objects in the current engine.
 * Fighter requests settle on a hero, fall back to the first entry if it is missing, and share one
 * routine that builds the fighter and announces its avatar. Projectile requests share another,
 * which takes the template from the weapon in the owner's hand. Random draws use the engine's
 * random service, so a current engine must exist first.
 */
#include "game/catalogue/prefabs_factory.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/services/services.h"
#include "game/core/configs.h"
#include "game/core/event_handler.h"
#include "game/fighters/entity.h"
#include "game/fighters/hands.h"
#include "game/fighters/side_loadout.h"
#include "game/fighters/weapon.h"
#include "game/match/hit_flash.h"
#include "game/projectiles/bullet.h"
#include "game/projectiles/bullet_paraball.h"

namespace game {
namespace {

// Fetched anew on each call because the catalogue is shared by every engine and must not keep one
// engine's service.
engine::Random& Rng() { return *engine::Engine::Current()->services().random; }

}  // namespace

// The first entry of that type wins, and null means none. The pointer aims into Entities, so it
// holds only while that vector is not resized.
const EntityData* PrefabsFactory::GetData(EntityType type) const {
    for (const auto& e : Entities)
        if (e.Type == type) return &e;
    return nullptr;
}

const WeaponData* PrefabsFactory::GetWeaponData(WeaponID id) const {
    for (const auto& w : Weapons)
        if (w.Id == id) return &w;
    return nullptr;
}

// Entities must hold at least one hero, since the fallback is its first entry.
const EntityData& PrefabsFactory::SpawnableData(EntityType type) const {
    if (const EntityData* data = GetData(type)) return *data;
    // A damaged save can name a hero we do not have; a missing hero must not crash the match.
    engine::log::Error("catalogue has no hero " + ToString(type) + "; spawning " + Entities.front().Name + " instead");
    return Entities.front();
}

// Range leaves out its upper bound, so the hero whose value equals MaxCarrerId is not drawn.
EntityType PrefabsFactory::RandomHero() {
    // Only the first seven competitors' heroes (P2 to P8) are ever drawn at random.
    return static_cast<EntityType>(Rng().Range(1, Configs::MaxCarrerId));
}

// asPlayer picks the template and avatarIsP1 the side whose avatar changes; they are separate
// because a second player uses the Player template on the other side.
engine::GameObject& PrefabsFactory::Spawn(const EntityData& data, bool asPlayer, engine::Vec3 position,
                                          bool avatarIsP1) const {
    engine::Engine& e = *engine::Engine::Current();
    engine::GameObject& fighter = e.Instantiate(asPlayer ? data.Player : data.Enemy, position);
    fighter.transform().SetPosition(position);
    HitFlash::Of(fighter);
    if (SpawnEffect) e.Instantiate(SpawnEffect, fighter.transform());
    // An empty template tests false, so a catalogue without Fun emotions spawns the fighter with
    // no bubble.
    if (const engine::Template& emotion = GetRandomEmotion(EmotionType::Fun)) {
        engine::GameObject& bubble = e.Instantiate(emotion, fighter.transform());
        bubble.transform().SetLocalPosition({0, 1, 0});
        bubble.transform().SetLocalEulerAngles({});
    }
    // Raised last because listeners run inside this call and should find the fighter already
    // built.
    EventHandler::OnUpdateAvatarGamePlay(data.Avatar, avatarIsP1);
    return fighter;
}

engine::GameObject& PrefabsFactory::GetPlayer(EntityType type, engine::Vec3 position) const {
    return Spawn(SpawnableData(type), true, position, true);
}

engine::GameObject& PrefabsFactory::GetEnemy(EntityType type, engine::Vec3 position) const {
    return Spawn(SpawnableData(type), false, position, false);
}

// A hero agreed for the side takes precedence over a random draw, and still passes through
// SpawnableData in case the catalogue lacks it.
engine::GameObject& PrefabsFactory::GetPlayerRandom(engine::Vec3 position, bool isP1) const {
    const std::optional<SideLoadout>& agreed = SideLoadouts::Of(isP1 ? PlayerType::Player1 : PlayerType::Player2);
    return Spawn(SpawnableData(agreed ? agreed->hero : RandomHero()), true, position, isP1);
}

engine::GameObject& PrefabsFactory::GetRandomEnemy(engine::Vec3 position) const {
    return Spawn(SpawnableData(RandomHero()), false, position, false);
}

// The result refers to an entry of Emotions or to the static kNone, not to the pool, so it stays
// valid when the next call clears the pool.
const engine::Template& PrefabsFactory::GetRandomEmotion(EmotionType type) const {
    static const engine::Template kNone;
    // Kept between calls, so a fighter's spawn or defeat allocates no list.
    std::vector<const engine::Template*>& pool = _emotionPool;
    pool.clear();
    for (const auto& emotion : Emotions)
        if (emotion.Type == type) pool.push_back(&emotion.Effect);
    if (pool.empty()) return kNone;
    // The authored shuffle: a coin flip for two, a swap with a random position for each
    // position when there are more.
    if (pool.size() == 2) {
        // With two entries a draw of 0.7 swaps them and returns the second, while 0.5 or less
        // keeps the first.
        if (Rng().Value() > 0.5f) std::swap(pool[0], pool[1]);
    } else if (pool.size() >= 3) {
        const int n = static_cast<int>(pool.size());
        for (int i = 0; i < n; ++i) {
            const int j = Rng().Range(0, n);
            if (j != i) std::swap(pool[static_cast<size_t>(i)], pool[static_cast<size_t>(j)]);
        }
    }
    return *pool.front();
}

engine::GameObject* PrefabsFactory::CreateProjectile(Entity& owner, engine::Vec3 position, engine::Vec3 direction,
                                                     Entity* other, bool thrown) const {
    const Hands* hand = owner.Hand();
    const Weapon* weapon = hand ? hand->Weapon() : nullptr;
    // Checked before anything is instantiated, so a null result leaves no stray object in the
    // scene.
    if (!weapon || !weapon->Bullet()) return nullptr;
    engine::GameObject& shot = owner.engine().Instantiate(weapon->Bullet(), position);
    const engine::Vec2 flight = direction.xy();
    if (thrown) {
        // Only the thrown path passes the opposing fighter on; straight shots get null. Flight
        // drops the z of direction, but position keeps its own.
        if (auto* axe = shot.GetComponent<BulletParaball>()) axe->Construct(&owner, flight, position, other);
    } else if (auto* bullet = shot.GetComponent<Bullet>()) {
        bullet->Construct(&owner, flight, position, nullptr);
    }
    return &shot;
}

engine::GameObject* PrefabsFactory::GetBullet(Entity& owner, engine::Vec3 position, engine::Vec3 direction) const {
    return CreateProjectile(owner, position, direction, nullptr, false);
}

engine::GameObject* PrefabsFactory::GetLasetBullet(Entity& owner, engine::Vec3 position, engine::Vec3 direction) const {
    return CreateProjectile(owner, position, direction, nullptr, false);
}

engine::GameObject* PrefabsFactory::GetBulletCannon(Entity& owner, engine::Vec3 position,
                                                    engine::Vec3 direction) const {
    return CreateProjectile(owner, position, direction, nullptr, false);
}

engine::GameObject* PrefabsFactory::GetBulletParaball(Entity& owner, engine::Vec3 position, engine::Vec3 direction,
                                                      Entity* other) const {
    return CreateProjectile(owner, position, direction, other, true);
}

}  // namespace game
