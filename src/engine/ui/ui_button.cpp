/*
 * Invokes the button's listeners, for every event but the click after UiSelectable has handled the
 * same event.
 */
#include "engine/ui/ui_button.h"

namespace engine {

void UiButton::OnPointerDown(const PointerEvent& e) {
    UiSelectable::OnPointerDown(e);
    if (PressAccepted(e.pointerId)) press_.Invoke();
}

void UiButton::OnPointerUp(const PointerEvent& e) {
    // Asked before the base class handles the release, so the answer reflects the press as it
    // stood when the pointer went up.
    const bool accepted = PressAccepted(e.pointerId);
    UiSelectable::OnPointerUp(e);
    if (accepted) release_.Invoke();
}

void UiButton::OnPointerEnter(const PointerEvent& e) {
    UiSelectable::OnPointerEnter(e);
    if (Interactable()) enter_.Invoke();
}

void UiButton::OnPointerExit(const PointerEvent& e) {
    UiSelectable::OnPointerExit(e);
    if (Interactable()) exit_.Invoke();
}

void UiButton::OnPointerClick(const PointerEvent& e) {
    if (ConsumeClick(e.pointerId)) click_.Invoke();
}

}  // namespace engine
