// RenderDevice on SDL2's renderer: in a window (accelerated with vsync when the system offers
// it, else software) or headless on a software surface that needs no display at all.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/render_device.h"
#include "engine/render/sdl_copy_cache.h"
#include "engine/render/sdl_turned_quads.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Vertex;

namespace engine {

class SdlRenderDevice final : public RenderDevice {
public:
    // A renderer for the window; null (with SDL's error in `error`) when none can be made.
    static std::unique_ptr<SdlRenderDevice> ForWindow(SDL_Window* window, bool vsync, std::string* error = nullptr);
    // A software renderer drawing into a surface of its own; works without SDL_Init.
    static std::unique_ptr<SdlRenderDevice> ForSurface(int width, int height, std::string* error = nullptr);
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    // The drawn area: the whole target, or its landscape band when the target is portrait
    // (see PortraitLetterbox); drawing, clips and sizes are all relative to it.
    Vec2 OutputSize() const override;
    // The whole target, and where the drawn area starts in it.
    Vec2 TargetSize() const;
    Vec2 DrawnOffset() const;
    TextureHandle CreateTexture(const Image& image) override;
    // An image of another size replaces the texture under the same handle.
    void UpdateTexture(TextureHandle texture, const Image& image) override;
    void DestroyTexture(TextureHandle texture) override;
    Vec2 TextureSize(TextureHandle texture) const override;
    void Clear(Color color) override;
    void DrawTriangles(TextureHandle texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount) override;
    void SetClip(std::optional<PixelRect> clip) override;
    void Present() override;
    bool ReadPixels(Image& out) override;

    SDL_Renderer* Native() const { return renderer_; }
    // The name SDL gives the renderer ("software", "opengl", ...) and whether it waits for vsync.
    const std::string& RendererName() const { return name_; }
    bool VSync() const { return vsync_; }
    bool IsSoftware() const { return software_; }
    int LiveTextureCount() const { return static_cast<int>(textures_.size()); }
    // The software renderer keeps ready-made copies of draws it repeats (SdlCopyCache) and
    // samples turned sprites itself (SdlTurnedQuads); direct drawing sends every draw straight
    // through SDL instead, to compare against.
    void SetDirectDrawing(bool direct);
    int CachedCopyCount() const { return copies_ ? copies_->CopyCount() : 0; }

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        bool opaque = false;  // every texel fully opaque: copied without blending when not faded
    };
    SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface);
    SDL_Texture* MakeTexture(const Image& image, int& width, int& height);
    bool DrawRectQuad(TextureHandle handle, const Texture* texture, const Vertex* v, const int* indices);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // owned only by the headless device
    std::string name_;
    bool vsync_ = false;
    bool software_ = false;
    std::unordered_map<uint32_t, Texture> textures_;
    uint32_t nextTexture_ = 1;
    std::vector<SDL_Vertex> scratch_;
    // Software renderers only: a GPU modulates, scales and turns for free.
    std::unique_ptr<SdlCopyCache> copies_;
    std::unique_ptr<SdlTurnedQuads> turned_;
};

}  // namespace engine
