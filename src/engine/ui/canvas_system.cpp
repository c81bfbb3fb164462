#include "engine/ui/canvas_system.h"

#include <algorithm>

#include "engine/render/scene_renderer.h"
#include "engine/ui/canvas.h"

namespace engine {

CanvasSystem::CanvasSystem(Engine& engine) : engine_(engine) {}

Vec2 CanvasSystem::OutputSize() const {
    if (outputSize_) return *outputSize_;
    if (const auto* scene = engine_.FindSubsystem<SceneRenderer>()) return scene->OutputSize();
    return {1920, 1080};
}

void CanvasSystem::SetOutputSize(Vec2 size) {
    // A size below 1 on either axis is ignored and the last usable one stays.
    if (size.x >= 1 && size.y >= 1) outputSize_ = size;
}

const std::vector<Canvas*>& CanvasSystem::CanvasesInDrawOrder() const {
    for (size_t i = 0; i < ordered_.size() && !orderDirty_; ++i)
        orderDirty_ = ordered_[i]->SortingOrder() != orderedBy_[i];
    if (!orderDirty_) return ordered_;
    // Sorted from the registration order every time, so equal orders keep registration order.
    // By insertion, in place: a canvas comes or goes in fought frames, and std::stable_sort
    // takes a scratch buffer from the heap each time (the lists hold a handful).
    ordered_ = canvases_;
    const auto bySortingOrder = [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); };
    for (auto it = ordered_.begin(); it != ordered_.end(); ++it)
        std::rotate(std::upper_bound(ordered_.begin(), it, *it, bySortingOrder), it, it + 1);
    orderedBy_.clear();
    for (const Canvas* c : ordered_) orderedBy_.push_back(c->SortingOrder());
    orderDirty_ = false;
    ++orderVersion_;
    return ordered_;
}

void CanvasSystem::Register(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) != canvases_.end()) return;
    canvases_.push_back(&canvas);
    orderDirty_ = true;
}

void CanvasSystem::Unregister(Canvas& canvas) {
    if (std::erase(canvases_, &canvas)) orderDirty_ = true;
}

}  // namespace engine
