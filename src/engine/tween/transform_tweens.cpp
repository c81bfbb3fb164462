/*
 * Builds each tween from a getter, a setter and an end value, then tags it with its target and
 * owner in one shared helper. The lambdas keep a raw Transform pointer, so the owner link is what
 * stops them from running after the object is destroyed; a new kind of tween needs it too.
 */
#include "engine/tween/transform_tweens.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

TweenRef Owned(TweenRef tween, Transform& transform) {
    return tween.SetTarget(&transform).SetLink(transform.gameObject().Handle());
}

// The angle equal to 'from' (modulo 360) that lies within half a turn of 'to'.
float Nearest(float from, float to) {
    // fmod keeps the sign of its first argument, so delta stays within one turn and a single
    // correction is enough. From 350 to 10, delta 340 becomes -20 and the start reads -10.
    float delta = std::fmod(from - to, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta < -180.0f) delta += 360.0f;
    return to + delta;
}

}  // namespace

TweenRef TweenMove(TweenManager& tweens, Transform& transform, Vec3 end, float duration) {
    Transform* t = &transform;
    return Owned(tweens.To<Vec3>([t] { return t->Position(); }, [t](Vec3 p) { t->SetPosition(p); }, end, duration),
                 transform);
}

TweenRef TweenLocalMove(TweenManager& tweens, Transform& transform, Vec3 end, float duration) {
    Transform* t = &transform;
    return Owned(
        tweens.To<Vec3>([t] { return t->LocalPosition(); }, [t](Vec3 p) { t->SetLocalPosition(p); }, end, duration),
        transform);
}

TweenRef TweenScale(TweenManager& tweens, Transform& transform, Vec3 end, float duration) {
    Transform* t = &transform;
    return Owned(tweens.To<Vec3>([t] { return t->LocalScale(); }, [t](Vec3 s) { t->SetLocalScale(s); }, end, duration),
                 transform);
}

TweenRef TweenLocalRotate(TweenManager& tweens, Transform& transform, Vec3 endEuler, float duration) {
    Transform* t = &transform;
    // Reading the start as its nearest equivalent makes the tween take the short way round.
    auto start = [t, endEuler] {
        const Vec3 e = t->LocalEulerAngles();
        // Each axis is shifted on its own and the end stays as given: going from 0 to 370 starts
        // at 360 and turns 10 degrees.
        return Vec3{Nearest(e.x, endEuler.x), Nearest(e.y, endEuler.y), Nearest(e.z, endEuler.z)};
    };
    return Owned(tweens.To<Vec3>(
                     start, [t](Vec3 e) { t->SetLocalEulerAngles(e); }, endEuler, duration),
                 transform);
}

}  // namespace engine
