// Keeps a world-space piece of interface (the ready screen) fixed on screen: its object
// follows the main camera's position and scales with the camera's zoom. Runs in LateUpdate
// after the match camera (the camera object comes first in the scene), so it sees that
// frame's zoom.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

class CameraViewAnchor : public engine::Component {
protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Vec2 _offset;  // from the camera, at the starting zoom
    float _startSize = 0;
};

}  // namespace game
