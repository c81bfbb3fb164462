// Collision categories of fighters and projectiles. The hand's trigger only looks for fighter
// bodies, so it never stops an axe or sees a shot.
#pragma once

#include <cstdint>

namespace game::layers {

inline constexpr uint16_t kDefault = 0x0001;     // arena: ground, walls, ball, elevator
inline constexpr uint16_t kFighterBody = 0x0002;
inline constexpr uint16_t kFighterLeg = 0x0004;
inline constexpr uint16_t kHandSensor = 0x0008;
inline constexpr uint16_t kProjectile = 0x0010;
inline constexpr uint16_t kEffect = 0x0020;      // loose debris of effects
inline constexpr uint16_t kBall = 0x0040;        // the ball obstacle, which shots fly through

inline constexpr uint16_t kAll = 0xFFFF;
inline constexpr uint16_t kHandSensorMask = kFighterBody;
// Projectiles pass each other by: crossing shots have nothing to say to each other, and a
// thousand overlapping sensors would cost more than all the rest of a frame.
inline constexpr uint16_t kProjectileMask = kAll & ~kHandSensor & ~kEffect & ~kProjectile;
// What the anti-tunnelling guard of a straight shot stops at: not the ball it passes through.
inline constexpr uint16_t kShotGuardMask = kProjectileMask & ~kBall;

}  // namespace game::layers
