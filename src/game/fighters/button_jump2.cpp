#include "game/fighters/button_jump2.h"

#include "engine/core/log.h"
#include "game/core/event_handler.h"
#include "game/core/game_manager.h"

namespace game {

void ButtonJump2::OnPointerDown(const engine::PointerEvent&) {
    if (GameManager::IsPause) return;
    if (!GameManager::IsReadyP2) {
        GameManager::IsReadyP2 = true;
        engine::log::Info(GameManager::IsReadyP2 ? "True" : "False");
        EventHandler::ReadyP2();
    } else if (GameManager::IsReadyAll()) {
        EventHandler::OnButtonJump2(ActionType::Jump);
    }
}

}  // namespace game
