// The reusable press tween of ButtonZoom and ImageZoom: the target's scale from its normal
// size to its pressed size over 0.1 s of real time, kept after completion and paused, so a
// press plays it forwards and a release backwards from wherever it stands.
#pragma once

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {
class Transform;
}

namespace game::detail {

engine::TweenRef MakeZoomTween(engine::Transform& target, engine::Vec3 originalSize, engine::Vec3 maxSize,
                               float duration);

}  // namespace game::detail
