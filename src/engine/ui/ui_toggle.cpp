/*
 * Flips a stored value on each click the base class lets through and keeps the check graphic's
 * enabled flag equal to it.
 */
#include "engine/ui/ui_toggle.h"

namespace engine {

void UiToggle::Awake() {
    UiSelectable::Awake();
    ShowCheck();
}

void UiToggle::SetIsOn(bool on, bool notify) {
    if (isOn_ == on) return;
    isOn_ = on;
    // Done before notifying, so listeners find the graphic already matching the value.
    ShowCheck();
    if (notify) changed_.Invoke(isOn_);
}

void UiToggle::SetCheckGraphic(UiGraphic* graphic) {
    check_ = graphic;
    ShowCheck();
}

void UiToggle::ShowCheck() {
    if (UiGraphic* g = check_.Get()) g->SetEnabled(isOn_);
}

void UiToggle::OnPointerClick(const PointerEvent& e) {
    if (ConsumeClick(e.pointerId)) SetIsOn(!isOn_);
}

}  // namespace engine
