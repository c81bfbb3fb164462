// The menu's idle watch: after kIdleSeconds without a key, tap or controller button (and
// with no popup open), the computer plays a match by itself behind the menu's title until
// any input (see AttractPilot).
#pragma once

#include "engine/scene/component.h"

namespace game {

class AttractMode : public engine::Component {
public:
    static constexpr float kIdleSeconds = 30;

    float IdleSeconds() const { return _idle; }

protected:
    void Update() override;

private:
    float _idle = 0;
    bool _started = false;
};

}  // namespace game
