// The fighter templates of the heroes, as a human-driven Player or a computer-driven Enemy.
//
// Tree (root = the body, which carries the Entity, so a hit on the body finds the fighter):
//   Fighter  Rigidbody2D, BoxCollider2D 0.9 x 1.2, HingeJoint2D to the leg, Player or Enemy,
//            body sprite; tag "Player" (human) or "Enemy"
//     Leg    Rigidbody2D, BoxCollider2D, Leg, leg sprite          (hip at (0, -0.52))
//     Band   TeamBand sprite                                      (at (0, -0.30))
//     Hand   Hands, trigger CircleCollider2D, hand sprite          (shoulder at (0.08, -0.12))
//       Target  the aim point, along the arm
//       <weapon> built by Hands::InitHand from the catalogue
// Facing right; the match mirrors the right-hand fighter through the root's x scale.
#pragma once

#include <string>

#include "engine/scene/engine.h"
#include "game/core/enums.h"
#include "game/fighters/enemy_config.h"
#include "game/fighters/entity_config.h"

namespace game {

// Sprite names of a hero's body.
std::string HeroBodySprite(EntityType type);

engine::Template PlayerTemplate(EntityType type, const EntityConfig& config, WeaponID weapon);
engine::Template EnemyTemplate(EntityType type, const EntityConfig& config, const EnemyConfig& enemyConfig,
                               WeaponID weapon);

// Draw order of a fighter's pieces, back to front.
namespace fighter_order {
inline constexpr int kLeg = 10, kBody = 11, kBand = 12, kWeapon = 13, kHand = 14;
}

}  // namespace game
