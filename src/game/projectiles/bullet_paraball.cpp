/*
 * Throws a spinning axe with one push and leaves its path to the physics body, so OnUpdate only
 * turns it. Trigger and solid contacts both lead to OnHit, which settles damage and clears the
 * ready flag that Bullet::Update checks before each OnUpdate. A delayed call made in Construct
 * starts the fade, and the end of the fade destroys the object.
 */
#include "game/projectiles/bullet_paraball.h"

#include "engine/physics/collision_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/fighters/entity.h"

namespace game {

namespace {
constexpr float kSpinDegreesPerSecond = 300.0f;
constexpr float kFadeAfterSeconds = 3.0f;
constexpr float kFadeSeconds = 0.2f;
}  // namespace

// Does not go through ConstructStraight, so the base lifetime never starts running; its 2 seconds
// would end the axe before the fade begins at 3.
void BulletParaball::Construct(Entity* owner, engine::Vec2 direction, engine::Vec3 target, Entity*) {
    SetOwner(owner);
    transform().SetPosition(target);
    SetXStart(target.x);
    if (engine::Collider2D* mine = Collider()) {
        auto& physics = engine().physics();
        if (owner && owner->Collider2D()) physics.IgnoreCollision(*mine, *owner->Collider2D());
        // The leg carries no Entity, so OnHit could not tell it from scenery and touching it would
        // stop the spin.
        if (owner && owner->LegCollider()) physics.IgnoreCollision(*mine, *owner->LegCollider());
    }
    _isTarget = false;
    SetReady(true);
    if (engine::Rigidbody2D* rb = _rid.Get()) rb->AddForce(direction * Force, engine::ForceMode::Force);
    engine().tweens().DelayedCall(kFadeAfterSeconds, [this] { StartFade(); }).SetLink(Handle());
}

void BulletParaball::StartFade() {
    auto* sprite = gameObject().GetComponentInChildren<engine::SpriteRenderer>();
    if (!sprite) {
        DestroyBullet(false);
        return;
    }
    _fading = sprite;
    engine()
        .tweens()
        .To<engine::Color>([this] { return _fading ? _fading->GetColor() : DestroyColor; },
                           [this](engine::Color c) {
                               if (_fading) _fading->SetColor(c);
                           },
                           DestroyColor, kFadeSeconds)
        .SetLink(Handle())
        .OnComplete([this] { DestroyBullet(false); });
}

void BulletParaball::OnUpdate() {
    const float dt = engine().time().DeltaTime();
    transform().SetRotation(transform().Rotation() + _angleRoration.z * dt * kSpinDegreesPerSecond);
}

void BulletParaball::OnTrigger(engine::Collider2D& collider) { OnHit(collider); }

void BulletParaball::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.collider) OnHit(*collision.collider);
}

void BulletParaball::OnHit(engine::Collider2D& collider) {
    Entity* fighter = FighterOf(collider);
    // Returns before SetReady, so brushing its thrower leaves the axe spinning.
    if (fighter && fighter == Owner()) return;
    // Once _isTarget is set, later touches of a fighter skip the damage and only reach SetReady.
    if (fighter && !_isTarget) {
        _isTarget = true;
        const Entity* owner = Owner();
        const int damage = owner ? owner->Damage() : 0;
        ReportHit(*fighter, HitKind::Axe);
        fighter->OnDamaged(HitDirection(), damage, 0.0f);
    }
    // Any other contact just stops the spin; the axe lies about until it fades.
    SetReady(false);
}

}  // namespace game
