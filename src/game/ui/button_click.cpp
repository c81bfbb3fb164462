/*
 * Forwards clicks of the given button, or else its own object's, to EventHandler.
 */
#include "game/ui/button_click.h"

#include "engine/scene/game_object.h"
#include "engine/ui/ui_button.h"
#include "game/core/event_handler.h"

namespace game {

void ButtonClick::Awake() {
    if (!_btn) _btn = gameObject().GetComponent<engine::UiButton>();
    if (!_btn) return;
    // A copy, so the handler does not hold this component.
    const ButtonType type = _type;
    _btn->OnClick().Add([type] { EventHandler::OnClickButton(type); });
}

}  // namespace game
