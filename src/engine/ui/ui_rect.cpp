/*
 * Converts between a rectangle's pivot-based values and its corner margins, and works out where an
 * element lies on screen. Frame, and with it the size, bounds and hit test, goes through
 * ComputeFrame, which finds the outermost canvas and lays out each level from there down to the
 * element. No layout is stored here, so a changed value counts at the next query, and each query
 * costs a walk up the hierarchy.
 */
#include "engine/ui/ui_rect.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {

// The pivot splits the size around the anchored position: at x = 10 with size 100 and pivot 0.25,
// the minimum is 10 - 25 = -15 and the maximum 10 + 75 = 85.
Vec2 UiRect::OffsetMin() const {
    return {v_.anchoredPosition.x - v_.sizeDelta.x * v_.pivot.x, v_.anchoredPosition.y - v_.sizeDelta.y * v_.pivot.y};
}

Vec2 UiRect::OffsetMax() const {
    return {v_.anchoredPosition.x + v_.sizeDelta.x * (1 - v_.pivot.x),
            v_.anchoredPosition.y + v_.sizeDelta.y * (1 - v_.pivot.y)};
}

void UiRect::SetOffsetMin(Vec2 offset) {
    const Vec2 change = offset - OffsetMin();
    v_.sizeDelta -= change;
    // Shifting by the share beyond the pivot holds the far corner. Raising that minimum from -15
    // to 5 changes the size to 80 and the position to 10 + 15 = 25, and the maximum is still 25 +
    // 60 = 85.
    v_.anchoredPosition += Vec2{change.x * (1 - v_.pivot.x), change.y * (1 - v_.pivot.y)};
}

void UiRect::SetOffsetMax(Vec2 offset) {
    const Vec2 change = offset - OffsetMax();
    v_.sizeDelta += change;
    v_.anchoredPosition += Vec2{change.x * v_.pivot.x, change.y * v_.pivot.y};
}

void UiRect::Stretch(Vec2 insetMin, Vec2 insetMax) {
    SetAnchors({0, 0}, {1, 1});
    SetOffsetMin(insetMin);
    // Negated because this margin is given inwards while the offset is measured outwards from the
    // upper-right anchor.
    SetOffsetMax(-insetMax);
}

void UiRect::Place(Vec2 anchor, Vec2 size, Vec2 anchoredPosition) {
    v_.anchorMin = v_.anchorMax = anchor;
    v_.sizeDelta = size;
    v_.anchoredPosition = anchoredPosition;
}

std::optional<UiFrame> UiRect::Frame() const { return ComputeFrame(transform()); }

Vec2 UiRect::Size() const {
    const auto f = Frame();
    // Without a canvas there is no parent size, so this fallback leaves out whatever stretched
    // anchors would add.
    return f ? f->rect.Size() : v_.sizeDelta;
}

std::optional<UiBounds> UiRect::ScreenBounds() const {
    const auto f = Frame();
    if (!f) return std::nullopt;
    return f->ScreenBounds();
}

bool UiRect::ContainsScreenPoint(Vec2 outputPixel) const {
    const auto f = Frame();
    return f && f->ContainsScreenPoint(outputPixel);
}

namespace {

// The frame of `t` laid out from the canvas on `root` (t or an ancestor of it) down; recursive
// rather than through a list of the path, so asking allocates nothing.
UiFrame LayoutFrom(const Transform& t, const Transform& root, const Canvas& canvas) {
    if (&t == &root) return canvas.RootFrame();
    const Transform& parent = *t.Parent();
    const UiFrame inner =
        Canvas::InnerFrame(LayoutFrom(parent, root, canvas), parent.gameObject().GetComponent<UiRect>());
    return Canvas::ChildFrame(inner, t.gameObject().GetComponent<UiRect>(), t);
}

}  // namespace

std::optional<UiFrame> ComputeFrame(const Transform& t) {
    // Laid out from the outermost canvas.
    const Transform* rootTransform = nullptr;
    const Canvas* root = nullptr;
    // Does not stop at the first canvas found, so a nested one is laid out within the outer one.
    for (const Transform* p = &t; p; p = p->Parent()) {
        if (const Canvas* c = p->gameObject().GetComponent<Canvas>()) {
            root = c;
            rootTransform = p;
        }
    }
    if (!root) return std::nullopt;
    return LayoutFrom(t, *rootTransform, *root);
}

}  // namespace engine
