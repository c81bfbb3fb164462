/*
 * Turns player 1's jump presses into one of two events: the first readies the side, later ones
 * jump once both sides are ready. Until then LateUpdate feeds key and pad presses through the same
 * handler.
 */
#include "game/fighters/button_jump.h"

#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "game/core/event_handler.h"
#include "game/core/game_manager.h"

namespace game {

void ButtonJump::LateUpdate() {
    if (GameManager::IsReadyP1) return;
    const engine::Input& input = engine().input();
    if (input.GetKeyDown(engine::Key::W) || input.GetPadDown(0, engine::PadButton::South)) OnPointerDown({});
}

void ButtonJump::OnPointerDown(const engine::PointerEvent&) {
    if (GameManager::IsPause) return;
    if (!GameManager::IsReadyP1) {
        // The first press only readies the side.
        GameManager::IsReadyP1 = true;
        EventHandler::ReadyP1();
    } else if (GameManager::IsReadyAll()) {
        // A press while the other side is still unready does nothing.
        EventHandler::OnButtonJump(ActionType::Jump);
    }
}

}  // namespace game
