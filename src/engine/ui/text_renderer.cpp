/*
 * Draws marked-up text into textures with SDL_ttf and keeps them in a cache keyed by text and
 * style. A request to draw or prepare a text goes through one lookup, which drops the cache on a
 * change of device, sweeps out stale entries and rasterises on a miss; the raster lays out lines,
 * paints layers into a CPU image and uploads it. Measuring shares the same layout code but has its
 * own resizable fonts, so it opens none of the fonts that rasters draw with. Changing font files
 * empties both the cache and the fonts, since either would otherwise show the old typeface.
 */
#include "engine/ui/text_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "engine/core/file_read.h"
#include "engine/core/log.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_layout.h"

namespace engine {
namespace {

// Checked in order; the first readable file wins.
constexpr const char* kRegularFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/freefont/FreeSans.ttf",
    "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
    "/system/fonts/Roboto-Regular.ttf",
    "/System/Library/Fonts/Supplemental/Arial.ttf",
    "/Library/Fonts/Arial.ttf",
};
constexpr const char* kBoldFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/freefont/FreeSansBold.ttf",
    "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf",
    "/system/fonts/Roboto-Bold.ttf",
    "/System/Library/Fonts/Supplemental/Arial Bold.ttf",
    "/Library/Fonts/Arial Bold.ttf",
};
// Cached texts not drawn for this many frames are released.
constexpr uint64_t kKeepUnusedFrames = 120;
// More open font sizes than this means sizes are churning (a resize); start over, but only
// between rasters, never while one holds a font.
constexpr size_t kMaxOpenFonts = 48;

// Proves that a file is a font by opening it once and closing it again. TTF_Init must have
// succeeded first, or every file is reported as unreadable.
bool CanOpen(const std::string& path) {
    // Regular files only: the font library would wait for ever on a FIFO or read a device.
    if (!IsRegularFile(path)) return false;
    TTF_Font* f = TTF_OpenFont(path.c_str(), 16);
    if (!f) return false;
    TTF_CloseFont(f);
    return true;
}

template <size_t N>
std::string FirstReadable(const char* const (&paths)[N]) {
    for (const char* p : paths)
        if (CanOpen(p)) return p;
    return {};
}

void HashMix(size_t& seed, size_t value) { seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2); }

// Gives each channel 8 bits, red highest and alpha lowest, clamping first so that an out-of-range
// channel cannot spill into its neighbour. For example (1, 0.5, 0, 1) becomes 0xFF8000FF.
uint32_t Pack(Color c) {
    auto b = [](float v) { return static_cast<uint32_t>(std::lround(Clamp01(v) * 255.0f)); };
    return (b(c.r) << 24) | (b(c.g) << 16) | (b(c.b) << 8) | b(c.a);
}

// Paints a glyph surface (white, coverage in alpha) in `color` at (x, y) of the image,
// composited "over" in straight alpha. Integer arithmetic: this is the hot loop of a raster.
void Composite(Image& image, SDL_Surface* glyphs, int x, int y, Color color) {
    SDL_Surface* s = glyphs;
    SDL_Surface* converted = nullptr;
    // The loop below reads each pixel as one 32-bit value with alpha in the top byte, so other
    // formats are converted first. The converted copy is freed here; the surface passed in stays
    // with the caller.
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
        converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!converted) return;
        s = converted;
    }
    auto byte = [](float v) { return static_cast<uint32_t>(Clamp01(v) * 255.0f + 0.5f); };
    const uint32_t r = byte(color.r), g = byte(color.g), b = byte(color.b), a = byte(color.a);
    SDL_LockSurface(s);
    for (int sy = 0; sy < s->h; ++sy) {
        const int iy = y + sy;
        if (iy < 0 || iy >= image.height) continue;
        // Rows are stepped by pitch, which is in bytes and can be larger than the width times
        // four.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + sy * s->pitch);
        uint8_t* line = &image.rgba[static_cast<size_t>(iy) * static_cast<size_t>(image.width) * 4];
        for (int sx = 0; sx < s->w; ++sx) {
            const int ix = x + sx;
            if (ix < 0 || ix >= image.width) continue;
            // Glyph coverage scaled by the paint's own alpha: coverage 200 with alpha 128 gives
            // 200 * 128 / 255 = 100.
            const uint32_t sa = (row[sx] >> 24) * a / 255;
            if (sa == 0) continue;
            uint8_t* d = line + static_cast<size_t>(ix) * 4;
            const uint32_t da = d[3];
            // On an empty pixel, or under fully opaque paint, the old colour has no share in the
            // result, so the blend and its divisions are skipped.
            if (da == 0 || sa == 255) {
                d[0] = static_cast<uint8_t>(r);
                d[1] = static_cast<uint8_t>(g);
                d[2] = static_cast<uint8_t>(b);
                d[3] = static_cast<uint8_t>(sa);
                continue;
            }
            const uint32_t keep = da * (255 - sa) / 255;  // destination's share after the paint
            // Never zero, as sa is at least 1 here, and never above 255. Red at sa 128 over opaque
            // black keeps 127, so oa is 255 and red becomes (255 * 128 + 127) / 255 = 128; adding
            // oa / 2 rounds to nearest.
            const uint32_t oa = sa + keep;
            d[0] = static_cast<uint8_t>((r * sa + d[0] * keep + oa / 2) / oa);
            d[1] = static_cast<uint8_t>((g * sa + d[1] * keep + oa / 2) / oa);
            d[2] = static_cast<uint8_t>((b * sa + d[2] * keep + oa / 2) / oa);
            d[3] = static_cast<uint8_t>(oa);
        }
    }
    SDL_UnlockSurface(s);
    if (converted) SDL_FreeSurface(converted);
}

