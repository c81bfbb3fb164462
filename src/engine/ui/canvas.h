// The root of an interface tree, drawn over the world in output pixels.
//
// The canvas lays its tree out in reference pixels (1920 × 1080 by default) and scales it to
// the output: the scale blends width and height ratios in log space by MatchWidthOrHeight
// (0 = width only, 1 = height only, 0.5 = halfway), so layouts stay usable from 4:3 to 21:9.
// Canvases draw by ascending SortingOrder; inside one, depth-first in hierarchy order, a
// parent before its children and later siblings on top. A canvas under another canvas is
// an ordinary element of the outer one.
#pragma once

#include "engine/render/scene_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/ui_frame.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class CanvasSystem;

class Canvas : public Component, public OverlayPass {
public:
    Canvas() = default;
    explicit Canvas(int sortingOrder) : sortingOrder_(sortingOrder) {}

    Vec2 ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(Vec2 size) { reference_ = size; }
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = Clamp01(match); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Output pixels per canvas unit for the current output size.
    float Scale() const;
    static float ScaleFor(Vec2 output, Vec2 reference, float match);
    // Size of the canvas in canvas units (the output divided by the scale).
    Vec2 Size() const;
    UiFrame RootFrame() const;
    // Whether this canvas draws itself (it has no canvas above it).
    bool IsRoot() const;

    int OverlayOrder() const override { return sortingOrder_; }
    void DrawOverlay(RenderDevice& device) override;
    // Draws the tree into the device without touching the recorded output size.
    void Draw(RenderDevice& device);

    // Visits every active, live object of the tree in drawing order with its frame.
    template <class Fn>
    void ForEachElement(Fn&& fn) const;
    // One step of that walk: the frame an object's children are laid out in (its own, clipped
    // when its rectangle clips them), and a child's frame in it.
    static UiFrame InnerFrame(const UiFrame& frame, const UiRect* rect);
    static UiFrame ChildFrame(const UiFrame& inner, const UiRect* rect, const Transform& child);
    // Whether the walk enters a child.
    static bool Visited(const GameObject& child) { return child.ActiveSelf() && !child.IsDestroyed(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class Fn>
    static void Visit(GameObject& object, const UiFrame& frame, Fn& fn);

    CanvasSystem& Canvases() const;

    Vec2 reference_{1920, 1080};
    float match_ = 0.5f;
    int sortingOrder_ = 0;
    bool registered_ = false;
    // Kept: asked for at every routing and draw (subsystems live as long as the engine).
    mutable CanvasSystem* canvases_ = nullptr;
    // The scale takes two logarithms and a power: worked out again only when what it is made
    // from changes.
    struct ScaleInputs {
        Vec2 output, reference;
        float match = -1;
        bool operator==(const ScaleInputs&) const = default;
    };
    mutable ScaleInputs scaleFrom_;
    mutable float scale_ = 1;
};

template <class Fn>
void Canvas::ForEachElement(Fn&& fn) const {
    Visit(gameObject(), RootFrame(), fn);
}

template <class Fn>
void Canvas::Visit(GameObject& object, const UiFrame& frame, Fn& fn) {
    fn(object, frame);
    const UiFrame inner = InnerFrame(frame, object.GetComponent<UiRect>());
    for (Transform* child : object.transform().Children()) {
        GameObject& c = child->gameObject();
        if (!Visited(c)) continue;
        Visit(c, ChildFrame(inner, c.GetComponent<UiRect>(), *child), fn);
    }
}

inline UiFrame Canvas::InnerFrame(const UiFrame& frame, const UiRect* rect) {
    UiFrame inner = frame;
    if (rect && rect->ClipsChildren()) {
        const UiBounds own = frame.ScreenBounds();
        inner.clip = frame.clip ? Intersect(*frame.clip, own) : own;
    }
    return inner;
}

inline UiFrame Canvas::ChildFrame(const UiFrame& inner, const UiRect* rect, const Transform& child) {
    return LayoutChild(inner, rect ? rect->Values() : UiRectValues::Stretched(), child);
}

}  // namespace engine
