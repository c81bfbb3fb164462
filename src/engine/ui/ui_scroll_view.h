// A scrolling area: a viewport that clips, and a content rectangle (a direct child of the
// viewport) dragged by pointers vertically and/or horizontally, kept inside the viewport and
// gliding on a little after a flick. Works on unscaled time, so lists scroll while paused.
// The mouse wheel over it and ScrollBy (for keys) move it in steps.
//
// A press that starts on a button inside the content stays a press until the pointer moves
// past the event system's drag threshold; then it becomes a scroll and the button gets no
// click.
#pragma once

#include "engine/scene/engine.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class UiScrollView : public Component, public DragHandler, public ScrollHandler {
public:
    // The viewport is the scroll view's own rectangle unless set; it clips its children.
    UiRect* Viewport() const;
    void SetViewport(UiRect* viewport);
    UiRect* Content() const { return content_.Get(); }
    // Stops any glide and scrolls this content from where it stands.
    void SetContent(UiRect* content);

    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    // Fraction of the glide speed left after one second.
    float DecelerationRate() const { return deceleration_; }
    void SetDecelerationRate(float rate) { deceleration_ = Clamp01(rate); }

    // (0, 0) shows the content's bottom-left corner, (1, 1) its top-right; an axis on which
    // the content fits the viewport reads 0 for x and 1 for y (content at the top-left).
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    Vec2 Velocity() const { return velocity_; }  // canvas units per second
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    void OnInitializeDrag(const PointerEvent& e) override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;

    // Canvas units one wheel notch scrolls.
    float WheelStep() const { return wheelStep_; }
    void SetWheelStep(float units) { wheelStep_ = units; }
    // Stops any glide and moves the view over the content by canvas units (x right, y up:
    // a positive y shows what lies higher up), held inside the content. Arrow keys use it.
    void ScrollBy(Vec2 units);
    // Turning the wheel away from the user shows what lies higher up; a list that scrolls
    // only sideways takes the wheel's turns as sideways (away = towards the start).
    void OnScroll(Vec2 notches) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    struct Geometry {
        UiBounds viewport;  // viewport space
        UiBounds content;   // the content's bounds in viewport space
        Affine2 viewportToScreen;
    };
    bool Measure(Geometry& g) const;
    // Moves the content by a viewport-space amount, then back inside; returns the axes it
    // had to be held back on.
    Vec2 MoveContent(Vec2 delta);

    Ref<UiRect> viewport_;
    Ref<UiRect> content_;
    bool horizontal_ = false;
    bool vertical_ = true;
    bool inertia_ = true;
    float deceleration_ = 0.135f;
    float wheelStep_ = 120.0f;
    Vec2 velocity_;
    bool dragging_ = false;
    Vec2 lastContentPosition_;
};

}  // namespace engine
