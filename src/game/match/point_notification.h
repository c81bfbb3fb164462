// The floating marker of a scored point: it slides half a swing to the left, then blinks
// between the two ends of its swing until it goes, 3 s later (3.4 s in all). While one
// exists no further point can be scored in the round.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

class PointNotification : public engine::Component {
public:
    static constexpr engine::Vec3 Offset{1.5f, 0, 0};
    static constexpr float kSlideSeconds = 0.4f;
    static constexpr float kSwingSeconds = 0.8f;
    static constexpr float kLifeSeconds = 3.0f;

    void Show(engine::Vec3 position);

private:
    engine::Vec3 _left;
    engine::Vec3 _right;
};

}  // namespace game
