/*
 * Draws triangles through an SDL renderer, onto a window or into a memory surface, keeping the
 * textures it makes in a map keyed by handle id. A frame opens with Clear, which sets the viewport
 * later draws are relative to and moves the copy cache on by one frame. DrawTriangles then tries
 * the cheapest path first: an upright quad as a rectangle copy, in software a turned quad through
 * its helper, and whatever is left as SDL geometry. SDL keeps blend mode and modulation on the
 * texture and the renderer, so a path that changes them puts them back before it returns.
 */
#include "engine/render/sdl_render_device.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"
#include "engine/render/letterbox.h"

namespace engine {
namespace {

// RGBA bytes in memory, whatever the machine's endianness.
constexpr Uint32 kRgbaFormat = SDL_PIXELFORMAT_ABGR8888;

// Clamping first keeps the cast in range, and adding a half rounds to nearest: 0.5 gives 127.5 +
// 0.5 = 128, and 1 gives 255.
Uint8 ToByte(float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); }

struct Corner {
    float x, y, u, v;
};

bool Near(float a, float b) { return std::fabs(a - b) <= 0.01f; }

// Call it straight after the failing SDL call, since a later one may replace the text SDL_GetError
// returns. A null `error` means the caller does not want the reason.
void SetError(std::string* error, const char* what) {
    if (error) *error = std::string(what) + ": " + SDL_GetError();
}

}  // namespace

// Takes over both pointers and frees them in the destructor; `surface` is null for a window. The
// flags come from the renderer SDL really made, not from what was asked for, and software_ must be
// set before SetDirectDrawing reads it.
SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        name_ = info.name ? info.name : "";
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    scratch_.reserve(1024);
    SetDirectDrawing(false);
}

// The draw code tests these two pointers rather than software_, so dropping them is enough to turn
// the shortcuts off. Asking again for the state already in force keeps the existing copies.
void SdlRenderDevice::SetDirectDrawing(bool direct) {
    if (!direct && software_) {
        if (!copies_) copies_ = std::make_unique<SdlCopyCache>(renderer_);
        if (!turned_) turned_ = std::make_unique<SdlTurnedQuads>(renderer_);
    } else {
        copies_.reset();
        turned_.reset();
    }
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::ForWindow(SDL_Window* window, bool vsync, std::string* error) {
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    // The fallback does not ask for vsync, so vsync_ can end up false although the caller
    // requested it.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        SetError(error, "SDL_CreateRenderer");
        return nullptr;
    }
    return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(renderer, nullptr));
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::ForSurface(int width, int height, std::string* error) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, kRgbaFormat);
    if (!surface) {
        SetError(error, "SDL_CreateRGBSurfaceWithFormat");
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        SetError(error, "SDL_CreateSoftwareRenderer");
        // No device has taken over the surface yet, so it has to be released here.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(renderer, surface));
}

SdlRenderDevice::~SdlRenderDevice() {
    // Their textures belong to the renderer.
    copies_.reset();
    turned_.reset();
    for (auto& [id, t] : textures_) SDL_DestroyTexture(t.texture);
    SDL_DestroyRenderer(renderer_);
    // The surface goes last because the software renderer draws into its pixels.
    if (surface_) SDL_FreeSurface(surface_);
}

Vec2 SdlRenderDevice::TargetSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// The size callers lay out for: the band between the bars when there is one, otherwise the whole
// target. With a band at x 200 and 600 wide, this reports a width of 600 and DrawnOffset an x of
// 200.
Vec2 SdlRenderDevice::OutputSize() const {
    const Vec2 target = TargetSize();
    const std::optional<PixelRect> band = PortraitLetterbox(target);
    return band ? Vec2{static_cast<float>(band->w), static_cast<float>(band->h)} : target;
}

Vec2 SdlRenderDevice::DrawnOffset() const {
    const std::optional<PixelRect> band = PortraitLetterbox(TargetSize());
    return band ? Vec2{static_cast<float>(band->x), static_cast<float>(band->y)} : Vec2{};
}

