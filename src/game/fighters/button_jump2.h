// The on-screen control for player 2's jump: raises the control events on the bus (see Player).
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace game {

class ButtonJump2 : public engine::Component, public engine::PointerHandler {
public:
    void OnPointerDown(const engine::PointerEvent& event) override;
};

}  // namespace game
