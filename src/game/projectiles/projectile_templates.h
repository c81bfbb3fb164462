// Projectile templates of the weapon kinds, each with its side-coloured effects.
#pragma once

#include "engine/scene/engine.h"

namespace game {

engine::Template BulletTemplate();      // rifles and pistols
engine::Template LaserTemplate();       // ray guns
engine::Template CannonBallTemplate();  // cannons
engine::Template AxeTemplate();         // thrown axes

}  // namespace game
