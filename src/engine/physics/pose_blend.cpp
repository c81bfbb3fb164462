/*
 * Blends between two poses, turning the short way round: from 170 to -170 degrees is a turn of
 * +20, not -340.
 */
#include "engine/physics/pose_blend.h"

namespace engine {

float ShortestTurn(float from, float to) {
    const float turn = NormalizeDegrees(to - from);
    return turn > 180.0f ? turn - 360.0f : turn;
}

Pose2D BlendPose(const Pose2D& from, const Pose2D& to, float fraction) {
    return {Lerp(from.position, to.position, fraction),
            from.rotation + ShortestTurn(from.rotation, to.rotation) * fraction};
}

}  // namespace engine
