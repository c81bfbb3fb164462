// Named sprites made from the SVG art under assets/art, rasterised on first use at the
// display's resolution and cached for the rest of the run. With a raster cache, big rasters are
// also kept on disk (keyed by the art's content and the raster's size), so a later run reads
// them back instead of rasterising again.
//
// A per-engine subsystem: engine.GetSubsystem<SpriteLibrary>(). The backend attaches its
// RenderDevice before any scene is built (AttachRenderDevice in scene_renderer.h); sprites
// fetched with no device have their sizes but no texture. Textures live as long as the device:
// the library never releases them, so it may outlive or predecease the device safely as long
// as nothing draws or loads after the device is gone.
#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/prefs/file_cache.h"
#include "engine/render/render_device.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"

namespace engine {

// Where a product's art may be; the product names it.
struct ArtLocation {
    std::string environmentVariable;  // names an assets folder when set and non-empty
    std::filesystem::path built;      // the assets folder of the build tree
    std::filesystem::path installed;  // the assets folder of an installed product, relative to the binary's folder
};

class SpriteLibrary : public Subsystem {
public:
    explicit SpriteLibrary(Engine&) : SpriteLibrary() {}
    // With no art root every sprite is the placeholder until SetArtRoot names one.
    explicit SpriteLibrary(std::filesystem::path artRoot = {});
    ~SpriteLibrary() override;

    // The "art" folder of: the environment variable's assets folder when set, else the
    // installed one (beside the binary) when it exists, else the build tree's.
    static std::filesystem::path ResolveArtRoot(const ArtLocation& location);
    void SetArtRoot(std::filesystem::path root) { artRoot_ = std::move(root); }
    const std::filesystem::path& ArtRoot() const { return artRoot_; }
    // Where rasters of at least kCachedRasterPixels pixels are kept between runs (none by default).
    void SetRasterCache(FileCache cache) { rasterCache_ = std::move(cache); }
    static constexpr int kCachedRasterPixels = 256 * 256;

    // Uploads what is already loaded to the device. One device per library: handles held by
    // renderers stay valid only on the device they were made on.
    void SetDevice(RenderDevice* device);
    RenderDevice* Device() const { return device_; }

    // Output pixels per art pixel. Changing it re-rasterises the loaded art in place: the
    // texture handles stay the same, so every renderer holding a sprite keeps drawing it.
    float DisplayScale() const { return displayScale_; }
    void SetDisplayScale(float scale);
    // The scale that keeps art crisp on an output of this size: its height over a 1080-pixel
    // reference, rounded up to a quarter step (so dragging a window edge rarely re-rasterises),
    // and kept within [0.25, 4].
    static float DisplayScaleFor(Vec2 outputSize);

    // The sprite of "<art root>/<name>.svg" (name without extension, e.g. "ui/button").
    // Missing or broken art gives a magenta-and-black checker one unit square, logged once.
    // Each name's sprite stays in one place for the library's whole life, and a change of
    // scale or a replacing Add updates it there: a reference kept from here shows the name's
    // current picture for as long as the library lives.
    const Sprite& Get(std::string_view name);
    bool IsLoaded(std::string_view name) const;

    // Starts rasterising these sprites on worker threads (a few sprites per hardware thread),
    // so that their first Get() only uploads the pixels. Big backdrops take a good fraction of
    // a second each; prefetching them while a loading screen shows hides that. Names already
    // known are skipped; problems are reported by Get as usual. The workers work on copies of
    // their own, so neither the library's end nor the process's waits for them.
    void Prefetch(const std::vector<std::string>& names);

    // Registers a picture made in code under a name (Get finds it afterwards; a second Add
    // with the same name replaces the pixels). `pixelsPerUnit` sets its world size.
    const Sprite& Add(std::string name, const Image& image, float pixelsPerUnit = kArtPixelsPerUnit);

    // One white texel, one unit square: tinted quads, bars, fades.
    const Sprite& PixelSprite();
    // A soft round white dot, a quarter unit across: the default particle.
    const Sprite& SoftDotSprite();

    struct Stats {
        int rasterised = 0;  // SVG rasterisations done so far
        int fromCache = 0;   // rasters read back from the raster cache instead
        double rasterSeconds = 0;
        int failures = 0;  // missing or broken files
    };
    const Stats& GetStats() const { return stats_; }

    // A raster and where it came from.
    struct Raster {
        Image image;  // empty when the art could not be rasterised
        bool fromCache = false;
    };

private:
    struct Entry {
        Sprite sprite;
        bool fromSvg = false;
        std::string svgText;  // kept so a scale change re-rasterises without touching the disk
        Vec2 artSize;
        Image image;                  // generated pictures, kept for a late device attach
        std::future<Raster> pending;  // a prefetch's raster
        float pendingScale = 0;
    };
    Entry& Load(std::string_view name);
    // Reads the file and its size; false (with the problem) when it is missing or sizeless.
    bool ReadArt(Entry& entry, std::string& problem);
    void Fail(Entry& entry, const std::string& problem);
    // Uploads what a prefetch made (or rasterises now when the scale has changed since).
    void FinishPrefetch(Entry& entry);
    void Upload(Entry& entry);
    bool Rasterise(Entry& entry, Image& out);
    const Sprite& Generated(std::string_view name, const Image& image, float pixelsPerUnit);

    std::filesystem::path artRoot_;
    FileCache rasterCache_;
    RenderDevice* device_ = nullptr;
    float displayScale_ = 1.0f;
    // Looked up by string_view on every instantiation, so hashed and without a temporary string.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, std::unique_ptr<Entry>, NameHash, std::equal_to<>> entries_;
    TextureHandle placeholderTexture_;
    Stats stats_;
};

// The magenta-and-black checker used for missing art.
Image PlaceholderImage();

}  // namespace engine
