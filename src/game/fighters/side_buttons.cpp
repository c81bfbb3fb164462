/*
 * Turns taps on a side's buttons, or a byte of control bits, into events on that side's bus. Both
 * routes end in the same press and release functions, so the pause and readiness rules hold for
 * either. While ControlRouting::Capture is set, a button hands over its bit and raises nothing
 * itself; ApplyControls is what turns such bits into events.
 */
#include "game/fighters/side_buttons.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "game/core/game_manager.h"
#include "game/fighters/control_capture.h"
#include "game/fighters/side_controls.h"
#include "game/online/online_packet.h"

namespace game {

namespace {

bool Accepting() { return !GameManager::IsPause && GameManager::IsReadyAll(); }

void PressJump(const SideControls& controls) {
    if (GameManager::IsPause) return;
    if (!*controls.isReady) {
        // The first press only readies the side.
        *controls.isReady = true;
        if (controls.logsReady) engine::log::Info(*controls.isReady ? "True" : "False");
        // The flag is set before the event goes out, so a listener that reads it already finds the
        // side ready.
        controls.onReady->Raise();
    } else if (GameManager::IsReadyAll()) {
        controls.onJump->Raise(ActionType::Jump);
    }
}

void PressAttack(const SideControls& controls) {
    if (Accepting()) controls.onAttack->Raise(ActionType::Attack);
}

// A release during a pause is dropped, not kept for later, so the fighter hears no FinishAttack
// for it.
void ReleaseAttack(const SideControls& controls) {
    if (Accepting()) controls.onAttack->Raise(ActionType::FinishAttack);
}

// True when the press was captured for a later frame.
bool Captured(PlayerType side, uint8_t bit) {
    if (!ControlRouting::Capture) return false;
    ControlRouting::Capture(side, bit);
    return true;
}

}  // namespace

void ApplyControls(PlayerType side, uint8_t bits) {
    const SideControls& controls = ControlsOf(side);
    if (bits & online::kJump) PressJump(controls);
    const bool down = bits & online::kAttackDown, up = bits & online::kAttackUp;
    // One byte can hold both edges, and this bit gives their order. Down and up alone raise Attack
    // then FinishAttack, a quick tap; with kReleaseFirst the old hold is fired first and the new
    // press stays held.
    if (up && (bits & online::kReleaseFirst)) ReleaseAttack(controls);
    if (down) PressAttack(controls);
    if (up && !(bits & online::kReleaseFirst)) ReleaseAttack(controls);
}

SideJumpButton::SideJumpButton(PlayerType side) : _side(side), _controls(ControlsOf(side)) {}

void SideJumpButton::LateUpdate() {
    if (*_controls.isReady || ControlRouting::Capture) return;
    const engine::Input& input = engine().input();
    // The handler ignores its event, so an empty one will do, and keys and taps share one path.
    if (_controls.JumpPressed(input)) OnPointerDown({});
}

void SideJumpButton::OnPointerDown(const engine::PointerEvent&) {
    if (!Captured(_side, online::kJump)) PressJump(_controls);
}

SideAttackButton::SideAttackButton(PlayerType side) : _side(side), _controls(ControlsOf(side)) {}

void SideAttackButton::OnPointerDown(const engine::PointerEvent&) {
    if (!Captured(_side, online::kAttackDown)) PressAttack(_controls);
}

// Also reached when the finger goes away (focus lost): the held attack is released.
void SideAttackButton::OnPointerUp(const engine::PointerEvent&) {
    if (!Captured(_side, online::kAttackUp)) ReleaseAttack(_controls);
}

}  // namespace game
