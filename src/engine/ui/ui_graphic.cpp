/*
 * Sends the device only what changes between the graphics of one canvas draw: UseClip compares
 * each wanted clip with the one in force, and Flush draws the collected triangles and empties the
 * buffers for the next graphic.
 */
#include "engine/ui/ui_graphic.h"

#include "engine/scene/engine.h"

namespace engine {

void UiGraphic::SetRaycastTarget(bool on) {
    if (raycastTarget_ == on) return;
    raycastTarget_ = on;
    engine().NoteHierarchyChanged(gameObject());
}

UiDrawContext::~UiDrawContext() {
    if (clip_) device_.SetClip(std::nullopt);
}

bool UiDrawContext::UseClip(const std::optional<UiBounds>& clip) {
    std::optional<PixelRect> wanted;
    if (clip) {
        wanted = ToPixelRect(*clip);
        // An empty clip returns before the device is touched, so the clip in force stays as it
        // was.
        if (wanted->w <= 0 || wanted->h <= 0) return false;
    }
    const bool same =
        wanted.has_value() == clip_.has_value() &&
        (!wanted || (wanted->x == clip_->x && wanted->y == clip_->y && wanted->w == clip_->w && wanted->h == clip_->h));
    if (!same) {
        device_.SetClip(wanted);
        clip_ = wanted;
    }
    return true;
}

void UiDrawContext::Flush(TextureHandle texture) {
    if (!indices.empty())
        device_.DrawTriangles(texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                              static_cast<int>(indices.size()));
    vertices.clear();
    indices.clear();
}

}  // namespace engine
