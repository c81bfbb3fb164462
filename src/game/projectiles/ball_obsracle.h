// The ball obstacle that projectiles push sideways.
#pragma once

#include "engine/scene/component.h"

namespace game {

class BallObsracle : public engine::Component {
public:
    static constexpr float Force = 300;
    // Pushes right for direction >= 0, left otherwise, over one physics step.
    void OnForce(float direction);
};

}  // namespace game
