/*
 * Keeps one entry per sprite name and turns SVG text into textures at the display's scale. Get
 * returns a known entry or loads it, while Prefetch reads the files at once and leaves the
 * rasterising to detached threads, whose results FinishPrefetch collects through a future. Upload
 * is the common path for a new device, a new scale and generated pictures, and it updates an
 * existing texture in place so that its handle survives. Art that fails becomes a placeholder
 * entry, and all placeholders share one texture. The entries and statistics have no lock: worker
 * threads touch only their own copies.
 */
#include "engine/render/sprite_library.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "engine/core/file_read.h"
#include "engine/core/log.h"
#include "engine/render/svg_raster.h"

namespace engine {
namespace {

constexpr float kReferenceOutputHeight = 1080.0f;
constexpr int kMaxTextureSide = 8192;
// A raster never holds more than this (64 MB of RGBA); art that would, at a high display
// scale, is drawn at a lower resolution instead.
constexpr double kMaxRasterPixels = 16.0 * 1024 * 1024;
// Our largest art (the arena maps) is 2400 art pixels wide; beyond this it is not our art.
constexpr float kMaxArtSide = 3072.0f;
constexpr std::size_t kMaxSvgBytes = 4u << 20;
// With squares two texels wide, this makes a checker of 4 by 4.
constexpr int kPlaceholderTexels = 8;

// The pixel size of a raster of `artSize` at `scale`, within the side and pixel caps.
std::pair<int, int> RasterSize(Vec2 artSize, float scale) {
    // At least one pixel a side, so tiny art at a small scale still gives a raster.
    double w = std::max(1.0, static_cast<double>(artSize.x) * scale);
    double h = std::max(1.0, static_cast<double>(artSize.y) * scale);
    if (w * h > kMaxRasterPixels) {
        // The square root spreads the reduction over both sides and keeps the proportions. Art of
        // 3000 x 3000 at scale 4 wants 12000 x 12000, and is cut to 4096 x 4096, exactly the cap.
        const double shrink = std::sqrt(kMaxRasterPixels / (w * h));
        w *= shrink;
        h *= shrink;
    }
    return {std::clamp(static_cast<int>(std::lround(w)), 1, kMaxTextureSide),
            std::clamp(static_cast<int>(std::lround(h)), 1, kMaxTextureSide)};
}

using Raster = SpriteLibrary::Raster;

// Rasterises `svg` at w × h, through the cache for rasters big enough to be worth a file.
Raster RasteriseThroughCache(const FileCache& cache, const std::string& name, std::string_view svg, int w, int h) {
    Raster raster;
    // The threshold is 65536 pixels, so 256 x 256 goes through the cache and 255 x 256 does not.
    const bool cached = cache.Enabled() && static_cast<int64_t>(w) * h >= SpriteLibrary::kCachedRasterPixels;
    // The key holds a hash of the SVG text as well as the size, so edited art or another scale
    // does not match an older raster.
    const std::string key =
        cached ? std::to_string(HashBytes(svg)) + "/" + std::to_string(w) + "x" + std::to_string(h) : "";
    const std::size_t bytes = std::size_t(w) * std::size_t(h) * 4;
    // A stored raster of the wrong length is ignored; the art is then rasterised and stored again.
    if (cached)
        if (std::optional<std::string> stored = cache.Load(name, key); stored && stored->size() == bytes) {
            raster.image = {w, h, std::vector<uint8_t>(stored->begin(), stored->end())};
            raster.fromCache = true;
            return raster;
        }
    // A failure leaves the image empty, which is how callers recognise it, and is not written to
    // the cache.
    if (!RasteriseSvg(svg, w, h, raster.image, nullptr)) raster.image = {};
    else if (cached) cache.Store(name, key, {reinterpret_cast<const char*>(raster.image.rgba.data()), bytes});
    return raster;
}

Image SolidImage(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    Image image{w, h, {}};
    image.rgba.resize(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = r;
        image.rgba[i + 1] = g;
        image.rgba[i + 2] = b;
        image.rgba[i + 3] = a;
    }
    return image;
}

Image SoftDotImage() {
    constexpr int kSide = 32;
    Image image = SolidImage(kSide, kSide, 255, 255, 255, 0);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // Texel centres are mapped to -1..1 on both axes, so column 0 lies at -0.96875 and the
            // dot is symmetric.
            const float dx = (x + 0.5f) / kSide * 2 - 1, dy = (y + 0.5f) / kSide * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy);
            // A solid core that fades out smoothly towards the rim.
            const float t = Clamp01((1.0f - d) / 0.7f);
            const float a = t * t * (3 - 2 * t);
            image.rgba[(size_t(y) * kSide + x) * 4 + 3] = static_cast<uint8_t>(a * 255.0f + 0.5f);
        }
    return image;
}

}  // namespace

