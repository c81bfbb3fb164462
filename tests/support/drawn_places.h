// A render device that draws nothing and remembers where each texture was drawn in the frame:
// the centre of the vertices of its last draw call, in output pixels. For tests that follow a
// sprite across frames exactly as the renderer placed it.
#pragma once

#include <map>
#include <optional>

#include "engine/render/render_device.h"

namespace testing_support {

class DrawnPlaces final : public engine::RenderDevice {
public:
    explicit DrawnPlaces(engine::Vec2 outputSize) : outputSize_(outputSize) {}

    engine::Vec2 OutputSize() const override { return outputSize_; }
    engine::TextureHandle CreateTexture(const engine::Image& image) override {
        sizes_[next_] = {static_cast<float>(image.width), static_cast<float>(image.height)};
        return {next_++};
    }
    void UpdateTexture(engine::TextureHandle texture, const engine::Image& image) override {
        sizes_[texture.id] = {static_cast<float>(image.width), static_cast<float>(image.height)};
    }
    void DestroyTexture(engine::TextureHandle texture) override { sizes_.erase(texture.id); }
    engine::Vec2 TextureSize(engine::TextureHandle texture) const override {
        auto it = sizes_.find(texture.id);
        return it == sizes_.end() ? engine::Vec2{} : it->second;
    }
    // A frame starts with a clear: what was drawn before is forgotten.
    void Clear(engine::Color) override { centres_.clear(); }
    void DrawTriangles(engine::TextureHandle texture, const engine::Vertex* vertices, int vertexCount, const int*,
                       int) override {
        if (vertexCount <= 0) return;
        engine::Vec2 sum;
        for (int i = 0; i < vertexCount; ++i) sum += vertices[i].position;
        centres_[texture.id] = sum / static_cast<float>(vertexCount);
    }
    void SetClip(std::optional<engine::PixelRect>) override {}
    void Present() override {}
    bool ReadPixels(engine::Image&) override { return false; }

    // Where the texture was drawn since the last clear, if it was.
    std::optional<engine::Vec2> Centre(engine::TextureHandle texture) const {
        auto it = centres_.find(texture.id);
        if (it == centres_.end()) return std::nullopt;
        return it->second;
    }

private:
    engine::Vec2 outputSize_;
    uint32_t next_ = 1;
    std::map<uint32_t, engine::Vec2> sizes_;
    std::map<uint32_t, engine::Vec2> centres_;
};

}  // namespace testing_support
