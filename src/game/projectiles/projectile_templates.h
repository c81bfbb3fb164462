// Projectile templates of the weapon kinds, each with its side-coloured effects.
#pragma once

#include "engine/scene/engine.h"

namespace game {

engine::Template BulletTemplate();      // rifles and pistols
engine::Template LaserTemplate();       // ray guns
engine::Template CannonBallTemplate();  // cannons
engine::Template AxeTemplate();         // thrown axes

// The thrown axe's body, which its flight (and the aim guide's forecast of it) follows.
inline constexpr float kAxeMass = 1.4f;
inline constexpr float kAxeGravityScale = 1.0f;

}  // namespace game
