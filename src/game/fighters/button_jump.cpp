#include "game/fighters/button_jump.h"

#include "game/core/event_handler.h"
#include "game/core/game_manager.h"

namespace game {

void ButtonJump::OnPointerDown(const engine::PointerEvent&) {
    if (GameManager::IsPause) return;
    if (!GameManager::IsReadyP1) {
        // The first press only readies the side.
        GameManager::IsReadyP1 = true;
        EventHandler::ReadyP1();
    } else if (GameManager::IsReadyAll()) {
        EventHandler::OnButtonJump(ActionType::Jump);
    }
}

}  // namespace game