struct LaidOut {
    std::vector<TextLine> lines;
    float width = 0;
    float height = 0;
    float lineSkip = 0;
};

// Lays out markup in the given font, for measuring and rasterising alike, so a measured size
// matches the raster's contentSize when both fonts have the same size and weight. Outline and
// shadow are not part of the result.
LaidOut Layout(TTF_Font* font, std::string_view markup, const TextStyle& style) {
    LaidOut out;
    const MeasureText measure = [font](std::string_view text) {
        int w = 0, h = 0;
        // SDL_ttf needs a terminated string and a view need not end in one, hence the copy. A
        // piece that cannot be measured counts as zero wide.
        std::string s(text);
        if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0.0f;
        return static_cast<float>(w);
    };
    out.lines = LayoutLines(ParseRichText(markup), static_cast<float>(style.wrapWidth), measure);
    out.lineSkip = static_cast<float>(TTF_FontLineSkip(font)) * style.lineSpacing;
    for (const TextLine& l : out.lines) out.width = std::max(out.width, l.width);
    // The last line adds its full font height rather than a line skip: three lines with a skip of
    // 20 and a height of 24 take 2 * 20 + 24 = 64. Subtracting one from the unsigned count relies
    // on LayoutLines returning at least one line.
    out.height = out.lineSkip * static_cast<float>(out.lines.size() - 1) + static_cast<float>(TTF_FontHeight(font));
    return out;
}

// Only spaces count as invisible. Rasterize uses this to give blank text a size but no texture.
bool HasVisibleText(const LaidOut& l) {
    for (const TextLine& line : l.lines)
        for (const TextSegment& s : line.segments)
            if (s.text.find_first_not_of(' ') != std::string::npos) return true;
    return false;
}

}  // namespace

void TextRenderer::FontDeleter::operator()(TTF_Font* f) const {
    if (f) TTF_CloseFont(f);
}

// Colours are hashed at 8 bits a channel, so nearly equal ones can share a hash. A field added to
// the style may be left out here at the cost of collisions, but key equality must still tell it
// apart.
size_t TextRenderer::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<std::string>{}(k.text);
    const TextStyle& s = k.style;
    HashMix(h, static_cast<size_t>(s.pixelSize));
    HashMix(h, Pack(s.color));
    HashMix(h, static_cast<size_t>(s.bold) | (static_cast<size_t>(s.align) << 1));
    HashMix(h, static_cast<size_t>(s.wrapWidth));
    HashMix(h, static_cast<size_t>(s.outlineWidth) ^ (static_cast<size_t>(Pack(s.outlineColor)) << 8));
    HashMix(h, static_cast<size_t>(s.shadowX * 31 + s.shadowY) ^ (static_cast<size_t>(Pack(s.shadowColor)) << 8));
    return h;
}

