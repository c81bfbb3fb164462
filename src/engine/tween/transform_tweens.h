// Tweens of a transform's position, scale and rotation.
//
// Each tween targets the transform (so KillByTarget(&transform) stops it) and belongs to the
// transform's object (so destroying the object cancels it). The start value is read when the
// tween starts; the default ease and every other rule are those of engine/tween/tween.h.
#pragma once

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {

class Transform;

// World position.
TweenRef TweenMove(TweenManager& tweens, Transform& transform, Vec3 end, float duration);
TweenRef TweenLocalMove(TweenManager& tweens, Transform& transform, Vec3 end, float duration);
TweenRef TweenScale(TweenManager& tweens, Transform& transform, Vec3 end, float duration);
// Local Euler angles in degrees, each turning the short way round (from 350 to 10 passes 0).
TweenRef TweenLocalRotate(TweenManager& tweens, Transform& transform, Vec3 endEuler, float duration);

}  // namespace engine
