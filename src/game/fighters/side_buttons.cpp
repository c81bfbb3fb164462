#include "game/fighters/side_buttons.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "game/core/game_manager.h"
#include "game/fighters/side_controls.h"

namespace game {

SideJumpButton::SideJumpButton(PlayerType side) : _controls(ControlsOf(side)) {}

void SideJumpButton::LateUpdate() {
    if (*_controls.isReady) return;
    const engine::Input& input = engine().input();
    if (input.GetKeyDown(_controls.jumpKey) || input.GetPadDown(_controls.pad, _controls.padJump)) OnPointerDown({});
}

void SideJumpButton::OnPointerDown(const engine::PointerEvent&) {
    if (GameManager::IsPause) return;
    if (!*_controls.isReady) {
        // The first press only readies the side.
        *_controls.isReady = true;
        if (_controls.logsReady) engine::log::Info(*_controls.isReady ? "True" : "False");
        _controls.onReady->Raise();
    } else if (GameManager::IsReadyAll()) {
        _controls.onJump->Raise(ActionType::Jump);
    }
}

namespace {
bool Accepting() { return !GameManager::IsPause && GameManager::IsReadyAll(); }
}  // namespace

SideAttackButton::SideAttackButton(PlayerType side) : _controls(ControlsOf(side)) {}

void SideAttackButton::OnPointerDown(const engine::PointerEvent&) {
    if (Accepting()) _controls.onAttack->Raise(ActionType::Attack);
}

// Also reached when the finger goes away (focus lost): the held attack is released.
void SideAttackButton::OnPointerUp(const engine::PointerEvent&) {
    if (Accepting()) _controls.onAttack->Raise(ActionType::FinishAttack);
}

}  // namespace game
