/*
 * Handles player 2's jump button: the first press outside a pause readies the side, and later
 * presses jump once everyone is ready. LateUpdate polls the keyboard and pad 1 only until that
 * first press.
 */
#include "game/fighters/button_jump2.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "game/core/event_handler.h"
#include "game/core/game_manager.h"

namespace game {

void ButtonJump2::LateUpdate() {
    if (GameManager::IsReadyP2) return;
    const engine::Input& input = engine().input();
    if (input.GetKeyDown(engine::Key::O) || input.GetPadDown(1, engine::PadButton::South)) OnPointerDown({});
}

void ButtonJump2::OnPointerDown(const engine::PointerEvent&) {
    if (GameManager::IsPause) return;
    if (!GameManager::IsReadyP2) {
        // Set before ReadyP2 is raised, so whatever that calls already sees the side as ready.
        GameManager::IsReadyP2 = true;
        engine::log::Info(GameManager::IsReadyP2 ? "True" : "False");
        EventHandler::ReadyP2();
    } else if (GameManager::IsReadyAll()) {
        EventHandler::OnButtonJump2(ActionType::Jump);
    }
}

}  // namespace game
