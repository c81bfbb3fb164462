/*
 * Start records the offset from the camera and its size, and LateUpdate scales both the offset and
 * the object by the zoom since then.
 */
#include "game/match/camera_view_anchor.h"

#include "engine/render/camera.h"
#include "engine/scene/engine.h"

namespace game {

void CameraViewAnchor::Start() {
    const engine::Camera* camera = engine::Camera::Main(engine());
    if (!camera) return;
    _startSize = camera->OrthographicSize();
    _offset = transform().Position().xy() - camera->transform().Position().xy();
}

void CameraViewAnchor::LateUpdate() {
    const engine::Camera* camera = engine::Camera::Main(engine());
    if (!camera || _startSize <= 0) return;
    // A size going from 5 to 4 gives k = 0.8, so an offset of 2 becomes 1.6 and keeps its share of
    // the view.
    const float k = camera->OrthographicSize() / _startSize;
    const engine::Vec2 at = camera->transform().Position().xy() + _offset * k;
    transform().SetPosition({at.x, at.y, transform().Position().z});
    transform().SetLocalScale({k, k, 1});
}

}  // namespace game
