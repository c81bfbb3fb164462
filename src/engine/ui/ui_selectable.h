// Shared behaviour of buttons and toggles: the interactable flag and the colour feedback on
// their target graphic (normal, highlighted under the mouse, pressed, disabled), faded over
// a short time on unscaled time so it also works while the game is paused.
#pragma once

#include <vector>

#include "engine/scene/engine.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

struct SelectableColors {
    Color normal = Color::White();
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.6f, 0.6f, 0.6f, 0.6f};
    float fadeSeconds = 0.08f;
};

class UiSelectable : public Component, public PointerHandler {
public:
    enum class State : uint8_t { Normal, Highlighted, Pressed, Disabled };

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);

    // The graphic tinted by the state; by default the first graphic on the same object.
    UiGraphic* TargetGraphic() const { return target_.Get(); }
    void SetTargetGraphic(UiGraphic* graphic);
    const SelectableColors& Colors() const { return colors_; }
    void SetColors(const SelectableColors& colors) {
        colors_ = colors;
        Wake();
    }

    State CurrentState() const;
    // Some pointer is down on it and still over it.
    bool IsPressed() const;

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerEnter(const PointerEvent& e) override;
    void OnPointerExit(const PointerEvent& e) override;

protected:
    UiSelectable() = default;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Rests out of the frame passes once the tint settled on the state's colour; each method
    // that changes what decides the tint (state, colours, target) wakes it.
    void Update() override;

    // Whether this pointer's press was accepted (the selectable was interactable then).
    bool PressAccepted(int pointerId) const;
    // For a click handler: true once per accepted press and release, when still interactable.
    bool ConsumeClick(int pointerId);

private:
    Color TargetTint() const;
    void ApplyTintNow();

    bool interactable_ = true;
    Ref<UiGraphic> target_;
    bool targetChosen_ = false;
    SelectableColors colors_;
    std::vector<int> down_;      // pointers whose press this accepted
    std::vector<int> inside_;    // pointers over it
    std::vector<int> released_;  // pointers whose accepted press was just released
    Color tint_ = Color::White();
    Color fadeFrom_ = Color::White();
    Color fadeTo_ = Color::White();
    float fadeElapsed_ = 0;
    bool tintShown_ = false;  // the target graphic holds tint_
};

}  // namespace engine
