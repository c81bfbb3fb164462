// Moving through an interface without a pointer: the arrow keys or a controller's d-pad move a
// visible focus over the controls that can be used now, Enter or the bottom face button
// presses the focused one, and Escape or the controller's Back button goes back.
//
// Focusable: an active, interactable selectable (button, toggle) that is the top-most receiver
// at its own centre, so controls under a popup's dark layer are out of reach while it is open.
// The focus appears with the first arrow (or Enter) press, starting on the first focusable
// in drawing order, and hides when a pointer is pressed. When the focused control goes out of
// reach (a popup opened over it, it was hidden) the focus moves to the first one in reach.
//
// A press reaches the focused object exactly like a pointer would (enter, down, up, click,
// with pointer id kNavigationPointer), so every button behaves as under a finger.
//
// Back goes to the top-most active CancelHandler on screen (the last one in drawing order),
// also while navigation is suspended.
//
// Runs in FrameStage::PreUpdate after the pointer routing; draws the focus ring above every
// canvas.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/render/scene_renderer.h"
#include "engine/scene/engine.h"
#include "engine/ui/ui_frame.h"

namespace engine {

inline constexpr int kNavigationPointer = -2;

class UiNavigator : public Subsystem, public OverlayPass {
public:
    explicit UiNavigator(Engine& engine);

    // While suspended, arrows and presses do nothing and the focus is hidden (a match in play
    // uses the same buttons; a screen listening for a new key binding). Back still works.
    void SetSuspended(bool suspended);
    bool Suspended() const { return suspended_; }

    // The focused object while the focus is shown, else null.
    GameObject* Focused() const;

    void Step();

    static constexpr int kOverlayOrder = 1 << 20;  // above every canvas
    int OverlayOrder() const override { return kOverlayOrder; }
    void DrawOverlay(RenderDevice& device) override;

private:
    struct Focusable {
        GameObject* object;
        UiBounds bounds;  // output pixels
    };
    std::vector<Focusable> Reachable();
    void Cancel();
    void Move(Vec2 direction, const std::vector<Focusable>& reachable);
    void SetFocus(ObjectHandle next, Vec2 at);
    void Hide();
    void PressDown();
    void PressUp(bool click);

    Engine& engine_;
    ObjectHandle focused_;
    UiBounds focusBounds_;
    ObjectHandle pressed_;
    bool visible_ = false;
    bool suspended_ = false;
};

}  // namespace engine
