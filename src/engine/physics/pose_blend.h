// A body's pose in the world and the blend the renderer draws between two physics steps.
#pragma once

#include "engine/core/math.h"

namespace engine {

struct Pose2D {
    Vec2 position;
    float rotation = 0;  // degrees, counter-clockwise
    constexpr bool operator==(const Pose2D&) const = default;
};

// The signed turn from `from` to `to` the short way round, in (-180, 180].
float ShortestTurn(float from, float to);

// The pose `fraction` (0..1) of the way from `from` to `to`; the rotation turns the short way
// round from `from`, so a body crossing ±180° is never drawn spinning the long way.
Pose2D BlendPose(const Pose2D& from, const Pose2D& to, float fraction);

}  // namespace engine
