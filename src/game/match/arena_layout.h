// Where the pieces of our rooftop arenas sit, in world units. The roof's walkable top is
// y = 0; fighters enter at y = 1 (MainGame), a street below catches whoever falls.
#pragma once

#include "engine/core/math.h"

namespace game::arena {

inline constexpr engine::Vec3 kGroundPos{0, -1, 0};  // roof centre; the art is 12 × 2
inline constexpr float kRoofHalfWidth = 6.0f;
inline constexpr float kElevatorTop = 2.6f;  // the door's height above the roof centre when up
inline constexpr engine::Vec3 kCameraPos{0, 1.6f, -10};
// The starting view is as wide on every screen (the size follows the aspect), so the whole
// arena shows at first and the camera's zoom-in target is the same everywhere.
inline constexpr float kCameraHalfWidth = 8.6f;  // its margins (2 inside) lie within the arena
inline constexpr float kWallX = 10.5f;           // side walls, beyond the arena bounds (±7)
inline constexpr float kStreetTop = -14.0f;      // top of the restart floor
inline constexpr engine::Vec3 kBackdropPos{0, 2.4f, 0};
inline constexpr float kBackdropScale = 1.7f;

// Sorting orders, back to front; fighters draw at 10 to 14.
namespace order {
inline constexpr int kBackdrop = -100;
inline constexpr int kCloud = -90;
inline constexpr int kCity = -85;
inline constexpr int kBuilding = -80;
inline constexpr int kWall = -60;
inline constexpr int kStreet = -50;
inline constexpr int kElevator = -5;
inline constexpr int kRoof = 0;
inline constexpr int kBall = 5;
inline constexpr int kReady = 40;
}  // namespace order

}  // namespace game::arena
