// The straight shot (rifles, pistols, lasers), and the base of the cannon ball and the thrown
// axe: flies in a straight line from the muzzle, hits the opposing fighter, pushes the ball and
// passes legs on its way, ends at the ground or any other solid piece of the arena, shows its
// effects in the colour of its side and removes itself.
//
// The flight is given to the shot's body once, as its velocity: Box2D then moves it on scaled
// time (slower in slow motion, not at all while paused), and a body that flies keeps its place
// in Box2D's broad phase far more cheaply than one teleported every frame. Box2D finds a step's
// contacts before it moves the bodies, so a hit is placed where the shot stood when it touched
// (Rigidbody2D::ContactPosition), as it would be for a shot moved before each step.
#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "game/projectiles/fighter_hits.h"

namespace game {

class Entity;

// The side-coloured effect templates of a projectile. An effect shows only when both of its
// colours are authored.
struct BulletEffects {
    engine::Template appearBlue, followBlue, impactBlue;
    engine::Template appearRed, followRed, impactRed;
};

class Bullet : public engine::Component {
public:
    void SetEffects(BulletEffects effects) { _effects = std::make_shared<const BulletEffects>(std::move(effects)); }
    // Shared by every shot of a template: a shot is made many times a second.
    void SetEffects(std::shared_ptr<const BulletEffects> effects) { _effects = std::move(effects); }
    const BulletEffects& Effects() const;

    // The collider on the projectile's own object.
    engine::Collider2D* Collider() const;

    virtual float Speed() const { return _speed; }
    virtual float TimeDestroy() const { return 2.0f; }
    virtual bool IsSpawnEffectLine() const { return true; }

    // owner fired it; target is the launch position (the muzzle); direction the unit flight
    // direction; other the opposing fighter (thrown axes only).
    virtual void Construct(Entity* owner, engine::Vec2 direction, engine::Vec3 target, Entity* other);
    // One frame of flight.
    virtual void OnUpdate();
    // The projectile's trigger began touching `collider`.
    virtual void OnTrigger(engine::Collider2D& collider);
    // Removes the projectile, first showing its impact effect once when asked.
    void DestroyBullet(bool isSpawnEffect);

    bool IsReady() const { return _isReady; }
    Entity* Owner() const;
    // Blue when fired by player 1, red for player 2 and the computer.
    bool IsBlueSide() const;
    // -1 when the projectile has travelled left of its launch x, else +1.
    int HitDirection() const;
    // Where the projectile is, for its hits: where it touched, while a contact is being told.
    engine::Vec3 HitPosition() const;
    // Tells FighterHits that this projectile, a `kind`, strikes `fighter`.
    void ReportHit(Entity& fighter, HitKind kind) const;
    engine::Vec2 FlightDirection() const { return {x, y}; }
    bool DestroyedByTime() const { return _destroyByTime; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // The common straight construction.
    void ConstructStraight(Entity* owner, engine::Vec2 direction, engine::Vec3 target);
    // Moves the shot by code: only for a template without a body to fly.
    void FlightStep();
    void TurnTowardsFlight();
    void OnLifetimeEnd();
    void ShowAppearEffect();
    void ShowFollowEffect();
    void ShowImpactEffect();
    // The impact effect, unless already shown.
    void ShowImpactOnce();
    // The fighter whose own object carries `collider`, or null.
    static Entity* FighterOf(engine::Collider2D& collider);
    // A solid piece of the arena (wall, street, elevator door, ground), where a shot ends.
    static bool IsArenaSolid(const engine::Collider2D& collider);
    void SetOwner(Entity* owner);
    void SetReady(bool ready) { _isReady = ready; }
    void SetXStart(float value) { _xStart = value; }

    // What a frame of flight reads comes first and together, next to the engine's part of the
    // component: a thousand shots fly at once, and each memory fetch less counts.
    float x = 0, y = 0;

private:
    // The flight angle, kept with the direction it was worked out for.
    float _angle = 0, _angleX = 0, _angleY = 0;
    bool _isReady = false;
    // Set by the transform whenever its rotation may have changed (see WatchRotation); cleared
    // when the shot is found on course.
    bool _mayBeOffCourse = true;
    // The lifetime, counted here rather than by a delayed call: the shot updates every frame
    // anyway, and a thousand live timers would each be scanned whenever any object dies.
    bool _lifetimeRunning = false;
    engine::Rigidbody2D* _body = nullptr;  // on this object; set when the body carries the flight
    double _lived = 0;
    // The engine's clock, kept from Awake: asking for it every frame reads the object's record,
    // one memory fetch more for every flying shot.
    const engine::Time* _clock = nullptr;
    float _speed = 15;
    std::shared_ptr<const BulletEffects> _effects;
    engine::Ref<Entity> _owner;
    bool _ownerBlue = false;
    float _xStart = 0;
    bool _isSpawnEffect = false;
    bool _destroyByTime = false;
};

}  // namespace game