TextRenderer::TextRenderer(Engine& engine) : engine_(engine) {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) {
        log::Warning(std::string("text: font engine failed to start, texts are not drawn: ") + TTF_GetError());
        return;
    }
    std::string regular, bold;
    // A usable override serves for both weights, which makes UseFontFiles synthesise the bold. An
    // unset, empty or unreadable one falls through to the built-in lists.
    if (const char* env = std::getenv("HINGE_HEROES_FONT"); env && *env) {
        if (CanOpen(env)) {
            regular = env;
            bold = env;
        } else {
            log::Warning(std::string("text: HINGE_HEROES_FONT is not a readable font: ") + env);
        }
    }
    if (regular.empty()) {
        regular = FirstReadable(kRegularFonts);
        bold = FirstReadable(kBoldFonts);
        // With no regular font found, the bold file stands in for it, so text still appears.
        if (regular.empty()) regular = bold;
    }
    UseFontFiles(regular, bold);
}

TextRenderer::~TextRenderer() {
    // Textures are left to their device, which may already be gone; fonts must close before
    // the font engine stops.
    cache_.clear();
    fonts_.clear();
    measureRegular_.reset();
    measureBold_.reset();
    if (ttfReady_) TTF_Quit();
}

// Replaces both fonts, dropping everything made from the old ones first. If the regular file
// cannot be opened both paths stay empty, even when the bold one is readable.
void TextRenderer::UseFontFiles(const std::string& regular, const std::string& bold) {
    DropCache();
    fonts_.clear();
    measureRegular_.reset();
    measureBold_.reset();
    regularPath_.clear();
    boldPath_.clear();
    if (ttfReady_ && CanOpen(regular)) {
        regularPath_ = regular;
        // A bold file that is missing or the same as the regular one means the regular file is
        // opened for bold too, and SDL_ttf thickens its glyphs.
        syntheticBold_ = !CanOpen(bold) || bold == regular;
        boldPath_ = syntheticBold_ ? regular : bold;
    }
    if (!HasFont()) log::Warning("text: no font found (set HINGE_HEROES_FONT to a .ttf file); texts are not drawn");
}

void TextRenderer::DropCache() {
    if (device_)
        for (auto& [key, entry] : cache_)
            if (!entry.raster.texture.IsNull()) device_->DestroyTexture(entry.raster.texture);
    cache_.clear();
}

// Packs weight, outline and size into separate bits: bold, outline 2, size 24 gives
// 0x8000000200000018. The size has the same minimum of 1 as in FontFor, so size 0 and size 1 share
// one font. The outline must not be negative, or its bits would run into the weight's.
uint64_t TextRenderer::FontKey(bool bold, int pixelSize, int outline) {
    return (static_cast<uint64_t>(bold) << 63) | (static_cast<uint64_t>(outline) << 32) |
           static_cast<uint32_t>(std::max(1, pixelSize));
}

void TextRenderer::MakeRoomForFonts(bool bold, int pixelSize, int outline) {
    // Counts only the fonts this raster would newly open. With 47 open and both fill and outline
    // missing, 49 exceeds the limit and all are closed; with 46 open, both still fit.
    const size_t missing = (fonts_.contains(FontKey(bold, pixelSize, 0)) ? 0 : 1) +
                           (outline > 0 && !fonts_.contains(FontKey(bold, pixelSize, outline)) ? 1 : 0);
    if (fonts_.size() + missing > kMaxOpenFonts) fonts_.clear();
}

// Opens a font on first use and keeps it in fonts_, which owns it; the returned pointer lasts
// until fonts_ is cleared. Outline is a setting of the font itself, so fill and outline glyphs
// need separate fonts. A failed open is not remembered and is tried again on the next call.
TTF_Font* TextRenderer::FontFor(bool bold, int pixelSize, int outline) {
    if (!HasFont()) return nullptr;
    const uint64_t key = FontKey(bold, pixelSize, outline);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    TTF_Font* f = TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), std::max(1, pixelSize));
    if (!f) return nullptr;
    if (bold && syntheticBold_) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    if (outline > 0) TTF_SetFontOutline(f, outline);
    fonts_.emplace(key, FontPtr(f));
    return f;
}

