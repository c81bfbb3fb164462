// The straight shot (rifles, pistols, lasers), and the base of the cannon ball and the thrown
// axe: flies by code from the muzzle, hits the opposing fighter, the ground or the ball, shows
// its effects in the colour of its side and removes itself.
#pragma once

#include "engine/core/math.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"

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
    void SetEffects(BulletEffects effects) { _effects = std::move(effects); }
    const BulletEffects& Effects() const { return _effects; }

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
    engine::Vec2 FlightDirection() const { return {x, y}; }
    bool DestroyedByTime() const { return _destroyByTime; }

protected:
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // The common straight construction.
    void ConstructStraight(Entity* owner, engine::Vec2 direction, engine::Vec3 target);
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
    void SetOwner(Entity* owner);
    void SetReady(bool ready) { _isReady = ready; }
    void SetXStart(float value) { _xStart = value; }

    float x = 0, y = 0;

private:
    BulletEffects _effects;
    bool _isReady = false;
    float _speed = 15;
    engine::Ref<Entity> _owner;
    bool _ownerBlue = false;
    float _xStart = 0;
    bool _isSpawnEffect = false;
    bool _destroyByTime = false;
};

}  // namespace game
