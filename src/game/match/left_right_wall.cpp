/*
 * Spawns the dust effect at the first contact point of a collision.
 */
#include "game/match/left_right_wall.h"

#include "engine/physics/collision_2d.h"
#include "engine/scene/engine.h"
#include "game/catalogue/prefabs_factory.h"

namespace game {

void LeftRightWall::OnCollisionEnter2D(const engine::Collision2D& collision) {
    const PrefabsFactory* prefabs = PrefabsFactory::Instance();
    // Without a factory, an effect prefab or a contact there is nothing to place.
    if (!prefabs || !prefabs->HitGroundDieEffect || collision.contactCount == 0) return;
    const engine::Vec2 p = collision.contacts[0].point;
    engine().Instantiate(prefabs->HitGroundDieEffect, {p.x, p.y, 0});
}

}  // namespace game
