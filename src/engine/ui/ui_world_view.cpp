#include "engine/ui/ui_world_view.h"

#include <algorithm>

#include "engine/render/scene_renderer.h"
#include "engine/scene/engine.h"

namespace engine {

void UiWorldView::Awake() {
    engine().GetSubsystem<SceneRenderer>().AddRendererOwner(*this);
    registered_ = true;
}

void UiWorldView::OnDestroy() {
    if (!registered_) return;
    registered_ = false;
    if (auto* scene = engine().FindSubsystem<SceneRenderer>()) scene->RemoveRendererOwner(*this);
}

void UiWorldView::Collect(GameObject& object) {
    for (Transform* child : object.transform().Children()) {
        GameObject& c = child->gameObject();
        if (!c.ActiveSelf() || c.IsDestroyed()) continue;
        for (const auto& component : c.Components())
            if (auto* r = dynamic_cast<Renderer*>(component.get()); r && r->IsActiveAndEnabled())
                renderers_.push_back(r);
        Collect(c);
    }
}

const std::vector<Renderer*>& UiWorldView::CollectRenderers() {
    // Collected afresh at every use: nothing is kept from one frame to the next, so a renderer
    // destroyed in between is never touched.
    renderers_.clear();
    if (gameObject().ActiveInHierarchy() && !gameObject().IsDestroyed()) Collect(gameObject());
    std::stable_sort(renderers_.begin(), renderers_.end(), [](const Renderer* a, const Renderer* b) {
        if (a->SortingLayer() != b->SortingLayer()) return a->SortingLayer() < b->SortingLayer();
        if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
        return a->Serial() < b->Serial();
    });
    return renderers_;
}

void UiWorldView::ClaimRenderers(std::vector<Renderer*>& claimed) {
    // Claimed even while this element is disabled: its objects sit in the interface either way.
    const std::vector<Renderer*>& mine = CollectRenderers();
    claimed.insert(claimed.end(), mine.begin(), mine.end());
}

void UiWorldView::Draw(UiDrawContext& context, const UiFrame& frame) {
    const std::vector<Renderer*>& list = CollectRenderers();
    if (list.empty()) return;
    std::optional<UiBounds> clip = frame.clip;
    if (clips_) clip = clip ? Intersect(*clip, frame.ScreenBounds()) : frame.ScreenBounds();
    if (!context.UseClip(clip)) return;

    // The element's pivot is the origin of the world it shows: world → element space (the
    // inverse of the element's own transform chain), then element space → output pixels.
    const Affine2 worldToScreen = frame.toScreen * transform().LocalToWorld().Inverse();
    const Affine2 screenToWorld = worldToScreen.Inverse();
    const UiBounds shown = clip ? *clip : frame.ScreenBounds();
    Bounds2 view;
    bool first = true;
    for (Vec2 corner : {shown.min, shown.max, Vec2{shown.min.x, shown.max.y}, Vec2{shown.max.x, shown.min.y}}) {
        const Vec2 w = screenToWorld.Apply(corner);
        if (first) {
            view = {w, w};
            first = false;
        }
        view.min = {std::min(view.min.x, w.x), std::min(view.min.y, w.y)};
        view.max = {std::max(view.max.x, w.x), std::max(view.max.y, w.y)};
    }
    DrawContext world(context.Device(), worldToScreen, view, context.Device().OutputSize(), engine().time(), scratch_,
                      scratchIndices_, transformed_);
    for (Renderer* r : list) {
        world.SetObject(r->transform());
        r->Draw(world);
    }
}

}  // namespace engine
