// The thrown axe: launched once by a force, then flown by physics along an arc while it spins.
// It damages at most one fighter once, stops spinning at its first contact with anything but
// its owner, and fades out 3 s after the throw.
#pragma once

#include "engine/core/math.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/projectiles/bullet.h"

namespace game {

class BulletParaball : public Bullet {
public:
    static constexpr float Force = 500;
    static constexpr engine::Color DestroyColor{1, 1, 1, 0};

    void SetRigidbody(engine::Rigidbody2D* rid) { _rid = rid; }
    void Construct(Entity* owner, engine::Vec2 direction, engine::Vec3 target, Entity* other) override;
    void OnUpdate() override;
    void OnTrigger(engine::Collider2D& collider) override;
    bool IsTarget() const { return _isTarget; }

protected:
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    void OnHit(engine::Collider2D& collider);
    void StartFade();

    engine::Ref<engine::Rigidbody2D> _rid;
    // The sprite being faded out. A member, so the fade's callbacks capture only the axe and
    // fit std::function's inline storage: an axe is thrown every few seconds.
    engine::Ref<engine::SpriteRenderer> _fading;
    engine::Vec3 _angleRoration{0, 0, 1};
    bool _isTarget = false;
};

}  // namespace game
