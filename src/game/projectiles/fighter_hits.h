// Told the moment a projectile strikes a fighter, before the hit is applied, so the match can
// show it (a flash, a burst, a shake) without the projectiles knowing who is watching.
#pragma once

#include "engine/core/math.h"
#include "game/core/event_list.h"

namespace game {

class Entity;

// What struck: a straight shot (pistol, rifle, laser), a cannon ball or a thrown axe.
enum class HitKind { Shot, CannonBall, Axe };

struct FighterHits {
    // The fighter struck, where the projectile was, and what it was.
    static inline EventList<Entity*, engine::Vec3, HitKind> onHit;
};

}  // namespace game
