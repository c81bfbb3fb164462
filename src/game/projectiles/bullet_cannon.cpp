#include "game/projectiles/bullet_cannon.h"

#include <cmath>

#include "game/fighters/entity.h"

namespace game {

void BulletCannon::Construct(Entity* owner, engine::Vec2 direction, engine::Vec3 target, Entity*) {
    ConstructStraight(owner, direction, target);
    transform().SetRotation(std::atan2(y, x) * engine::kRadToDeg);
}

void BulletCannon::OnUpdate() {
    Bullet::OnUpdate();
    TurnTowardsFlight();
}

void BulletCannon::OnTrigger(engine::Collider2D& collider) {
    Entity* fighter = FighterOf(collider);
    if (!fighter) {
        // As a straight shot: the ground and the arena's other solid pieces end it with its
        // impact, the ball is pushed, anything else is flown through.
        Bullet::OnTrigger(collider);
        return;
    }
    if (fighter == Owner()) return;
    const Entity* owner = Owner();
    const int damage = owner ? owner->Damage() : 0;
    ShowImpactOnce();
    ReportHit(*fighter, HitKind::CannonBall);
    fighter->OnDamaged(HitDirection(), damage, ForceBullet);
    DestroyBullet(false);
}

}  // namespace game
