// Collision categories of fighters and projectiles. The hand's trigger only looks for fighter
// bodies, so it never stops an axe or sees a shot.
#pragma once

#include <cstdint>

namespace game::layers {

inline constexpr uint16_t kDefault = 0x0001;  // arena: ground, walls, street, elevator door
inline constexpr uint16_t kFighterBody = 0x0002;
inline constexpr uint16_t kFighterLeg = 0x0004;
inline constexpr uint16_t kHandSensor = 0x0008;
inline constexpr uint16_t kProjectile = 0x0010;
inline constexpr uint16_t kEffect = 0x0020;  // loose debris of effects
inline constexpr uint16_t kBall = 0x0040;    // the ball obstacle, which shots push and fly through

inline constexpr uint16_t kAll = 0xFFFF;
inline constexpr uint16_t kHandSensorMask = kFighterBody;
// Projectiles pass each other by: crossing shots have nothing to say to each other, and a
// thousand overlapping sensors would cost more than all the rest of a frame.
inline constexpr uint16_t kProjectileMask = kAll & ~kHandSensor & ~kEffect & ~kProjectile;
// The solid pieces of the arena: a straight shot ends there with its impact.
inline constexpr uint16_t kShotStop = kDefault;
// What the anti-tunnelling guard of a straight shot holds it at: only what ends it, the arena's
// solid pieces and fighter bodies. Held at a leg or the ball, which it flies through, it would
// hang there.
inline constexpr uint16_t kShotGuardMask = kShotStop | kFighterBody;

}  // namespace game::layers
