// The rectangle of an interface element, laid out in its parent's rectangle.
//
// Canvas units are reference pixels with y up. Anchors are fractions of the parent rectangle
// ((0,0) its bottom-left, (1,1) its top-right); the pivot is a fraction of this rectangle.
// Size = (anchorMax - anchorMin) × parent size + sizeDelta. The pivot sits at the anchors'
// reference point plus anchoredPosition plus the transform's local position (so position
// tweens move elements too); the transform's local scale and z rotation then apply about
// the pivot and compose down the hierarchy. Objects under a canvas without a UiRect fill
// their parent.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/ui_frame.h"

namespace engine {

class UiRect : public Component {
public:
    UiRect() = default;
    explicit UiRect(const UiRectValues& values) : v_(values) {}

    const UiRectValues& Values() const { return v_; }
    Vec2 AnchorMin() const { return v_.anchorMin; }
    Vec2 AnchorMax() const { return v_.anchorMax; }
    Vec2 Pivot() const { return v_.pivot; }
    Vec2 AnchoredPosition() const { return v_.anchoredPosition; }
    Vec2 SizeDelta() const { return v_.sizeDelta; }
    void SetAnchorMin(Vec2 a) { v_.anchorMin = a; }
    void SetAnchorMax(Vec2 a) { v_.anchorMax = a; }
    void SetAnchors(Vec2 min, Vec2 max) {
        v_.anchorMin = min;
        v_.anchorMax = max;
    }
    void SetPivot(Vec2 p) { v_.pivot = p; }
    void SetAnchoredPosition(Vec2 p) { v_.anchoredPosition = p; }
    void SetSizeDelta(Vec2 s) { v_.sizeDelta = s; }

    // Margins: the bottom-left corner relative to the lower-left anchor and the top-right
    // corner relative to the upper-right anchor. Setting one keeps the other corner in place.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);
    // Fills the parent, inset by the given margins (left/bottom and right/top, positive inward).
    void Stretch(Vec2 insetMin = {}, Vec2 insetMax = {});
    // Fixed size at one anchor point of the parent (anchors collapsed to `anchor`).
    void Place(Vec2 anchor, Vec2 size, Vec2 anchoredPosition = {});

    // Children are clipped to this rectangle (drawing and pointers): a scroll view's viewport.
    bool ClipsChildren() const { return clipsChildren_; }
    void SetClipsChildren(bool clip) { clipsChildren_ = clip; }

    // Current layout, from the canvas above (nullopt when no canvas is above the element).
    std::optional<UiFrame> Frame() const;
    // Size in canvas units.
    Vec2 Size() const;
    // Axis-aligned output-pixel bounds (after every scale and rotation up the hierarchy).
    std::optional<UiBounds> ScreenBounds() const;
    bool ContainsScreenPoint(Vec2 outputPixel) const;

private:
    UiRectValues v_;
    bool clipsChildren_ = false;
};

// Layout of any object under a canvas, whether or not it has a UiRect.
std::optional<UiFrame> ComputeFrame(const Transform& t);

}  // namespace engine
