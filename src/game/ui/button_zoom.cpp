/*
 * Adds a check of the object's own button to the press zoom; without a button the base alone
 * decides.
 */
#include "game/ui/button_zoom.h"

#include "engine/scene/engine.h"
#include "engine/ui/ui_button.h"

namespace game {

void ButtonZoom::Awake() {
    PressZoom::Awake();
    _button = gameObject().GetComponent<engine::UiButton>();
}

bool ButtonZoom::Reacts() const { return (!_button || _button->Interactable()) && PressZoom::Reacts(); }

}  // namespace game
