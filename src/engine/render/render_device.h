// The drawing contract between the engine's renderers (world sprites, interface, overlays)
// and a backend. Everything is drawn as textured, vertex-coloured triangles in output pixels
// (origin top-left, y down), which SDL's renderer draws both in a window and in software.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct TextureHandle {
    uint32_t id = 0;  // 0 = no texture (untextured, vertex colour only)
    constexpr bool IsNull() const { return id == 0; }
    constexpr bool operator==(const TextureHandle&) const = default;
};

struct Vertex {
    Vec2 position;  // output pixels
    Color color;    // multiplies the texture (straight alpha)
    Vec2 uv;        // 0..1 over the whole texture
};

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// An RGBA8 image in memory, row-major, straight alpha, bytes in R, G, B, A order.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    bool Empty() const { return width <= 0 || height <= 0; }
    // Colour of one pixel (for tests that look at what was drawn).
    Color At(int x, int y) const;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // Size of the drawable output in pixels (the real size on high-DPI screens).
    virtual Vec2 OutputSize() const = 0;
    // False for a device whose frames nobody will ever see (a headless run that writes none):
    // art is then not rasterised for it, which is most of such a run's start.
    virtual bool WantsPixels() const { return true; }

    virtual TextureHandle CreateTexture(const Image& image) = 0;
    virtual void UpdateTexture(TextureHandle texture, const Image& image) = 0;
    virtual void DestroyTexture(TextureHandle texture) = 0;
    virtual Vec2 TextureSize(TextureHandle texture) const = 0;

    virtual void Clear(Color color) = 0;
    // Draws indexed triangles; a null texture draws vertex colours only.
    virtual void DrawTriangles(TextureHandle texture, const Vertex* vertices, int vertexCount, const int* indices,
                               int indexCount) = 0;
    // Limits drawing to a rectangle of the output until cleared with nullopt.
    virtual void SetClip(std::optional<PixelRect> clip) = 0;
    virtual void Present() = 0;
    // Copies the last drawn frame; false when the backend draws nothing.
    virtual bool ReadPixels(Image& out) = 0;
};

}  // namespace engine
