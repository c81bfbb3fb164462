#include "game/projectiles/projectile_templates.h"

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/catalogue/sprite_lookup.h"
#include "game/fighters/physics_layers.h"
#include "game/projectiles/bullet.h"
#include "game/projectiles/bullet_cannon.h"
#include "game/projectiles/bullet_paraball.h"
#include "game/projectiles/dont_go_through_things_2d.h"
#include "game/projectiles/effect_templates.h"

namespace game {

namespace {

// Above the shot trails at 18 and below the flashes and impacts at 30.
constexpr int kProjectileOrder = 20;

// Shots fly on the velocity given at launch: a dynamic body without gravity, so their
// triggers notice the static ground and walls too.
engine::Rigidbody2D& FlyingBody(engine::GameObject& root) {
    auto& rb = root.AddComponent<engine::Rigidbody2D>();
    rb.SetGravityScale(0);
    // Keeps the shot at the angle it was launched with, whatever it touches.
    rb.SetFreezeRotation(true);
    // A sleeping body is skipped by the physics step, so a shot must stay awake to keep reporting
    // what it overlaps.
    rb.SetSleepingAllowed(false);
    return rb;
}

// Category and mask work as a pair: Box2D lets two shapes meet only if each one's mask accepts the
// other's category. A trigger reports overlaps without being pushed, a solid collider gets real
// contacts.
void AsProjectile(engine::Collider2D& collider, bool trigger) {
    collider.SetTrigger(trigger);
    collider.SetCategoryBits(layers::kProjectile);
    collider.SetMaskBits(layers::kProjectileMask);
}

void Guard(engine::GameObject& root, engine::Collider2D& collider) {
    auto& guard = root.AddComponent<DontGoThroughThings2D>();
    guard.layerMask = layers::kShotGuardMask;
    guard.SetCollider(&collider);
}

BulletEffects MakeShotEffects(bool cannon) {
    BulletEffects fx;
    fx.appearBlue = effects::ShotAppear(true);
    fx.appearRed = effects::ShotAppear(false);
    fx.followBlue = effects::ShotTrail(true);
    fx.followRed = effects::ShotTrail(false);
    fx.impactBlue = cannon ? effects::CannonImpact(true) : effects::ShotImpact(true);
    fx.impactRed = cannon ? effects::CannonImpact(false) : effects::ShotImpact(false);
    return fx;
}

// Built once and shared by every shot.
std::shared_ptr<const BulletEffects> ShotEffects(bool cannon) {
    // Both sets are built on the first call, whichever is asked for. They are const because all
    // shots of a kind point at the same one.
    static const auto shot = std::make_shared<const BulletEffects>(MakeShotEffects(false));
    static const auto ball = std::make_shared<const BulletEffects>(MakeShotEffects(true));
    return cannon ? ball : shot;
}

engine::Template StraightShot(const char* name, const char* sprite, engine::Vec2 size) {
    // The effects are taken when the weapon is built, so the first shot of a process does not
    // build them in the middle of a fight.
    return {name, [sprite = KeptSprite(sprite), size, effects = ShotEffects(false)](engine::GameObject& root) {
                root.AddComponent<engine::SpriteRenderer>(sprite.Get()).SetSortingOrder(kProjectileOrder);
                FlyingBody(root);
                auto& collider = root.AddComponent<engine::BoxCollider2D>(size);
                AsProjectile(collider, true);
                root.AddComponent<Bullet>().SetEffects(effects);
                Guard(root, collider);
            }};
}

}  // namespace

engine::Template BulletTemplate() { return StraightShot("Bullet", "projectiles/bullet", {0.2f, 0.08f}); }

engine::Template LaserTemplate() { return StraightShot("LaserBullet", "projectiles/laser", {0.4f, 0.08f}); }

engine::Template CannonBallTemplate() {
    return {"CannonBall",
            [sprite = KeptSprite("projectiles/cannon_ball"), effects = ShotEffects(true)](engine::GameObject& root) {
                root.AddComponent<engine::SpriteRenderer>(sprite.Get()).SetSortingOrder(kProjectileOrder);
                FlyingBody(root);
                auto& collider = root.AddComponent<engine::CircleCollider2D>(0.15f);
                AsProjectile(collider, true);
                root.AddComponent<BulletCannon>().SetEffects(effects);
                Guard(root, collider);
            }};
}

engine::Template AxeTemplate() {
    return {"ThrownAxe", [sprite = KeptSprite("projectiles/axe_spin")](engine::GameObject& root) {
                root.AddComponent<engine::SpriteRenderer>(sprite.Get()).SetSortingOrder(kProjectileOrder);
                auto& rb = root.AddComponent<engine::Rigidbody2D>();
                rb.SetMass(kAxeMass);
                rb.SetGravityScale(kAxeGravityScale);
                rb.SetLinearDamping(0.1f);
                rb.SetAngularDamping(2.0f);
                // Fast and small: continuous collision against the moving fighters too.
                rb.SetBullet(true);
                // A flat blade that lands and stays: an axe that missed must not roll on into
                // the opponent.
                auto& collider = root.AddComponent<engine::BoxCollider2D>(engine::Vec2{0.42f, 0.3f});
                collider.SetBounciness(0.0f);
                collider.SetFriction(1.0f);
                AsProjectile(collider, false);
                auto& axe = root.AddComponent<BulletParaball>();
                axe.SetRigidbody(&rb);
            }};
}

}  // namespace game
