// The on-screen control for player 2's jump: raises the control events on the bus (see Player).
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace game {

class ButtonJump2 : public engine::Component, public engine::PointerHandler {
public:
    void OnPointerDown(const engine::PointerEvent& event) override;

protected:
    // Until its side is ready, the side's jump key or pad button readies it like a first tap;
    // from then on the fighter reads the keys itself. After every Update, so the fighter does
    // not also take that press as a jump.
    void LateUpdate() override;
};

}  // namespace game
