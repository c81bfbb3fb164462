// The on-screen controls of one side, the same for both sides: each raises its side's control
// events on the bus (see Player), found in the side's SideControls. ButtonJump, ButtonJump2,
// ButtonAttack and ButtonAttack2 are these for a fixed side.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"
#include "game/core/enums.h"

namespace game {

struct SideControls;

class SideJumpButton : public engine::Component, public engine::PointerHandler {
public:
    explicit SideJumpButton(PlayerType side);
    PlayerType Side() const { return _side; }
    // Nothing while paused; the side's first press only readies it; later presses jump once
    // every side is ready.
    void OnPointerDown(const engine::PointerEvent& event) override;

protected:
    // Until its side is ready, the side's jump key or pad button readies it like a first tap;
    // from then on the fighter reads the keys itself. After every Update, so the fighter does
    // not also take that press as a jump.
    void LateUpdate() override;

private:
    PlayerType _side;
    const SideControls& _controls;
};

class SideAttackButton : public engine::Component, public engine::PointerHandler {
public:
    explicit SideAttackButton(PlayerType side);
    PlayerType Side() const { return _side; }
    // Press winds the attack up, release fires; both only when not paused and every side is ready.
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

private:
    PlayerType _side;
    const SideControls& _controls;
};

}  // namespace game
