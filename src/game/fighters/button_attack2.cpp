#include "game/fighters/button_attack2.h"

#include "game/core/event_handler.h"
#include "game/core/game_manager.h"

namespace game {

namespace {
bool Accepting() { return !GameManager::IsPause && GameManager::IsReadyAll(); }
}  // namespace

void ButtonAttack2::OnPointerDown(const engine::PointerEvent&) {
    if (Accepting()) EventHandler::OnButtonAttack2(ActionType::Attack);
}

// Also reached when the finger goes away (focus lost): the held attack is released.
void ButtonAttack2::OnPointerUp(const engine::PointerEvent&) {
    if (Accepting()) EventHandler::OnButtonAttack2(ActionType::FinishAttack);
}

}  // namespace game
