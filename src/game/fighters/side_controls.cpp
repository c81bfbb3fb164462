/*
 * Keeps both sides' controls in a single static table, so the reference ControlsOf returns stays
 * good and callers may hold on to it. The entries point at the static flags, events and players
 * themselves, so reads through them are always current.
 */
#include "game/fighters/side_controls.h"

#include "game/core/event_handler.h"
#include "game/core/game_manager.h"

namespace game {

const SideControls& ControlsOf(PlayerType side) {
    using engine::Key;
    using engine::PadButton;
    static const SideControls sides[] = {
        {&GameManager::IsReadyP1, &EventHandler::onReadyP1, &EventHandler::onButtonJump,
         &EventHandler::onButtonAttack, &GameManager::MainPlayer, Key::W, Key::E, 0, PadButton::South,
         PadButton::East, false},
        {&GameManager::IsReadyP2, &EventHandler::onReadyP2, &EventHandler::onButtonJump2,
         &EventHandler::onButtonAttack2, &GameManager::MainPlayer2, Key::O, Key::P, 1, PadButton::South,
         PadButton::East, true},
    };
    return sides[IsPlayer1(side) ? 0 : 1];
}

}  // namespace game
