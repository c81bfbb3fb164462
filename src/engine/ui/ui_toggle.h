// An on/off switch: a click flips it, listeners hear the new value, and its check graphic is
// drawn only while it is on.
#pragma once

#include "engine/ui/ui_event.h"
#include "engine/ui/ui_selectable.h"

namespace engine {

class UiToggle : public UiSelectable {
public:
    explicit UiToggle(bool isOn = false) : isOn_(isOn) {}

    bool IsOn() const { return isOn_; }
    // Listeners run only when the value changes and `notify` is set.
    void SetIsOn(bool on, bool notify = true);
    UiEvent<bool>& OnValueChanged() { return changed_; }

    UiGraphic* CheckGraphic() const { return check_.Get(); }
    void SetCheckGraphic(UiGraphic* graphic);

    void OnPointerClick(const PointerEvent& e) override;

protected:
    void Awake() override;

private:
    void ShowCheck();

    bool isOn_;
    Ref<UiGraphic> check_;
    UiEvent<bool> changed_;
};

}  // namespace engine
