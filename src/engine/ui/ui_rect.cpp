#include "engine/ui/ui_rect.h"

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {

Vec2 UiRect::OffsetMin() const {
    return {v_.anchoredPosition.x - v_.sizeDelta.x * v_.pivot.x,
            v_.anchoredPosition.y - v_.sizeDelta.y * v_.pivot.y};
}

Vec2 UiRect::OffsetMax() const {
    return {v_.anchoredPosition.x + v_.sizeDelta.x * (1 - v_.pivot.x),
            v_.anchoredPosition.y + v_.sizeDelta.y * (1 - v_.pivot.y)};
}

void UiRect::SetOffsetMin(Vec2 offset) {
    const Vec2 change = offset - OffsetMin();
    v_.sizeDelta -= change;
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

std::optional<UiFrame> ComputeFrame(const Transform& t) {
    // Walk up to the outermost canvas, then lay out back down the path.
    std::vector<const Transform*> path;
    size_t rootIndex = 0;
    const Canvas* root = nullptr;
    for (const Transform* p = &t; p; p = p->Parent()) {
        path.push_back(p);
        if (const Canvas* c = p->gameObject().GetComponent<Canvas>()) {
            root = c;
            rootIndex = path.size() - 1;
        }
    }
    if (!root) return std::nullopt;
    UiFrame frame = root->RootFrame();
    for (size_t i = rootIndex; i-- > 0;) {
        const Transform& parent = *path[i + 1];
        if (const UiRect* pr = parent.gameObject().GetComponent<UiRect>(); pr && pr->ClipsChildren()) {
            const UiBounds own = frame.ScreenBounds();
            frame.clip = frame.clip ? Intersect(*frame.clip, own) : own;
        }
        const UiRect* r = path[i]->gameObject().GetComponent<UiRect>();
        frame = LayoutChild(frame, r ? r->Values() : UiRectValues::Stretched(), *path[i]);
    }
    return frame;
}

}  // namespace engine
