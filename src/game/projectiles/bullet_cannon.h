// The cannon ball: a slower straight shot that pushes its victim with a fixed force and shows
// its impact on the ground too.
#pragma once

#include "game/projectiles/bullet.h"

namespace game {

class BulletCannon : public Bullet {
public:
    static constexpr float ForceBullet = 200;

    float Speed() const override { return 10; }
    float TimeDestroy() const override { return 2; }
    bool IsSpawnEffectLine() const override { return false; }
    void Construct(Entity* owner, engine::Vec2 direction, engine::Vec3 target, Entity* other) override;
    void OnUpdate() override;
    void OnTrigger(engine::Collider2D& collider) override;
};

}  // namespace game