SDL_Texture* SdlRenderDevice::MakeTexture(const Image& image, int& width, int& height) {
    // An empty image still gets a (transparent) texture: a null handle would draw untextured.
    static const uint8_t kClearPixel[4] = {0, 0, 0, 0};
    // A buffer shorter than its stated size counts as empty too, as SDL would read past its end.
    // The leading size_t cast widens the whole product, so large sizes do not overflow int.
    const bool empty = image.Empty() || image.rgba.size() < size_t(image.width) * image.height * 4;
    width = empty ? 1 : image.width;
    height = empty ? 1 : image.height;
    // In software a streaming texture is the same surface as a static one, and it lets
    // SdlTurnedQuads read its texels.
    SDL_Texture* texture = SDL_CreateTexture(
        renderer_, kRgbaFormat, software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        log::Error(std::string("SDL_CreateTexture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, empty ? kClearPixel : image.rgba.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

namespace {

// Looks at the alpha byte of each texel and stops at the first that is not 255. An empty image is
// not opaque, because its texture is a single transparent pixel.
bool FullyOpaque(const Image& image) {
    if (image.Empty()) return false;
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        if (image.rgba[i] != 255) return false;
    return true;
}

}  // namespace

TextureHandle SdlRenderDevice::CreateTexture(const Image& image) {
    Texture t;
    t.texture = MakeTexture(image, t.width, t.height);
    if (!t.texture) return {};
    t.opaque = FullyOpaque(image);
    // Ids count up and are not handed back on destruction, so a handle kept too long finds no
    // entry instead of somebody else's texture.
    const uint32_t id = nextTexture_++;
    textures_.emplace(id, t);
    return {id};
}

// The handle stays valid whatever the new size. Unknown handles and empty images are ignored,
// leaving the old picture.
void SdlRenderDevice::UpdateTexture(TextureHandle texture, const Image& image) {
    auto it = textures_.find(texture.id);
    if (it == textures_.end() || image.Empty()) return;
    if (copies_) copies_->Forget(texture.id);
    Texture& t = it->second;
    if (t.width == image.width && t.height == image.height) {
        SDL_UpdateTexture(t.texture, nullptr, image.rgba.data(), image.width * 4);
        t.opaque = FullyOpaque(image);
        return;
    }
    int w = 0, h = 0;
    // The replacement is made before the old texture is destroyed, and its size goes into locals,
    // so a failure leaves the entry as it was.
    if (SDL_Texture* replacement = MakeTexture(image, w, h)) {
        SDL_DestroyTexture(t.texture);
        t = {replacement, w, h, FullyOpaque(image)};
    }
}

void SdlRenderDevice::DestroyTexture(TextureHandle texture) {
    auto it = textures_.find(texture.id);
    if (it == textures_.end()) return;
    if (copies_) copies_->Forget(texture.id);
    SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
}

Vec2 SdlRenderDevice::TextureSize(TextureHandle texture) const {
    auto it = textures_.find(texture.id);
    if (it == textures_.end()) return {};
    return {static_cast<float>(it->second.width), static_cast<float>(it->second.height)};
}

void SdlRenderDevice::Clear(Color color) {
    // Every frame clears first, so the band follows the window's shape from frame to frame.
    SDL_RenderSetViewport(renderer_, nullptr);
    const Vec2 target = TargetSize();
    if (copies_) {
        // The cache counts frames by calls to Clear: a draw must recur between two successive
        // calls to earn a copy, and one missed for a whole frame loses it.
        copies_->NextFrame();
        // A few screenfuls: the sky, the interface and the art of one frame, with room to spare.
        copies_->SetBudget(3LL * static_cast<long long>(target.x) * static_cast<long long>(target.y));
    }
    const std::optional<PixelRect> band = PortraitLetterbox(target);
    if (band) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);  // the bars
        const SDL_Rect r{band->x, band->y, band->w, band->h};
        SDL_RenderSetViewport(renderer_, &r);
    }
    SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    if (band) {
        // SDL_RenderClear ignores the viewport and would paint over the bars. Unlike a clear, a
        // fill blends, so a translucent colour mixes with the black just laid down.
        SDL_RenderFillRect(renderer_, nullptr);  // the viewport
    } else {
        SDL_RenderClear(renderer_);
    }
}

// Draws two triangles as one rectangle if they amount to an upright, evenly coloured one. Expects
// four vertices and six indices. False means nothing was drawn and no SDL state was touched, so
// the caller can go on to another path.
bool SdlRenderDevice::DrawRectQuad(TextureHandle handle, const Texture* texture, const Vertex* v, const int* indices) {
    for (int i = 0; i < 6; ++i)
        if (indices[i] < 0 || indices[i] > 3) return false;
    // One vertex colour for all four corners, or the quad needs per-vertex shading.
    for (int i = 1; i < 4; ++i)
        if (ToByte(v[i].color.r) != ToByte(v[0].color.r) || ToByte(v[i].color.g) != ToByte(v[0].color.g) ||
            ToByte(v[i].color.b) != ToByte(v[0].color.b) || ToByte(v[i].color.a) != ToByte(v[0].color.a))
            return false;
    float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, v[i].position.x);
        maxX = std::max(maxX, v[i].position.x);
        minY = std::min(minY, v[i].position.y);
        maxY = std::max(maxY, v[i].position.y);
    }
    // In a thinner box both edges would pass as near the same vertex, and the corners could not be
    // told apart.
    if (maxX - minX < 0.01f || maxY - minY < 0.01f) return false;
    // Every vertex on a distinct corner of the box, u following x and v following y alone.
    bool seen[4] = {};
    // Index 0 is the left column or top row, 1 the right column or bottom row.
    float uAt[2] = {}, vAt[2] = {};
    bool haveU[2] = {}, haveV[2] = {};
    for (int i = 0; i < 4; ++i) {
        const bool right = Near(v[i].position.x, maxX), bottom = Near(v[i].position.y, maxY);
        if (!right && !Near(v[i].position.x, minX)) return false;
        if (!bottom && !Near(v[i].position.y, minY)) return false;
        // Top left is 0, top right 1, bottom left 2, bottom right 3. Four vertices without a
        // repeat therefore fill the whole box.
        const int corner = (right ? 1 : 0) + (bottom ? 2 : 0);
        if (seen[corner]) return false;
        seen[corner] = true;
        const int col = right ? 1 : 0, row = bottom ? 1 : 0;
        // Both corners of a column must agree on u, and both of a row on v. A picture turned by 90
        // degrees has u changing along y and is refused here.
        if (haveU[col] && !Near(uAt[col], v[i].uv.x)) return false;
        if (haveV[row] && !Near(vAt[row], v[i].uv.y)) return false;
        uAt[col] = v[i].uv.x;
        vAt[row] = v[i].uv.y;
        haveU[col] = haveV[row] = true;
    }
    // The two triangles must share a diagonal, or together they do not cover the box.
    int shared[2], n = 0;
    for (int a = 0; a < 3; ++a)
        for (int b = 3; b < 6; ++b)
            if (indices[a] == indices[b] && n < 2) shared[n++] = indices[a];
    if (n != 2) return false;
    const Vertex& p = v[shared[0]];
    const Vertex& q = v[shared[1]];
    // The shared vertices must differ in both x and y. If they lie along one side, the triangles
    // do not split the box between them.
    if (Near(p.position.x, q.position.x) || Near(p.position.y, q.position.y)) return false;

    const Uint8 r = ToByte(v[0].color.r), g = ToByte(v[0].color.g), b = ToByte(v[0].color.b), a = ToByte(v[0].color.a);
    const SDL_FRect dst{minX, minY, maxX - minX, maxY - minY};
    SDL_Texture* native = texture ? texture->texture : nullptr;
    const int texW = texture ? texture->width : 0, texH = texture ? texture->height : 0;
    if (!native) {
        SDL_SetRenderDrawColor(renderer_, r, g, b, a);
        // An opaque colour covers what is behind: a plain fill, not the per-pixel blend.
        if (a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRectF(renderer_, &dst);
        if (a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return true;
    }
    // Rounding absorbs float error in the coordinates: u from 0.25 to 0.5 on a texture 256 wide
    // gives texels 64 to 128. Taking the smaller end first keeps the rectangle positive, and the
    // direction goes into `flip` instead.
    const int x0 = static_cast<int>(std::lround(std::min(uAt[0], uAt[1]) * texW));
    const int x1 = static_cast<int>(std::lround(std::max(uAt[0], uAt[1]) * texW));
    const int y0 = static_cast<int>(std::lround(std::min(vAt[0], vAt[1]) * texH));
    const int y1 = static_cast<int>(std::lround(std::max(vAt[0], vAt[1]) * texH));
    // A span that rounds to no texels, such as a single stretched u, is left to the triangle path.
    if (x1 <= x0 || y1 <= y0) return false;
    const SDL_Rect src{x0, y0, x1 - x0, y1 - y0};
    const int flip = (uAt[0] > uAt[1] ? SDL_FLIP_HORIZONTAL : 0) | (vAt[0] > vAt[1] ? SDL_FLIP_VERTICAL : 0);
    // Blending an opaque, unfaded picture gives the picture: copying it is several times
    // cheaper in software (the sky behind every match is one).
    const bool opaque = texture->opaque && a == 255;
    // The software renderer takes the drawn size in whole pixels, cut towards zero.
    const int drawnW = static_cast<int>(dst.w), drawnH = static_cast<int>(dst.h);
    // The bitwise and is 255 only if all four bytes are. Such a draw is already the fast case, so
    // a copy would gain nothing.
    const bool plainCopy = flip == 0 && (r & g & b & a) == 255 && src.w == drawnW && src.h == drawnH;
    if (copies_ && !plainCopy) {
        // The packing must match how SdlCopyCache::Make unpacks it, red in the top byte: 255, 128,
        // 0, 255 becomes 0xFF8000FF.
        const SdlCopyCache::Key key{handle.id, src.x,  src.y,  src.w,
                                    src.h,     drawnW, drawnH, Uint32(r) << 24 | Uint32(g) << 16 | Uint32(b) << 8 | a,
                                    flip};
        if (SDL_Texture* ready = copies_->Find(key, native)) {
            // Size, tint and mirroring are baked into the copy, so only the blend mode remains to
            // be set.
            SDL_SetTextureBlendMode(ready, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_RenderCopyF(renderer_, ready, nullptr, &dst);
            return true;
        }
    }
    SDL_SetTextureColorMod(native, r, g, b);
    SDL_SetTextureAlphaMod(native, a);
    if (opaque) SDL_SetTextureBlendMode(native, SDL_BLENDMODE_NONE);
    if (flip == 0) SDL_RenderCopyF(renderer_, native, &src, &dst);
    else SDL_RenderCopyExF(renderer_, native, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    // The triangle path draws with whatever blend mode the texture has, so a leftover NONE would
    // make a later faded draw of it solid.
    if (opaque) SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(native, 255, 255, 255);
    SDL_SetTextureAlphaMod(native, 255);
    return true;
}

void SdlRenderDevice::DrawTriangles(TextureHandle texture, const Vertex* vertices, int vertexCount, const int* indices,
                                    int indexCount) {
    if (vertexCount <= 0) return;
    const Texture* known = nullptr;
    if (!texture.IsNull()) {
        auto it = textures_.find(texture.id);
        if (it == textures_.end()) return;  // a destroyed texture draws nothing, not a solid block
        known = &it->second;
    }
    SDL_Texture* native = known ? known->texture : nullptr;
    // Upright quads (most sprites, every interface rectangle) are copied as rectangles: exact
    // to the texel and several times faster in software, whose triangle path drops the last
    // texel row and column.
    if (vertexCount == 4 && indexCount == 6 && indices) {
        if (DrawRectQuad(texture, known, vertices, indices)) return;
        // Positions are relative to the band, hence OutputSize and not the full target.
        if (turned_ && known && turned_->Draw(native, known->width, known->height, vertices, indices, OutputSize()))
            return;
    }
    // Shrinking a vector keeps its memory, so this allocates only when a batch outgrows the
    // earlier ones.
    scratch_.resize(static_cast<size_t>(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        scratch_[i] = SDL_Vertex{{v.position.x, v.position.y},
                                 {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                                 {v.uv.x, v.uv.y}};
    }
    SDL_RenderGeometry(renderer_, native, scratch_.data(), vertexCount, indices, indexCount);
}

void SdlRenderDevice::SetClip(std::optional<PixelRect> clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Negative sizes become 0, giving an empty rectangle. SDL takes the position relative to the
    // viewport, as it does for draws.
    SDL_Rect r{clip->x, clip->y, std::max(clip->w, 0), std::max(clip->h, 0)};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderDevice::Present() { SDL_RenderPresent(renderer_); }

// `out` is resized before the read, so after a failed read it has the new size but no usable
// picture.
bool SdlRenderDevice::ReadPixels(Image& out) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    out.width = w;
    out.height = h;
    out.rgba.resize(size_t(w) * size_t(h) * 4);
    // The whole target, bars included: a screenshot shows what the window shows.
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    SDL_RenderSetViewport(renderer_, nullptr);
    const int read = SDL_RenderReadPixels(renderer_, nullptr, kRgbaFormat, out.rgba.data(), w * 4);
    // Restored before the result is checked, so a failed read does not leave later draws without
    // their band.
    SDL_RenderSetViewport(renderer_, &viewport);
    if (read != 0) {
        log::Error(std::string("SDL_RenderReadPixels: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
