// A RenderDevice that draws nothing and counts what it was asked to do: for the fastest
// headless runs and for tests that check how much a scene draws.
#pragma once

#include <unordered_map>

#include "engine/render/render_device.h"

namespace engine {

class NullRenderDevice final : public RenderDevice {
public:
    struct Counters {
        int clears = 0;
        int drawCalls = 0;
        int triangles = 0;
        int texturesCreated = 0;
        int texturesUpdated = 0;
        int texturesDestroyed = 0;
        int presents = 0;
    };

    // `wantsPixels` false: art is not rasterised for this device (its textures stay unmade).
    explicit NullRenderDevice(Vec2 outputSize = {1280, 720}, bool wantsPixels = true)
        : outputSize_(outputSize), wantsPixels_(wantsPixels) {}

    Vec2 OutputSize() const override { return outputSize_; }
    bool WantsPixels() const override { return wantsPixels_; }
    void SetOutputSize(Vec2 size) { outputSize_ = size; }

    TextureHandle CreateTexture(const Image& image) override;
    void UpdateTexture(TextureHandle texture, const Image& image) override;
    void DestroyTexture(TextureHandle texture) override;
    // The size of the image the texture was made from (nothing else is kept).
    Vec2 TextureSize(TextureHandle texture) const override;
    void Clear(Color) override { ++counters_.clears; }
    void DrawTriangles(TextureHandle, const Vertex*, int, const int*, int indexCount) override;
    void SetClip(std::optional<PixelRect>) override {}
    void Present() override { ++counters_.presents; }
    bool ReadPixels(Image&) override { return false; }

    const Counters& Count() const { return counters_; }
    void ResetCounters() { counters_ = {}; }
    int LiveTextureCount() const { return static_cast<int>(sizes_.size()); }

private:
    Vec2 outputSize_;
    bool wantsPixels_;
    Counters counters_;
    std::unordered_map<uint32_t, Vec2> sizes_;
    uint32_t nextTexture_ = 1;
};

}  // namespace engine
