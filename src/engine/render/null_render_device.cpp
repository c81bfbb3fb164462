/*
 * Stands in for a real device by remembering just the size of each live texture under its id and
 * counting calls. Ids count up from 1, and destroying a texture does not free its id for reuse.
 */
#include "engine/render/null_render_device.h"

namespace engine {

TextureHandle NullRenderDevice::CreateTexture(const Image& image) {
    ++counters_.texturesCreated;
    const uint32_t id = nextTexture_++;
    // An empty image still gets an entry, so its handle can be updated and destroyed later.
    sizes_[id] = image.Empty() ? Vec2{1, 1} : Vec2{static_cast<float>(image.width), static_cast<float>(image.height)};
    return {id};
}

void NullRenderDevice::UpdateTexture(TextureHandle texture, const Image& image) {
    auto it = sizes_.find(texture.id);
    if (it == sizes_.end() || image.Empty()) return;
    ++counters_.texturesUpdated;
    it->second = {static_cast<float>(image.width), static_cast<float>(image.height)};
}

void NullRenderDevice::DestroyTexture(TextureHandle texture) {
    // A second destroy of the same handle erases nothing and is not counted.
    if (sizes_.erase(texture.id)) ++counters_.texturesDestroyed;
}

Vec2 NullRenderDevice::TextureSize(TextureHandle texture) const {
    auto it = sizes_.find(texture.id);
    return it == sizes_.end() ? Vec2{} : it->second;
}

void NullRenderDevice::DrawTriangles(TextureHandle, const Vertex*, int, const int*, int indexCount) {
    ++counters_.drawCalls;
    counters_.triangles += indexCount / 3;
}

}  // namespace engine
