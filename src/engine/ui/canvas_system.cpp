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
    if (size.x >= 1 && size.y >= 1) outputSize_ = size;
}

std::vector<Canvas*> CanvasSystem::CanvasesInDrawOrder() const {
    std::vector<Canvas*> ordered = canvases_;
    std::stable_sort(ordered.begin(), ordered.end(), [](const Canvas* a, const Canvas* b) {
        return a->SortingOrder() < b->SortingOrder();
    });
    return ordered;
}

void CanvasSystem::Register(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
        canvases_.push_back(&canvas);
}

void CanvasSystem::Unregister(Canvas& canvas) { std::erase(canvases_, &canvas); }

}  // namespace engine
