/*
 * Draws a textured parallelogram by sampling its texels on the CPU and letting SDL blend the
 * result. Draw first tests the two triangles and gives up before locking a texture when they do
 * not fit. It then solves an affine map from screen position to texture coordinates, clips the
 * quad's box to the output, and fills that box in a scratch texture. The scratch texture stays
 * between calls and only grows, so each draw has to write every pixel of the box it copies.
 */
#include "engine/render/sdl_turned_quads.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128. Clamping first keeps the cast within
// 0..255.
Uint8 ToByte(float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); }

bool Near(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }

// Screen position to texture coordinates, as the affine map the quad's corners define.
struct UvMap {
    float u0, v0;  // at the output's origin
    float dudx, dudy, dvdx, dvdy;
    float U(float x, float y) const { return u0 + dudx * x + dudy * y; }
    float V(float x, float y) const { return v0 + dvdx * x + dvdy * y; }
};

// Solves the two edge equations by Cramer's rule. With a at (0,0) uv (0,0), b at (10,0) uv (1,0)
// and c at (0,20) uv (0,1), det is 200, dudx is 20 / 200 = 0.1 and dvdy is 10 / 200 = 0.05.
bool SolveMap(const Vertex& a, const Vertex& b, const Vertex& c, UvMap& m) {
    const float dx1 = b.position.x - a.position.x, dy1 = b.position.y - a.position.y;
    const float dx2 = c.position.x - a.position.x, dy2 = c.position.y - a.position.y;
    const float det = dx1 * dy2 - dx2 * dy1;
    // det is twice the triangle's signed area, so a value near zero means the corners lie in a
    // line and no map exists.
    if (std::fabs(det) < 1e-3f) return false;
    const float du1 = b.uv.x - a.uv.x, du2 = c.uv.x - a.uv.x;
    const float dv1 = b.uv.y - a.uv.y, dv2 = c.uv.y - a.uv.y;
    m.dudx = (dy2 * du1 - dy1 * du2) / det;
    m.dudy = (dx1 * du2 - dx2 * du1) / det;
    m.dvdx = (dy2 * dv1 - dy1 * dv2) / det;
    m.dvdy = (dx1 * dv2 - dx2 * dv1) / det;
    m.u0 = a.uv.x - m.dudx * a.position.x - m.dudy * a.position.y;
    m.v0 = a.uv.y - m.dvdx * a.position.x - m.dvdy * a.position.y;
    return true;
}

}  // namespace

SdlTurnedQuads::~SdlTurnedQuads() {
    if (scratch_) SDL_DestroyTexture(scratch_);
}

// Each side grows separately and never shrinks: a 100 x 20 request followed by 20 x 100 leaves a
// 100 x 100 texture that serves both. The old pixels are dropped, since no draw reads what an
// earlier one left.
bool SdlTurnedQuads::EnsureScratch(int width, int height) {
    if (scratch_ && width <= scratchWidth_ && height <= scratchHeight_) return true;
    if (scratch_) SDL_DestroyTexture(scratch_);
    scratchWidth_ = std::max(width, scratchWidth_);
    scratchHeight_ = std::max(height, scratchHeight_);
    scratch_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, scratchWidth_,
                                 scratchHeight_);
    if (!scratch_) {
        scratchWidth_ = scratchHeight_ = 0;
        return false;
    }
    // The blend mode belongs to the texture, so it has to be set again whenever one is created.
    SDL_SetTextureBlendMode(scratch_, SDL_BLENDMODE_BLEND);
    return true;
}

