// The menu's idle watch: after kIdleSeconds without a key, tap or controller button (and
// with no popup open), the computer plays a match by itself behind the menu's title until
// any input (see AttractPilot).
#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace game {

class AttractMode : public engine::Component {
public:
    static constexpr float kIdleSeconds = 30;

    float IdleSeconds() const { return _idle; }

protected:
    void Update() override;

private:
    // Whether a popup is showing; the answer is kept until the hierarchy changes, as finding
    // one walks every component of the scene.
    bool PopupShowing();

    float _idle = 0;
    uint64_t _popupCheckedAt = ~uint64_t{0};  // the HierarchyVersion of the kept answer
    bool _popupShowing = false;
    bool _started = false;
};

}  // namespace game
