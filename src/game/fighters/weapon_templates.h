// The thirteen held weapons: sprite, grip placement in the hand, point of fire, kind and
// projectile.
#pragma once

#include <string>

#include "engine/scene/engine.h"
#include "game/core/enums.h"

namespace game {

// Weapon1..Weapon13; Default and Count have none and answer Pistol / an empty template.
WaeponType WeaponKindOf(WeaponID id);
engine::Template WeaponTemplate(WeaponID id);
// "weapons/w01" ... and "weapons/w01_icon" ...
std::string WeaponSprite(WeaponID id);
std::string WeaponIconSprite(WeaponID id);

}  // namespace game
