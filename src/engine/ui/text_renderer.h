// Turns interface texts into textures with SDL_ttf, and keeps them: a text is rasterised
// once per (text, pixel size, colour, wrap width, style) and re-used while those stay the
// same, so steady frames cost no rasterising. Texts are rasterised at output resolution.
//
// Fonts come from HINGE_HEROES_FONT when it names a readable font file, else from a fixed
// list of system paths (DejaVu Sans / Sans Bold first). Without any font, one line is
// logged and texts draw nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/render_device.h"
#include "engine/scene/engine.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class TextHAlign : uint8_t { Left, Center, Right };

// Everything about a text's look that changes its pixels (its alpha is applied when drawing).
struct TextStyle {
    int pixelSize = 32;
    Color color = Color::White();  // for text outside colour tags
    bool bold = false;
    int wrapWidth = 0;                    // output pixels; 0 = one line per newline
    TextHAlign align = TextHAlign::Left;  // of lines within the text block
    float lineSpacing = 1.0f;
    int outlineWidth = 0;  // pixels; 0 = none
    Color outlineColor = Color::Black();
    int shadowX = 0, shadowY = 0;  // pixels, y down; both 0 = none
    Color shadowColor = Color(0, 0, 0, 0.5f);

    bool operator==(const TextStyle&) const = default;
};

struct RasterText {
    TextureHandle texture;  // null for a text with nothing visible
    Vec2 size;              // of the texture, pixels
    Vec2 contentOrigin;     // top-left of the text block inside the texture (outline, shadow pad it)
    Vec2 contentSize;       // the text block: widest line × lines
};

class TextRenderer : public Subsystem {
public:
    explicit TextRenderer(Engine& engine);
    ~TextRenderer() override;
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    bool HasFont() const { return !regularPath_.empty(); }
    const std::string& FontPath(bool bold) const { return bold ? boldPath_ : regularPath_; }
    // Replaces the fonts (an empty or unreadable bold path falls back to the regular font,
    // made bold by the font engine). Drops every cached text.
    void UseFontFiles(const std::string& regular, const std::string& bold);

    // The texture for a text (markup with colour tags), rasterising it when not cached.
    // The pointer stays valid until the next call. Null without a font.
    const RasterText* Get(RenderDevice& device, std::string_view markup, const TextStyle& style);
    // Rasterises a text ahead of its first draw (a popup or banner that will show later), and
    // keeps it until it has been drawn or for kKeepPreparedFrames, however long it waits
    // unused. Does nothing without a font.
    void Prepare(RenderDevice& device, std::string_view markup, const TextStyle& style);
    static constexpr uint64_t kKeepPreparedFrames = 60 * 60 * 10;
    // Size of the text block at this style, without rasterising.
    Vec2 Measure(std::string_view markup, const TextStyle& style);
    // The largest pixel size from minSize to style.pixelSize at which the text fits the box.
    int FitPixelSize(std::string_view markup, const TextStyle& style, Vec2 box, int minSize);

    // How many texts have been rasterised since start (for tests and benchmarks).
    uint64_t RasterizeCount() const { return rasterizeCount_; }
    size_t CachedCount() const { return cache_.size(); }

private:
    struct Key {
        std::string text;
        TextStyle style;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        RasterText raster;
        uint64_t lastUsedFrame = 0;
        uint64_t keepUntilFrame = 0;  // prepared and not drawn yet: not evicted before this
    };
    struct FontDeleter {
        void operator()(TTF_Font* f) const;
    };
    using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;

    static uint64_t FontKey(bool bold, int pixelSize, int outline);
    // Closes every open font when the ones a raster needs would not fit; called before the
    // raster takes any, so no font in use is ever closed.
    void MakeRoomForFonts(bool bold, int pixelSize, int outline);
    // Opens fonts as needed and never closes one.
    TTF_Font* FontFor(bool bold, int pixelSize, int outline);
    TTF_Font* MeasuringFont(bool bold, int pixelSize);
    // The cached entry of a text, rasterised when missing.
    Entry* Find(RenderDevice& device, std::string_view markup, const TextStyle& style);
    RasterText Rasterize(RenderDevice& device, std::string_view markup, const TextStyle& style);
    void DropCache();
    void EvictUnused(uint64_t frame);

    Engine& engine_;
    bool ttfReady_ = false;
    std::string regularPath_;
    std::string boldPath_;
    bool syntheticBold_ = false;
    std::unordered_map<uint64_t, FontPtr> fonts_;
    FontPtr measureRegular_, measureBold_;
    std::unordered_map<Key, Entry, KeyHash> cache_;
    RenderDevice* device_ = nullptr;  // the device the cached textures belong to
    uint64_t lastSweepFrame_ = 0;
    uint64_t rasterizeCount_ = 0;
};

}  // namespace engine