// Keeps one font per weight and resizes it in place, so trying many sizes opens no further files.
// The next call for the same weight changes the size of the font returned earlier, so finish
// measuring before asking again.
TTF_Font* TextRenderer::MeasuringFont(bool bold, int pixelSize) {
    if (!HasFont()) return nullptr;
    FontPtr& slot = bold ? measureBold_ : measureRegular_;
    pixelSize = std::max(1, pixelSize);
    if (!slot) {
        slot.reset(TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), pixelSize));
        if (!slot) return nullptr;
        if (bold && syntheticBold_) TTF_SetFontStyle(slot.get(), TTF_STYLE_BOLD);
    } else {
        TTF_SetFontSize(slot.get(), pixelSize);
    }
    return slot.get();
}

Vec2 TextRenderer::Measure(std::string_view markup, const TextStyle& style) {
    TTF_Font* font = MeasuringFont(style.bold, style.pixelSize);
    if (!font) return {};
    const LaidOut l = Layout(font, markup, style);
    return {std::ceil(l.width), std::ceil(l.height)};
}

// Binary search for the largest size whose measured text fits the box, assuming that smaller sizes
// fit whenever a larger one does. The minimum is returned even if it does not fit, and a minimum
// above the style's size is lowered to that size.
int TextRenderer::FitPixelSize(std::string_view markup, const TextStyle& style, Vec2 box, int minSize) {
    int lo = std::max(1, std::min(minSize, style.pixelSize)), hi = std::max(1, style.pixelSize);
    auto fits = [&](int size) {
        TextStyle s = style;
        s.pixelSize = size;
        const Vec2 m = Measure(markup, s);
        return m.x <= box.x && m.y <= box.y;
    };
    if (fits(hi)) return hi;
    while (lo < hi) {
        // Rounds up so that the range shrinks at every step: with lo 10 and hi 11, mid is 11 and
        // either bound then settles the search. Rounding down would give 10 and repeat for ever
        // when 10 fits.
        const int mid = (lo + hi + 1) / 2;
        if (fits(mid)) lo = mid;
        else hi = mid - 1;
    }
    return lo;
}

