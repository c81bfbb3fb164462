// A button: listeners for press, release, enter, exit and click. While not interactable it
// ignores presses (no press, release or click) and shows its disabled colour, but it still
// stops pointers from reaching what lies under it.
#pragma once

#include "engine/ui/ui_event.h"
#include "engine/ui/ui_selectable.h"

namespace engine {

class UiButton : public UiSelectable {
public:
    UiEvent<>& OnClick() { return click_; }
    UiEvent<>& OnPress() { return press_; }
    UiEvent<>& OnRelease() { return release_; }
    UiEvent<>& OnEnter() { return enter_; }
    UiEvent<>& OnExit() { return exit_; }

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerEnter(const PointerEvent& e) override;
    void OnPointerExit(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;

private:
    UiEvent<> click_, press_, release_, enter_, exit_;
};

}  // namespace engine