Image PlaceholderImage() {
    Image image = SolidImage(kPlaceholderTexels, kPlaceholderTexels, 0, 0, 0, 255);
    for (int y = 0; y < kPlaceholderTexels; ++y)
        for (int x = 0; x < kPlaceholderTexels; ++x)
            if (((x / 2) + (y / 2)) % 2 == 0) {
                uint8_t* p = &image.rgba[(size_t(y) * kPlaceholderTexels + x) * 4];
                // Green stays 0 and alpha 255 from the fill, so raising red and blue gives
                // magenta.
                p[0] = 255;
                p[2] = 255;
            }
    return image;
}

SpriteLibrary::SpriteLibrary(std::filesystem::path artRoot) : artRoot_(std::move(artRoot)) {}
// Prefetch workers own what they work on, so nothing here waits for them.
SpriteLibrary::~SpriteLibrary() = default;

std::filesystem::path SpriteLibrary::ResolveArtRoot(const ArtLocation& location) {
    // A set variable wins without a check that its folder exists, so a wrong path shows up as
    // missing art.
    if (!location.environmentVariable.empty())
        if (const char* env = std::getenv(location.environmentVariable.c_str()); env && *env)
            return std::filesystem::path(env) / "art";
    const std::filesystem::path built = location.built / "art";
    std::error_code ec;
    // An installed copy draws the art installed with it, even where the tree it was built
    // from is still around.
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path installed = std::filesystem::path(base) / location.installed / "art";
        // SDL hands over ownership of this string; the path above has already copied it.
        SDL_free(base);
        // The error_code overload does not throw: a folder that cannot be examined counts as
        // absent, and the build tree's is used.
        if (std::filesystem::is_directory(installed, ec)) return installed.lexically_normal();
    }
    return built;
}

float SpriteLibrary::DisplayScaleFor(Vec2 outputSize) {
    if (outputSize.y <= 0) return 1.0f;
    // A height of 1440 gives 1.333, or 5.33 quarters, rounded up to 6 and so 1.5. The small
    // subtraction stops float noise from lifting an exact step: 1080 stays at 1.0 instead of 1.25.
    const float raw = outputSize.y / kReferenceOutputHeight;
    return Clamp(std::ceil(raw * 4.0f - 1e-3f) / 4.0f, 0.25f, 4.0f);
}

void SpriteLibrary::SetDevice(RenderDevice* device) {
    if (device == device_) return;
    device_ = device;
    // Handles mean nothing on another device, so they are forgotten here and the loop below makes
    // new ones.
    placeholderTexture_ = {};
    for (auto& [name, entry] : entries_) {
        FinishPrefetch(*entry);
        entry->sprite.texture = {};
        Upload(*entry);
    }
}

void SpriteLibrary::SetDisplayScale(float scale) {
    scale = Clamp(scale, 0.05f, 8.0f);
    // An unchanged scale returns early, which spares rasterising all the loaded art again.
    if (Approximately(scale, displayScale_)) return;
    displayScale_ = scale;
    for (auto& [name, entry] : entries_) {
        if (entry->pending.valid()) continue;  // redone at the new scale when it is first used
        // Generated pictures and placeholders have fixed pixels, so the scale does not affect
        // them.
        if (entry->fromSvg && !entry->sprite.placeholder) Upload(*entry);
    }
}

bool SpriteLibrary::Rasterise(Entry& entry, Image& out) {
    const auto [w, h] = RasterSize(entry.artSize, displayScale_);
    const auto start = std::chrono::steady_clock::now();
    Raster raster = RasteriseThroughCache(rasterCache_, entry.sprite.name, entry.svgText, w, h);
    // The time includes cache reads and failed attempts, while the counters below go up only on
    // success.
    stats_.rasterSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (raster.image.Empty()) return false;
    ++(raster.fromCache ? stats_.fromCache : stats_.rasterised);
    out = std::move(raster.image);
    return true;
}