void TextRenderer::EvictUnused(uint64_t frame) {
    // Sweeps run at least 60 frames apart, so an entry can outlive its limit by some frames.
    if (frame < lastSweepFrame_ + kKeepUnusedFrames / 2) return;
    lastSweepFrame_ = frame;
    for (auto it = cache_.begin(); it != cache_.end();) {
        const Entry& e = it->second;
        // An entry goes only when both its last use and its prepared period have passed: one last
        // used at frame 100 can go from frame 221. Adding to the old frame, not subtracting from
        // the new, avoids unsigned wrap-around in the first frames.
        if (e.lastUsedFrame + kKeepUnusedFrames < frame && e.keepUntilFrame < frame) {
            if (device_ && !it->second.raster.texture.IsNull()) device_->DestroyTexture(it->second.raster.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

TextRenderer::Entry* TextRenderer::Find(RenderDevice& device, std::string_view markup, const TextStyle& style) {
    if (!HasFont()) return nullptr;
    if (device_ != &device) {
        // Textures of another device cannot be drawn here (and that device owns them).
        cache_.clear();
        device_ = &device;
    }
    const uint64_t frame = engine_.time().FrameCount();
    // Runs before the lookup, so the sweep cannot remove the entry about to be returned. A stale
    // text asked for again at this moment is simply rasterised anew.
    EvictUnused(frame);
    Key key{std::string(markup), style};
    // Alpha is applied when drawing; keep it out of the key so fades cost nothing.
    key.style.color.a = 1;
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        TextStyle opaque = key.style;
        // The result is stored even when it has no texture, so blank text or a failed raster is
        // not attempted again on every frame.
        it = cache_.emplace(std::move(key), Entry{Rasterize(device, markup, opaque), frame}).first;
    }
    return &it->second;
}

const RasterText* TextRenderer::Get(RenderDevice& device, std::string_view markup, const TextStyle& style) {
    Entry* entry = Find(device, markup, style);
    if (!entry) return nullptr;
    entry->lastUsedFrame = engine_.time().FrameCount();
    entry->keepUntilFrame = 0;  // drawn: from now on it ages like any other
    return &entry->raster;
}

// Rasterises ahead of the first draw and holds the entry for kKeepPreparedFrames, as it would
// otherwise age out while waiting. Get ends that hold.
void TextRenderer::Prepare(RenderDevice& device, std::string_view markup, const TextStyle& style) {
    if (Entry* entry = Find(device, markup, style))
        entry->keepUntilFrame = engine_.time().FrameCount() + kKeepPreparedFrames;
}

RasterText TextRenderer::Rasterize(RenderDevice& device, std::string_view markup, const TextStyle& style) {
    ++rasterizeCount_;
    RasterText out;
    const int o = std::max(0, style.outlineWidth);
    // Room is made before the first font is taken: making it later would close the fill font
    // while this raster still draws with it (a resize churns sizes enough to get there).
    MakeRoomForFonts(style.bold, style.pixelSize, o);
    TTF_Font* fill = FontFor(style.bold, style.pixelSize, 0);
    if (!fill) return out;
    const LaidOut l = Layout(fill, markup, style);
    out.contentSize = {std::ceil(l.width), std::ceil(l.height)};
    if (!HasVisibleText(l)) return out;

    TTF_Font* outline = o > 0 ? FontFor(style.bold, style.pixelSize, o) : nullptr;
    const bool shadow = style.shadowX != 0 || style.shadowY != 0;
    Image image;
    // The outline needs room on both sides, the shadow only on the side it falls. Content of 100
    // by 20 with outline 2 and shadow (-3, 4) gives an image of 107 by 28 with the content
    // starting at (5, 2).
    image.width = static_cast<int>(out.contentSize.x) + 2 * o + std::abs(style.shadowX);
    image.height = static_cast<int>(out.contentSize.y) + 2 * o + std::abs(style.shadowY);
    image.rgba.assign(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4, 0);
    const int ox = o + std::max(0, -style.shadowX);
    const int oy = o + std::max(0, -style.shadowY);
    out.contentOrigin = {static_cast<float>(ox), static_cast<float>(oy)};
    out.size = {static_cast<float>(image.width), static_cast<float>(image.height)};

    // Lines are aligned within the widest line, not the wrap width: a 120-pixel line in a
    // 200-pixel block starts at 0, 40 or 80.
    const float alignFactor = style.align == TextHAlign::Left ? 0.0f : style.align == TextHAlign::Center ? 0.5f : 1.0f;
    // One layer at a time, back to front: shadow, outline, fill. Outline glyphs are larger
    // by the outline width on every side.
    auto paint = [&](TTF_Font* font, int dx, int dy, const Color* override) {
        for (size_t i = 0; i < l.lines.size(); ++i) {
            const TextLine& line = l.lines[i];
            const float lineX = std::round((l.width - line.width) * alignFactor);
            // Rounds the whole offset of each line instead of adding up rounded skips, so errors
            // do not build up: a skip of 18.4 puts lines at 0, 18, 37 and 55.
            const int y = oy + static_cast<int>(std::lround(l.lineSkip * static_cast<float>(i))) + dy;
            for (const TextSegment& seg : line.segments) {
                if (seg.text.find_first_not_of(' ') == std::string::npos) continue;
                // Glyphs are rendered white so that only their coverage matters; Composite applies
                // the colour. A segment that fails to render is left out and the rest is still
                // painted.
                SDL_Surface* s = TTF_RenderUTF8_Blended(font, seg.text.c_str(), SDL_Color{255, 255, 255, 255});
                if (!s) continue;
                // Shadow and outline use one colour throughout, while the fill follows the
                // markup's colours and falls back to the style's.
                const Color c = override ? *override : seg.color.value_or(style.color);
                Composite(image, s, ox + static_cast<int>(lineX + std::round(seg.x)) + dx, y, c);
                SDL_FreeSurface(s);
            }
        }
    };
    if (shadow) {
        // Outlined text casts its shadow from the outline glyphs, so the shadow matches the full
        // silhouette. Taking o off the offset lines the larger glyphs up with the fill.
        if (outline) paint(outline, style.shadowX - o, style.shadowY - o, &style.shadowColor);
        else paint(fill, style.shadowX, style.shadowY, &style.shadowColor);
    }
    if (outline) paint(outline, -o, -o, &style.outlineColor);
    paint(fill, 0, 0, nullptr);

    out.texture = device.CreateTexture(image);
    return out;
}

}  // namespace engine
