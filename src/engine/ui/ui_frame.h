// Where an interface element is on screen: the matrix from its rectangle's local space to
// output pixels, the rectangle itself and the clip inherited from scroll views above it.
//
// Local space is in canvas units (reference pixels), y up, origin at the element's pivot; the
// matrix carries the canvas scale, the y flip to output pixels and every transform's local
// scale and z rotation down the hierarchy.
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/render/render_device.h"
#include "engine/scene/transform.h"

namespace engine {

struct UiBounds {
    Vec2 min;
    Vec2 max;
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
};

// Overlap of two bounds; Empty() when they do not meet.
UiBounds Intersect(const UiBounds& a, const UiBounds& b);
// Smallest pixel rectangle covering the bounds.
PixelRect ToPixelRect(const UiBounds& b);

struct UiFrame {
    Affine2 toScreen;              // local → output pixels
    UiBounds rect;                 // in local space
    std::optional<UiBounds> clip;  // output pixels; nothing outside it is drawn or hit

    // Axis-aligned bounds of the rectangle in output pixels.
    UiBounds ScreenBounds() const;
    // False when the element is collapsed (a zero scale) or the point is clipped away.
    bool ContainsScreenPoint(Vec2 p) const;
    // A screen point in local space; nullopt when the element is collapsed.
    std::optional<Vec2> ScreenToLocal(Vec2 p) const;
};

// The values of a rectangle relative to its parent (see UiRect for their meaning).
struct UiRectValues {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};

    // An element without a rectangle of its own fills its parent.
    static UiRectValues Stretched() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}}; }
    bool operator==(const UiRectValues&) const = default;
};

// The frame of a child laid out in its parent's frame; `local` supplies the child transform's
// position offset (x, y), z rotation and scale.
UiFrame LayoutChild(const UiFrame& parent, const UiRectValues& rect, const Transform& local);

// The frame of a canvas root covering the whole output.
UiFrame CanvasRootFrame(Vec2 outputSize, float scale);

}  // namespace engine
