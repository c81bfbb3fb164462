/*
 * Finds the natural size of an SVG from its root tag and rasterises the text to RGBA pixels
 * through SDL_image. SvgArtSize scans the text itself, without a full parse, so a size can be had
 * without drawing anything. RasteriseSvg takes the pixel size from its caller and copies the
 * result into an Image. Neither keeps state between calls.
 */
#include "engine/render/svg_raster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cstring>

namespace engine {
namespace {

// The value of attribute `name` inside the root <svg ...> tag.
std::optional<std::string_view> RootAttribute(std::string_view svg, std::string_view name) {
    size_t open = svg.find("<svg");
    while (open != std::string_view::npos) {
        // The character after "<svg" must end the tag name, so a longer element name that merely
        // starts this way is passed over.
        const char next = open + 4 < svg.size() ? svg[open + 4] : '\0';
        if (next == ' ' || next == '\t' || next == '\n' || next == '\r' || next == '>') break;
        open = svg.find("<svg", open + 4);
    }
    if (open == std::string_view::npos) return std::nullopt;
    const size_t close = svg.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view tag = svg.substr(open, close - open);
    size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string_view::npos) {
        // Whitespace must come before the name, otherwise looking for "width" would stop at
        // "stroke-width".
        const bool boundary =
            pos > 0 && (tag[pos - 1] == ' ' || tag[pos - 1] == '\t' || tag[pos - 1] == '\n' || tag[pos - 1] == '\r');
        size_t eq = pos + name.size();
        while (eq < tag.size() && tag[eq] == ' ') ++eq;
        if (boundary && eq < tag.size() && tag[eq] == '=') {
            size_t q = eq + 1;
            while (q < tag.size() && tag[q] == ' ') ++q;
            if (q < tag.size() && (tag[q] == '"' || tag[q] == '\'')) {
                const size_t end = tag.find(tag[q], q + 1);
                if (end == std::string_view::npos) return std::nullopt;
                // A view into `svg`, not a copy, so it lasts only as long as that text.
                return tag.substr(q + 1, end - q - 1);
            }
        }
        pos += name.size();
    }
    return std::nullopt;
}

// Parses up to `count` numbers separated by spaces or commas; returns how many were read.
int ParseNumbers(std::string_view text, float* values, int count) {
    int n = 0;
    const char* p = text.data();
    const char* end = text.data() + text.size();
    while (n < count && p < end) {
        while (p < end && (*p == ' ' || *p == ',' || *p == '\t' || *p == '\n')) ++p;
        if (p == end) break;
        // from_chars ignores the locale, so "." is the decimal point everywhere. It skips no
        // whitespace, which is why the loop above does; at "140px" it reads 140 and the next round
        // stops at "px".
        auto [next, ec] = std::from_chars(p, end, values[n]);
        if (ec != std::errc()) break;
        ++n;
        p = next;
    }
    return n;
}

std::optional<float> Length(std::string_view text) {
    float v = 0;
    // "140", "140px" and "140.5" are lengths in art pixels; percentages say nothing useful.
    if (ParseNumbers(text, &v, 1) != 1 || text.find('%') != std::string_view::npos || v <= 0) return std::nullopt;
    return v;
}

}  // namespace

std::optional<Vec2> SvgArtSize(std::string_view svg) {
    // A usable viewBox wins over width and height: "0 0 140 60" gives 140 x 60. One with fewer
    // than four numbers or a side that is not positive falls through to the two attributes, and
    // then both are needed.
    if (auto viewBox = RootAttribute(svg, "viewBox")) {
        float v[4];
        if (ParseNumbers(*viewBox, v, 4) == 4 && v[2] > 0 && v[3] > 0) return Vec2{v[2], v[3]};
    }
    auto w = RootAttribute(svg, "width");
    auto h = RootAttribute(svg, "height");
    if (!w || !h) return std::nullopt;
    auto wl = Length(*w), hl = Length(*h);
    if (!wl || !hl) return std::nullopt;
    return Vec2{*wl, *hl};
}

// `out` is written only once everything has succeeded, and `error` may be null, as it is on the
// prefetch workers.
bool RasteriseSvg(std::string_view svg, int width, int height, Image& out, std::string* error) {
    if (width <= 0 || height <= 0) {
        if (error) *error = "empty size";
        return false;
    }
    // SDL reads straight from this memory without copying it, so `svg` must stay alive until the
    // stream is closed.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) {
        if (error) *error = SDL_GetError();
        return false;
    }
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    if (!surface) {
        if (error) *error = IMG_GetError();
        return false;
    }
    // On little-endian machines ABGR8888 lies in memory as R, G, B, A, the byte order Image uses.
    SDL_Surface* rgba = surface->format->format == SDL_PIXELFORMAT_ABGR8888
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    if (!rgba) {
        if (error) *error = SDL_GetError();
        SDL_FreeSurface(surface);
        return false;
    }
    // The surface's own size is stored, not the requested one; callers take pixelSize from it.
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(size_t(rgba->w) * size_t(rgba->h) * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because pitch may be larger than width times 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.rgba.data() + size_t(y) * size_t(rgba->w) * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch), size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    // Without a conversion both pointers name one surface, which must be freed only once.
    if (rgba != surface) SDL_FreeSurface(rgba);
    SDL_FreeSurface(surface);
    return true;
}

}  // namespace engine
