/*
 * Animates the marker with two chained tweens: completing the slide starts the swing and the
 * countdown to its removal.
 */
#include "game/match/point_notification.h"

#include "engine/scene/engine.h"
#include "engine/tween/transform_tweens.h"

namespace game {

void PointNotification::Show(engine::Vec3 position) {
    transform().SetPosition(position);
    _left = position - Offset;
    _right = position + Offset;
    engine::TweenMove(engine().tweens(), transform(), _left, kSlideSeconds).OnComplete([this] {
        engine::TweenMove(engine().tweens(), transform(), _right, kSwingSeconds)
            .SetEase(engine::Ease::Flash)
            .SetLoops(-1, engine::LoopType::Yoyo);
        // The swing loops without end, so this delayed destroy is what limits the marker's life.
        engine().Destroy(gameObject(), kLifeSeconds);
    });
}

}  // namespace game
