// Turned sprites for SDL's software renderer. Its triangle filler converts every pixel through
// the generic pixel-format code (about 20 ns a pixel); a sprite turned at any angle is a
// parallelogram, so its pixels are sampled here straight from the texture, nearest texel as
// SDL samples, into a scratch texture the size of its box, which SDL then blends with its fast
// copy. Needs textures created for streaming, whose texels the software renderer keeps in
// memory it can hand out.
#pragma once

#include <cstdint>

#include "engine/render/render_device.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlTurnedQuads {
public:
    explicit SdlTurnedQuads(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlTurnedQuads();
    SdlTurnedQuads(const SdlTurnedQuads&) = delete;
    SdlTurnedQuads& operator=(const SdlTurnedQuads&) = delete;

    // Draws two triangles that make one textured parallelogram with corner texture
    // coordinates and one colour; false (nothing drawn) for any other shape, to be drawn the
    // usual way. `output` is the drawn area's size, which bounds the scratch picture.
    bool Draw(SDL_Texture* source, int texWidth, int texHeight, const Vertex* v, const int* indices, Vec2 output);

private:
    bool EnsureScratch(int width, int height);

    SDL_Renderer* renderer_;
    SDL_Texture* scratch_ = nullptr;
    int scratchWidth_ = 0, scratchHeight_ = 0;
};

}  // namespace engine
