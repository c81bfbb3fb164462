#include "game/fighters/side_controls.h"

#include "game/core/event_handler.h"
#include "game/core/game_manager.h"

namespace game {
namespace {

size_t IndexOf(PlayerType side) { return IsPlayer1(side) ? 0 : 1; }

SideControls& Entry(PlayerType side) {
    static SideControls sides[] = {
        {&GameManager::IsReadyP1, &EventHandler::onReadyP1, &EventHandler::onButtonJump, &EventHandler::onButtonAttack,
         &GameManager::MainPlayer, DefaultBinding(PlayerType::Player1), DefaultPad(PlayerType::Player1), false},
        {&GameManager::IsReadyP2, &EventHandler::onReadyP2, &EventHandler::onButtonJump2,
         &EventHandler::onButtonAttack2, &GameManager::MainPlayer2, DefaultBinding(PlayerType::Player2),
         DefaultPad(PlayerType::Player2), true},
    };
    return sides[IndexOf(side)];
}

}  // namespace

const SideControls& ControlsOf(PlayerType side) { return Entry(side); }

bool SideControls::JumpPressed(const engine::Input& input) const {
    return input.GetKeyDown(binding.jumpKey) || input.GetPadDown(pad, binding.padJump);
}

bool SideControls::AttackPressed(const engine::Input& input) const {
    return input.GetKeyDown(binding.attackKey) || input.GetPadDown(pad, binding.padAttack);
}

bool SideControls::AttackReleased(const engine::Input& input) const {
    return input.GetKeyUp(binding.attackKey) || input.GetPadUp(pad, binding.padAttack);
}

SideBinding DefaultBinding(PlayerType side) {
    using engine::Key;
    return IsPlayer1(side) ? SideBinding{Key::W, Key::E} : SideBinding{Key::O, Key::P};
}

int DefaultPad(PlayerType side) { return static_cast<int>(IndexOf(side)); }

void ApplyBinding(PlayerType side, const SideBinding& binding, int pad) {
    SideControls& entry = Entry(side);
    entry.binding = binding;
    entry.pad = pad;
}

}  // namespace game