void SpriteLibrary::Upload(Entry& entry) {
    Sprite& s = entry.sprite;
    if (s.placeholder) {
        // Created when the first placeholder needs it and then shared, so many missing files cost
        // one texture. Without a device the handle stays null.
        if (device_ && placeholderTexture_.IsNull()) placeholderTexture_ = device_->CreateTexture(PlaceholderImage());
        s.texture = placeholderTexture_;
        return;
    }
    if (!entry.fromSvg) {
        if (!device_) return;
        // Updating in place keeps the handle, so copies of the sprite held elsewhere show the new
        // picture.
        if (s.texture.IsNull()) s.texture = device_->CreateTexture(entry.image);
        else device_->UpdateTexture(s.texture, entry.image);
        return;
    }
    if (!device_ || !device_->WantsPixels()) return;  // sizes are known already; pixels wait for a device
    Image pixels;
    // On failure the sprite keeps whatever texture and pixel size it had.
    if (!Rasterise(entry, pixels)) return;
    // Taken from the raster itself, because rounding and the caps in RasterSize can make it differ
    // from art size times scale.
    s.pixelSize = {static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
    if (s.texture.IsNull()) s.texture = device_->CreateTexture(pixels);
    else device_->UpdateTexture(s.texture, pixels);
}

// Needs the sprite's name to be set. It fills in the SVG text and the sizes without rasterising,
// so it works with no device attached.
bool SpriteLibrary::ReadArt(Entry& entry, std::string& problem) {
    std::string error;
    // Links are followed (an installed game may link its art), but only to regular files.
    const FileReadStatus read = ReadRegularFile((artRoot_ / (entry.sprite.name.str() + ".svg")).string(), entry.svgText,
                                                error, {kMaxSvgBytes, true});
    if (read != FileReadStatus::Ok) {
        problem = read == FileReadStatus::Missing ? "missing" : "unreadable (" + error + ")";
        return false;
    }
    auto size = SvgArtSize(entry.svgText);
    if (!size) {
        problem = "unreadable";
        return false;
    }
    if (size->x > kMaxArtSide || size->y > kMaxArtSide) {
        problem = "too big (" + std::to_string(size->x) + " x " + std::to_string(size->y) + " art pixels, at most " +
                  std::to_string(static_cast<int>(kMaxArtSide)) + ")";
        // The text is of no further use once the art is refused, so its memory is given back.
        entry.svgText.clear();
        return false;
    }
    entry.fromSvg = true;
    entry.artSize = *size;
    // The world size ignores the display scale, but the pixel size follows it: art of 200 x 100 at
    // scale 1.5 is 2 x 1 units and 300 x 150 texels. The latter is an estimate until a raster
    // exists.
    entry.sprite.size = *size / kArtPixelsPerUnit;
    entry.sprite.pixelSize = *size * displayScale_;
    return true;
}

void SpriteLibrary::Fail(Entry& entry, const std::string& problem) {
    ++stats_.failures;
    const std::filesystem::path path = artRoot_ / (entry.sprite.name.str() + ".svg");
    log::Warning("sprite art " + problem + ": " + entry.sprite.name.str() + " (" + path.string() + ")");
    entry.fromSvg = false;
    entry.svgText.clear();
    // Must be set before Upload, which picks the shared checker by this flag.
    entry.sprite.placeholder = true;
    entry.sprite.size = {1, 1};
    entry.sprite.pixelSize = {kPlaceholderTexels, kPlaceholderTexels};
    Upload(entry);
}

// Expects a name that is not in the map yet. A failed entry is stored as well, so later calls
// return its placeholder without reading the disk or logging again.
SpriteLibrary::Entry& SpriteLibrary::Load(std::string_view name) {
    auto entry = std::make_unique<Entry>();
    entry->sprite.name = name;
    std::string problem;
    // With no device, or one that wants no pixels, the entry keeps its sizes and a null texture.
    if (ReadArt(*entry, problem) && device_ && device_->WantsPixels()) {
        Image pixels;
        if (Rasterise(*entry, pixels)) {
            entry->sprite.pixelSize = {static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
            entry->sprite.texture = device_->CreateTexture(pixels);
        } else {
            problem = "unreadable";
        }
    }
    if (!problem.empty()) Fail(*entry, problem);
    // Moving the unique_ptr into the map does not move the Entry, so this reference stays good,
    // also through later rehashes.
    Entry& ref = *entry;
    entries_.emplace(std::string(name), std::move(entry));
    return ref;
}

void SpriteLibrary::Prefetch(const std::vector<std::string>& names) {
    if (device_ && !device_->WantsPixels()) return;  // Get reads the sizes when asked
    std::vector<Entry*> work;
    for (const std::string& name : names) {
        // Entries are added as the loop runs, so a name listed twice is read and queued once.
        if (entries_.find(name) != entries_.end()) continue;
        auto entry = std::make_unique<Entry>();
        entry->sprite.name = name;
        std::string problem;
        // Files are read on the calling thread, so a missing one is logged here and never reaches
        // a worker.
        if (!ReadArt(*entry, problem)) Fail(*entry, problem);
        else work.push_back(entry.get());
        entries_.emplace(name, std::move(entry));
    }
    if (work.empty()) return;
    // Each job carries copies of what it needs: a worker may outlive the library and the run.
    struct Job {
        std::string name, svg;
        int width = 0, height = 0;
        std::promise<Raster> done;
    };
    // hardware_concurrency may return 0 when the count is unknown; the lower bound still gives one
    // thread.
    const size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 16);
    const size_t groups = std::min(threads, work.size());
    for (size_t g = 0; g < groups; ++g) {
        std::vector<Job> mine;
        // Deals the sprites out in turn: with 10 sprites and 4 groups, the first takes 0, 4 and 8
        // and the last takes 3 and 7. No group is empty, since there are never more groups than
        // sprites.
        for (size_t i = g; i < work.size(); i += groups) {
            Entry& e = *work[i];
            const auto [w, h] = RasterSize(e.artSize, displayScale_);
            Job& job = mine.emplace_back(Job{e.sprite.name, e.svgText, w, h, {}});
            // The future is taken before the job moves to its thread; it stays tied to the promise
            // through that move.
            e.pending = job.done.get_future();
            // Remembered so that FinishPrefetch can tell whether the raster still suits the
            // display.
            e.pendingScale = displayScale_;
        }
        // The lambda is mutable because fulfilling a promise changes it. The cache is captured by
        // copy, as the library may be gone by then.
        std::thread([jobs = std::move(mine), cache = rasterCache_]() mutable {
            for (Job& job : jobs)
                job.done.set_value(RasteriseThroughCache(cache, job.name, job.svg, job.width, job.height));
        }).detach();
    }
}

void SpriteLibrary::FinishPrefetch(Entry& entry) {
    if (!entry.pending.valid()) return;
    // Blocks until the worker has delivered. It also leaves the future invalid, so the next call
    // returns at the top.
    Raster raster = entry.pending.get();
    Image pixels = std::move(raster.image);
    if (pixels.Empty()) {
        Fail(entry, "unreadable");
        return;
    }
    ++(raster.fromCache ? stats_.fromCache : stats_.rasterised);
    // The raster is dropped here, but the SVG text remains, so SetDevice can have Upload rasterise
    // it later.
    if (!device_) return;
    if (!Approximately(entry.pendingScale, displayScale_)) {
        Upload(entry);
        return;
    }
    entry.sprite.pixelSize = {static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
    entry.sprite.texture = device_->CreateTexture(pixels);
}

const Sprite& SpriteLibrary::Get(std::string_view name) {
    if (auto it = entries_.find(name); it != entries_.end()) {
        // A prefetched entry has no texture until this runs, so the first Get may wait for its
        // worker.
        FinishPrefetch(*it->second);
        return it->second->sprite;
    }
    return Load(name).sprite;
}

// Also true for placeholders and for prefetches still under way.
bool SpriteLibrary::IsLoaded(std::string_view name) const { return entries_.find(name) != entries_.end(); }

const Sprite& SpriteLibrary::Generated(std::string_view name, const Image& image, float pixelsPerUnit) {
    auto it = entries_.find(name);
    if (it == entries_.end()) it = entries_.emplace(std::string(name), std::make_unique<Entry>()).first;
    Entry& entry = *it->second;
    // Settles a running prefetch first, so that any texture it yields is seen by the handle logic
    // below.
    FinishPrefetch(entry);
    // A generated picture keeps its handle when replaced; art it displaces gives its own back.
    TextureHandle keep = entry.sprite.texture;
    if (entry.fromSvg || entry.sprite.placeholder) {
        // Only an SVG sprite owns its texture alone. The placeholder's is shared with other failed
        // entries, so its handle is dropped without being destroyed.
        if (device_ && entry.fromSvg && !keep.IsNull()) device_->DestroyTexture(keep);
        keep = {};
    }
    // Assigns into the existing object instead of replacing the pointer, so references returned
    // earlier stay valid. The handle had to be saved before this.
    entry = Entry{};
    entry.image = image;
    entry.sprite.name = name;
    entry.sprite.texture = keep;
    // An empty image counts as one texel a side, which keeps the world size above zero.
    entry.sprite.pixelSize = {static_cast<float>(std::max(image.width, 1)),
                              static_cast<float>(std::max(image.height, 1))};
    // Zero or a negative density would give an infinite or negative size, so the default is used
    // instead.
    const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : kArtPixelsPerUnit;
    entry.sprite.size = entry.sprite.pixelSize / ppu;
    Upload(entry);
    return entry.sprite;
}

const Sprite& SpriteLibrary::Add(std::string name, const Image& image, float pixelsPerUnit) {
    return Generated(name, image, pixelsPerUnit);
}

const Sprite& SpriteLibrary::PixelSprite() {
    // The lookup avoids uploading the picture again on each call. It also means a picture already
    // added under this name is returned as it is.
    if (auto it = entries_.find("builtin/pixel"); it != entries_.end()) return it->second->sprite;
    return Generated("builtin/pixel", SolidImage(1, 1, 255, 255, 255, 255), 1.0f);
}

const Sprite& SpriteLibrary::SoftDotSprite() {
    if (auto it = entries_.find("builtin/soft_dot"); it != entries_.end()) return it->second->sprite;
    // 32 texels at 128 per unit make the dot 0.25 units wide.
    return Generated("builtin/soft_dot", SoftDotImage(), 128.0f);
}

}  // namespace engine