bool SdlTurnedQuads::Draw(SDL_Texture* source, int texWidth, int texHeight, const Vertex* v, const int* indices,
                          Vec2 output) {
    if (!source || texWidth <= 0 || texHeight <= 0) return false;
    // The indices subscript v below, which holds four vertices.
    for (int i = 0; i < 6; ++i)
        if (indices[i] < 0 || indices[i] > 3) return false;
    const Uint8 r = ToByte(v[0].color.r), g = ToByte(v[0].color.g), b = ToByte(v[0].color.b), a = ToByte(v[0].color.a);
    // One tint is applied to the whole picture, so colours are compared as the bytes that will be
    // used.
    for (int i = 1; i < 4; ++i)
        if (ToByte(v[i].color.r) != r || ToByte(v[i].color.g) != g || ToByte(v[i].color.b) != b ||
            ToByte(v[i].color.a) != a)
            return false;
    // The corners' texture coordinates span a rectangle, one corner each.
    float umin = v[0].uv.x, umax = umin, vmin = v[0].uv.y, vmax = vmin;
    for (int i = 1; i < 4; ++i) {
        umin = std::min(umin, v[i].uv.x), umax = std::max(umax, v[i].uv.x);
        vmin = std::min(vmin, v[i].uv.y), vmax = std::max(vmax, v[i].uv.y);
    }
    if (umax - umin < 1e-4f || vmax - vmin < 1e-4f) return false;
    constexpr float kUvTolerance = 1e-3f;
    // Corners are numbered 0 to 3, right adding 1 and bottom adding 2. Four vertices without a
    // repeat therefore fill all four.
    bool seen[4] = {};
    for (int i = 0; i < 4; ++i) {
        const bool right = Near(v[i].uv.x, umax, kUvTolerance), bottom = Near(v[i].uv.y, vmax, kUvTolerance);
        if (!right && !Near(v[i].uv.x, umin, kUvTolerance)) return false;
        if (!bottom && !Near(v[i].uv.y, vmin, kUvTolerance)) return false;
        const int corner = (right ? 1 : 0) + (bottom ? 2 : 0);
        if (seen[corner]) return false;
        seen[corner] = true;
    }
    // The two triangles share a diagonal (opposite corners), or they do not cover the quad.
    int shared[2], n = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 3; j < 6; ++j)
            if (indices[i] == indices[j] && n < 2) shared[n++] = indices[i];
    if (n != 2 || Near(v[shared[0]].uv.x, v[shared[1]].uv.x, kUvTolerance) ||
        Near(v[shared[0]].uv.y, v[shared[1]].uv.y, kUvTolerance))
        return false;
    // One affine map through three corners must carry the fourth: a parallelogram.
    UvMap map;
    if (!SolveMap(v[0], v[1], v[2], map)) return false;
    // The map was built from corners 0 to 2, so only corner 3 can disagree with it.
    if (!Near(map.U(v[3].position.x, v[3].position.y), v[3].uv.x, kUvTolerance) ||
        !Near(map.V(v[3].position.x, v[3].position.y), v[3].uv.y, kUvTolerance))
        return false;

    float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, v[i].position.x), maxX = std::max(maxX, v[i].position.x);
        minY = std::min(minY, v[i].position.y), maxY = std::max(maxY, v[i].position.y);
    }
    // Rounding outwards covers every pixel the quad touches: x from 10.3 to 20.2 gives x0 = 10, x1
    // = 21 and a width of 11.
    const int x0 = std::max(0, static_cast<int>(std::floor(minX)));
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    const int x1 = std::min(static_cast<int>(output.x), static_cast<int>(std::ceil(maxX)));
    const int y1 = std::min(static_cast<int>(output.y), static_cast<int>(std::ceil(maxY)));
    // True tells the caller that the quad is dealt with, so it is not drawn again the usual way.
    if (x1 <= x0 || y1 <= y0) return true;  // wholly off screen: nothing to draw
    const int width = x1 - x0, height = y1 - y0;
    if (!EnsureScratch(width, height)) return false;

    void* srcPixels = nullptr;
    int srcPitch = 0;
    if (SDL_LockTexture(source, nullptr, &srcPixels, &srcPitch) != 0) return false;
    void* dstPixels = nullptr;
    int dstPitch = 0;
    const SDL_Rect box{0, 0, width, height};
    if (SDL_LockTexture(scratch_, &box, &dstPixels, &dstPitch) != 0) {
        // The source is already locked here and must be released on this way out too.
        SDL_UnlockTexture(source);
        return false;
    }
    // The AND of the four bytes is 255 only when each of them is, so plain white at full alpha
    // skips the multiplications.
    const bool tinted = (r & g & b & a) != 255;
    const float texW = static_cast<float>(texWidth), texH = static_cast<float>(texHeight);
    for (int y = 0; y < height; ++y) {
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dstPixels) + static_cast<size_t>(y) * dstPitch);
        // Sampled at pixel centres.
        const float px = static_cast<float>(x0) + 0.5f, py = static_cast<float>(y0 + y) + 0.5f;
        // Worked out afresh for each row, so the rounding error of the repeated additions cannot
        // build up from row to row.
        float u = map.U(px, py), vv = map.V(px, py);
        for (int x = 0; x < width; ++x, u += map.dudx, vv += map.dvdx) {
            // Pixels of the box outside the quad become transparent. Writing the zero matters,
            // because the scratch texture still holds earlier pictures. The upper bounds are
            // exclusive, so neighbouring texels do not bleed in.
            if (u < umin || u >= umax || vv < vmin || vv >= vmax) {
                out[x] = 0;
                continue;
            }
            // In a texture 8 texels wide, u = 0.5 picks texel 4. The clamp keeps coordinates
            // outside 0..1 within the texture's memory.
            const int tx = std::clamp(static_cast<int>(u * texW), 0, texWidth - 1);
            const int ty = std::clamp(static_cast<int>(vv * texH), 0, texHeight - 1);
            Uint32 texel = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(srcPixels) +
                                                           static_cast<size_t>(ty) * srcPitch)[tx];
            if (tinted) {
                // Bytes R, G, B, A in memory, modulated the way SDL modulates (truncating).
                Uint8* c = reinterpret_cast<Uint8*>(&texel);
                c[0] = static_cast<Uint8>(c[0] * r / 255);
                c[1] = static_cast<Uint8>(c[1] * g / 255);
                c[2] = static_cast<Uint8>(c[2] * b / 255);
                c[3] = static_cast<Uint8>(c[3] * a / 255);
            }
            out[x] = texel;
        }
    }
    // Both locks end before the copy, since SDL must not draw from a texture that is still locked.
    SDL_UnlockTexture(scratch_);
    SDL_UnlockTexture(source);
    const SDL_Rect dst{x0, y0, width, height};
    // Only the box is copied, as the scratch texture may be larger than this draw.
    SDL_RenderCopy(renderer_, scratch_, &box, &dst);
    return true;
}

}  // namespace engine
