#include "game/fighters/button_attack.h"

#include "game/core/event_handler.h"
#include "game/core/game_manager.h"

namespace game {

namespace {
bool Accepting() { return !GameManager::IsPause && GameManager::IsReadyAll(); }
}  // namespace

void ButtonAttack::OnPointerDown(const engine::PointerEvent&) {
    if (Accepting()) EventHandler::OnButtonAttack(ActionType::Attack);
}

// Also reached when the finger goes away (focus lost): the held attack is released.
void ButtonAttack::OnPointerUp(const engine::PointerEvent&) {
    if (Accepting()) EventHandler::OnButtonAttack(ActionType::FinishAttack);
}

}  // namespace game
