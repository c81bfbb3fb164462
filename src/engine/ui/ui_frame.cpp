/*
 * Places elements by chaining matrices: CanvasRootFrame makes the top frame and LayoutChild
 * derives a child's frame from its parent's. Hit tests go the other way, taking the point back
 * through the inverse matrix, so a rotated element is still tested against a plain rectangle.
 * Clips stay in output pixels and pass down unchanged.
 */
#include "engine/ui/ui_frame.h"

#include <cmath>

namespace engine {
namespace {
// Below this the element is drawn as nothing and cannot be hit (a pop-in starting at scale 0).
constexpr float kCollapsedDeterminant = 1e-8f;
}  // namespace

UiBounds Intersect(const UiBounds& a, const UiBounds& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

PixelRect ToPixelRect(const UiBounds& b) {
    // Rounds outwards: x from 1.2 to 3.5 gives x0 = 1, x1 = 4, width 3. Inverted bounds never give
    // a negative size.
    const int x0 = static_cast<int>(std::floor(b.min.x));
    const int y0 = static_cast<int>(std::floor(b.min.y));
    const int x1 = static_cast<int>(std::ceil(b.max.x));
    const int y1 = static_cast<int>(std::ceil(b.max.y));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

UiBounds UiFrame::ScreenBounds() const {
    const Vec2 corners[4] = {toScreen.Apply(rect.min), toScreen.Apply({rect.max.x, rect.min.y}),
                             toScreen.Apply(rect.max), toScreen.Apply({rect.min.x, rect.max.y})};
    UiBounds b{corners[0], corners[0]};
    for (const Vec2& c : corners) {
        b.min = {std::min(b.min.x, c.x), std::min(b.min.y, c.y)};
        b.max = {std::max(b.max.x, c.x), std::max(b.max.y, c.y)};
    }
    return b;
}

std::optional<Vec2> UiFrame::ScreenToLocal(Vec2 p) const {
    if (std::fabs(toScreen.Determinant()) < kCollapsedDeterminant) return std::nullopt;
    return toScreen.Inverse().Apply(p);
}

bool UiFrame::ContainsScreenPoint(Vec2 p) const {
    if (clip && !clip->Contains(p)) return false;
    const auto local = ScreenToLocal(p);
    return local && rect.Contains(*local);
}

UiFrame LayoutChild(const UiFrame& parent, const UiRectValues& r, const Transform& local) {
    const Vec2 parentSize = parent.rect.Size();
    const Vec2 anchorLo{parent.rect.min.x + r.anchorMin.x * parentSize.x,
                        parent.rect.min.y + r.anchorMin.y * parentSize.y};
    const Vec2 anchorHi{parent.rect.min.x + r.anchorMax.x * parentSize.x,
                        parent.rect.min.y + r.anchorMax.y * parentSize.y};
    const Vec2 span = anchorHi - anchorLo;
    const Vec2 size = span + r.sizeDelta;
    const Vec3 offset = local.LocalPosition();
    // With anchors 0 and 1 in a parent 200 wide, sizeDelta -20 and pivot 0.5, span is 200, size
    // 180 and the pivot lands at 100: a margin of 10 on each side.
    const Vec2 pivotAt{anchorLo.x + span.x * r.pivot.x + r.anchoredPosition.x + offset.x,
                       anchorLo.y + span.y * r.pivot.y + r.anchoredPosition.y + offset.y};

    Affine2 m = local.LocalMatrix();  // rotation and scale of the transform
    // Replaces the matrix's own translation, because pivotAt already includes the transform's
    // offset.
    m.tx = pivotAt.x;
    m.ty = pivotAt.y;

    UiFrame f;
    f.toScreen = parent.toScreen * m;
    f.rect = {{-r.pivot.x * size.x, -r.pivot.y * size.y}, {(1 - r.pivot.x) * size.x, (1 - r.pivot.y) * size.y}};
    f.clip = parent.clip;
    return f;
}

UiFrame CanvasRootFrame(Vec2 outputSize, float scale) {
    UiFrame f;
    // Local y 0 maps to the bottom output row. For a 1080 high output at scale 2 the rectangle is
    // 540 high, and y 540 maps to 1080 - 2 * 540 = 0. The scale must not be zero.
    f.toScreen = {scale, 0, 0, -scale, 0, outputSize.y};
    f.rect = {{0, 0}, {outputSize.x / scale, outputSize.y / scale}};
    return f;
}

}  // namespace engine
