// The tap-to-start control of the first round: one touch readies both sides, starts the
// match and shows the start banner. Ignored while paused or once the blue side is ready; in
// later rounds (the flags are still set) it hides itself at once, and it also steps aside
// when the match is started from the jump controls instead.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace game {

class TapToStartButton : public engine::Component, public engine::PointerHandler {
public:
    void TapToStart();
    void OnPointerDown(const engine::PointerEvent& event) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Hide();

    bool _subscribed = false;
};

}  // namespace game
