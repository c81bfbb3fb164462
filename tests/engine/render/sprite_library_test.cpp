/*
 * Exercises the sprite library from fetching a drawing to the texture on a device, using the real
 * art, broken files and pictures built in memory. Get and Add hand out references that stay good,
 * so the tests hold one and watch its size, pixels and texture change as a device or a new display
 * scale arrives. A null device serves where counts and sizes are enough; a surface device serves
 * where pixels are read back. Counters from GetStats tell a fresh raster from one read from disk.
 * The remaining tests cover the choice of scale, the size read from SVG text and the search for
 * the art folder.
 */
#include "engine/render/sprite_library.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/file_cache.h"
#include "engine/prefs/scoped_env.h"
#include "engine/render/null_render_device.h"
#include "engine/render/sdl_render_device.h"
#include "engine/render/svg_raster.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace {

using namespace engine;

// Looks at the alpha bytes alone: it starts at byte 3 and steps over four bytes a pixel. An empty
// image has no opaque pixel.
bool HasOpaquePixel(const Image& image) {
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        if (image.rgba[i] == 255) return true;
    return false;
}

// A hundred art pixels make one world unit, so 140 × 200 becomes 1.4 × 2. The display scale
// multiplies only the raster: at 2 it is 280 × 400 while the size in units stays.
TEST(SpriteLibrary, RasterisesRealArtAtTheDisplayScale) {
    auto device = SdlRenderDevice::ForSurface(64, 64);
    SpriteLibrary library(testing_support::ArtRoot());
    library.SetDevice(device.get());

    const Sprite& body = library.Get("heroes/p01_body");
    ASSERT_FALSE(body.placeholder);
    ASSERT_TRUE(body.Valid());
    EXPECT_FLOAT_EQ(body.size.x, 1.4f);  // 140 × 200 art pixels
    EXPECT_FLOAT_EQ(body.size.y, 2.0f);
    EXPECT_EQ(body.pixelSize, Vec2(140, 200));
    EXPECT_EQ(device->TextureSize(body.texture), Vec2(140, 200));
    // Copied out, because body is a reference into the library and its fields change with the
    // scale.
    const TextureHandle handle = body.texture;

    library.SetDisplayScale(2.0f);
    EXPECT_EQ(body.texture, handle) << "renderers holding the sprite must keep drawing it";
    EXPECT_EQ(body.pixelSize, Vec2(280, 400));
    EXPECT_EQ(device->TextureSize(handle), Vec2(280, 400));
    EXPECT_FLOAT_EQ(body.size.x, 1.4f);
    // One raster for the Get at scale 1 and one for the change to scale 2.
    EXPECT_EQ(library.GetStats().rasterised, 2);

    // The drawing itself made it through: the body is opaque somewhere.
    std::ifstream in(library.ArtRoot() / "heroes/p01_body.svg");
    // The extra parentheses round the first iterator keep this from being parsed as a function
    // declaration.
    const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Image pixels;
    ASSERT_TRUE(RasteriseSvg(svg, 70, 100, pixels, nullptr));
    EXPECT_TRUE(HasOpaquePixel(pixels));
}

// Without a device the size is still read from the drawing, but there is no texture. SetDevice
// then fills in the sprite already handed out, so the same reference turns valid with no second
// Get.
TEST(SpriteLibrary, ArtFetchedBeforeADeviceHasSizesAndGetsPixelsLater) {
    SpriteLibrary library(testing_support::ArtRoot());
    const Sprite& body = library.Get("heroes/p01_body");
    EXPECT_FALSE(body.Valid());
    EXPECT_FLOAT_EQ(body.size.y, 2.0f);
    NullRenderDevice device;
    library.SetDevice(&device);
    EXPECT_TRUE(body.Valid());
    EXPECT_EQ(device.TextureSize(body.texture), Vec2(140, 200));
}

// A headless run that writes no frame: sizes as usual, and not one rasterisation.
TEST(SpriteLibrary, ADeviceThatWantsNoPixelsGetsSizesWithoutRasterising) {
    // Both ways in are tried, the roof through Prefetch and the body through a plain Get, since
    // either could start a raster.
    NullRenderDevice device({1280, 720}, false);
    SpriteLibrary library(testing_support::ArtRoot());
    library.SetDevice(&device);
    library.Prefetch({"arena/roof"});
    const Sprite& roof = library.Get("arena/roof");
    const Sprite& body = library.Get("heroes/p01_body");
    EXPECT_EQ(roof.size, Vec2(12, 2));
    EXPECT_FLOAT_EQ(body.size.y, 2.0f);
    EXPECT_EQ(library.GetStats().rasterised, 0);
    EXPECT_EQ(device.Count().texturesCreated, 0);
}

// The list names one sprite twice and one that has no file. The repeat costs no second raster, so
// two are counted, and the bad name is logged by Prefetch itself: the later Get returns its
// placeholder without another line. At scale 0.5 the roof's 1200 × 200 art pixels become 600 ×
// 100, while its size stays 12 × 2 units.
TEST(SpriteLibrary, PrefetchedArtArrivesReadyAndProblemsAreStillLoggedOnce) {
    NullRenderDevice device;
    SpriteLibrary library(testing_support::ArtRoot());
    library.SetDevice(&device);
    library.SetDisplayScale(0.5f);
    log::Capture capture;
    library.Prefetch({"heroes/p02_body", "arena/roof", "heroes/p99_body", "heroes/p02_body"});
    EXPECT_EQ(capture.Lines().size(), 1u);
    const Sprite& roof = library.Get("arena/roof");
    EXPECT_TRUE(roof.Valid());
    EXPECT_EQ(device.TextureSize(roof.texture), Vec2(600, 100));
    EXPECT_EQ(roof.size, Vec2(12, 2));
    EXPECT_EQ(library.Get("heroes/p02_body").pixelSize, Vec2(70, 100));
    EXPECT_TRUE(library.Get("heroes/p99_body").placeholder);
    EXPECT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(library.GetStats().rasterised, 2);
}

// One way for art to be unusable. Entries that give only a name and contents are ordinary files
// through the default kind; the other kinds leave contents null, and it is not read for them.
struct BadArt {
    enum Kind { File, None, Fifo, LinkToZero, Folder };
    const char* name;
    const char* contents;  // for File
    Kind kind = File;
};

// The leading :: is needed: with engine's names pulled in, a bare testing could also mean
// engine::testing.
class SpriteLibraryBadArt : public ::testing::TestWithParam<BadArt> {};

TEST_P(SpriteLibraryBadArt, GivesAPlaceholderAndLogsOneLineNamingIt) {
    const BadArt& bad = GetParam();
    testing_support::TempDir root;
    const std::filesystem::path path = root.Path() / (std::string(bad.name) + ".svg");
    switch (bad.kind) {
        // The temporary stream closes at the end of the statement, so the contents are on disk
        // before the library opens the file.
        case BadArt::File: std::ofstream(path) << bad.contents; break;
        case BadArt::None: break;
        case BadArt::Fifo: ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); break;                  // would block a plain open
        case BadArt::LinkToZero: std::filesystem::create_symlink("/dev/zero", path); break;  // endless
        case BadArt::Folder: std::filesystem::create_directory(path); break;
    }
    NullRenderDevice device;
    SpriteLibrary library;
    library.SetArtRoot(root.Path());
    library.SetDevice(&device);

    log::Capture capture;
    const Sprite& first = library.Get(bad.name);
    const Sprite& again = library.Get(bad.name);
    // The same address shows that the failure is remembered under its name; the single log line
    // below depends on that too.
    EXPECT_EQ(&first, &again);
    EXPECT_TRUE(first.placeholder);
    EXPECT_TRUE(first.Valid()) << "a placeholder must be visible";
    EXPECT_EQ(first.size, Vec2(1, 1));
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_NE(capture.Lines()[0].find(bad.name), std::string::npos);
    // Every bad sprite shares the one checker texture.
    EXPECT_EQ(library.Get("also_missing").texture, first.texture);
}

// Each name serves as both the file's name and the test's suffix, so it must be unique and hold
// only letters, digits or underscores. The two oversized drawings are well formed and state a
// size, yet they must end as placeholders too.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteLibraryBadArt,
    ::testing::Values(BadArt{"missing", nullptr, BadArt::None}, BadArt{"garbage", "not a drawing <<"},
                      BadArt{"sizeless", "<svg xmlns='http://www.w3.org/2000/svg'></svg>"},
                      BadArt{"huge", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 4000 4000'/>"},
                      BadArt{"enormous", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1e9 1e9'/>"},
                      BadArt{"fifo", nullptr, BadArt::Fifo}, BadArt{"zero", nullptr, BadArt::LinkToZero},
                      BadArt{"folder", nullptr, BadArt::Folder}),
    [](const auto& info) { return std::string(info.param.name); });

// Two texels across the colour flips, and two further down it flips back, so the squares alternate
// in both directions.
TEST(SpriteLibrary, PlaceholderIsAMagentaAndBlackChecker) {
    const Image checker = PlaceholderImage();
    EXPECT_EQ(checker.At(0, 0), Color(1, 0, 1, 1));
    EXPECT_EQ(checker.At(2, 0), Color(0, 0, 0, 1));
    EXPECT_EQ(checker.At(2, 2), Color(1, 0, 1, 1));
}

// The last argument of Add is pixels per unit: 4 × 2 pixels at 2 give 2 × 1 units, and the 2 × 4
// replacement gives 1 × 2. Replacing keeps the handle, so whoever stored it draws the new picture.
TEST(SpriteLibrary, GeneratedPicturesKeepTheirHandleWhenReplaced) {
    NullRenderDevice device;
    SpriteLibrary library;
    library.SetDevice(&device);
    Image wide{4, 2, std::vector<uint8_t>(4 * 2 * 4, 255)};
    const Sprite& s = library.Add("bar", wide, 2.0f);
    EXPECT_EQ(s.size, Vec2(2, 1));
    const TextureHandle handle = s.texture;
    Image tall{2, 4, std::vector<uint8_t>(2 * 4 * 4, 255)};
    library.Add("bar", tall, 2.0f);
    EXPECT_EQ(library.Get("bar").texture, handle);
    EXPECT_EQ(library.Get("bar").size, Vec2(1, 2));
    EXPECT_EQ(library.PixelSprite().size, Vec2(1, 1));
    EXPECT_EQ(device.TextureSize(library.PixelSprite().texture), Vec2(1, 1));
}

// Names are hashed; a sprite handed out must survive the table growing, and a name given as
// part of a longer string must find its own entry.
TEST(SpriteLibrary, SpritesStayPutAsTheLibraryGrowsAndAreFoundByAnyViewOfTheirName) {
    SpriteLibrary library;
    const Sprite& first = library.Add("gen/0", Image{1, 1, std::vector<uint8_t>(4, 255)}, 1.0f);
    for (int i = 1; i < 200; ++i) {
        // Widths differ between neighbouring names so that a wrong match shows: gen/13 is 1 + 13 %
        // 7 = 7 wide, but gen/1 is 2.
        const int side = 1 + i % 7;
        library.Add("gen/" + std::to_string(i), Image{side, 1, std::vector<uint8_t>(side * 4, 255)}, 1.0f);
    }
    EXPECT_EQ(first.name, "gen/0");
    EXPECT_EQ(&library.Get("gen/0"), &first);
    const std::string longer = "gen/13 and more";
    // The view ends after "gen/13" with no terminator there, so a lookup that read on to the end
    // of the string would search for the longer name.
    EXPECT_EQ(library.Get(std::string_view(longer).substr(0, 6)).size, Vec2(7, 1));
}

struct ScaleCase {
    float outputHeight, scale;
};

// The scale is the height over 1080, rounded up to a quarter: 720 gives 0.67 and so 0.75, 1200
// gives 1.11 and so 1.25. It is held between 0.25 and 4, and a height of zero falls back to 1.
TEST(SpriteLibrary, DisplayScaleRoundsUpToQuarterSteps) {
    const ScaleCase cases[] = {{720, 0.75f}, {1080, 1.0f}, {1200, 1.25f}, {1440, 1.5f},
                               {2160, 2.0f}, {100, 0.25f}, {10000, 4.0f}, {0, 1.0f}};
    for (const ScaleCase& c : cases)
        EXPECT_FLOAT_EQ(SpriteLibrary::DisplayScaleFor({c.outputHeight * 16 / 9, c.outputHeight}), c.scale)
            << c.outputHeight;
}

struct SizeCase {
    const char* svg;
    std::optional<Vec2> size;
};

// The viewBox wins over width and height, and its last two numbers are the size, not a corner:
// -10,-10,50,25 is 50 × 25. Percentages and a zero width give no size, and a tag that merely
// begins with svg is passed over.
TEST(SvgArtSize, ReadsTheViewBoxElseWidthAndHeight) {
    const SizeCase cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="280" height="400" viewBox="0 0 140 200">)", Vec2{140, 200}},
        {R"(<?xml version="1.0"?><svg viewBox="-10,-10,50,25" >)", Vec2{50, 25}},
        {R"(<svg width="64px" height='32'>)", Vec2{64, 32}},
        {R"(<svg width="100%" height="100%">)", std::nullopt},
        {R"(<svg viewBox="0 0 0 10">)", std::nullopt},
        {R"(<svgx viewBox="0 0 5 5"><svg width="3" height="4">)", Vec2{3, 4}},
        {"no drawing here", std::nullopt},
    };
    for (const SizeCase& c : cases) EXPECT_EQ(SvgArtSize(c.svg), c.size) << c.svg;
}

}  // namespace

TEST(SpriteLibrary, ArtRootComesFromTheVariableThenTheBuildTreeThenTheInstall) {
    namespace fs = std::filesystem;
    testing_support::TempDir tmp;
    const fs::path fromVariable = tmp.Path() / "from-variable";
    const fs::path built = tmp.Path() / "built";
    const fs::path installed = tmp.Path() / "installed";
    char* base = SDL_GetBasePath();
    ASSERT_NE(base, nullptr);
    // SDL hands over ownership of the string, so it is copied into a path before being freed.
    const fs::path binaryFolder = base;
    SDL_free(base);
    // The install folder is given relative to the running binary's folder, so the temporary folder
    // is expressed that way here.
    ArtLocation location{"HH_TEST_ART_ROOT_VARIABLE", built, fs::relative(installed, binaryFolder)};

    // With both folders present the installed one wins; the built one is used when it stands alone
    // or when neither exists.
    const struct {
        const char* variable;
        bool builtExists, installedExists;
        fs::path expected;
    } cases[] = {
        {fromVariable.c_str(), true, true, fromVariable / "art"},       // the variable wins, even unchecked
        {"", true, false, built / "art"},                               // an empty variable is ignored
        {nullptr, true, false, built / "art"},                          // a build tree's binary
        {nullptr, true, true, (installed / "art").lexically_normal()},  // an installed binary
        {nullptr, false, true, (installed / "art").lexically_normal()},
        {nullptr, false, false, built / "art"},  // nothing found: where a build would have it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.string());
        engine::testing::ScopedEnv env(location.environmentVariable.c_str(), c.variable);
        // Both folders are cleared first, so that no case sees what the previous one created.
        fs::remove_all(built);
        fs::remove_all(installed);
        if (c.builtExists) fs::create_directories(built / "art");
        if (c.installedExists) fs::create_directories(installed / "art");
        // The weak form accepts paths that don't exist, as in the first and last cases, and evens
        // out symbolic links and dot-dot parts before comparing.
        EXPECT_EQ(fs::weakly_canonical(SpriteLibrary::ResolveArtRoot(location)), fs::weakly_canonical(c.expected));
    }
}

namespace {

using namespace engine;

// The texture drawn alone over the whole output, read back.
Image DrawnAlone(const Sprite& sprite, RenderDevice& device) {
    // The device is shared between runs, so clearing keeps an earlier picture from showing through
    // clear texels.
    device.Clear(Color::FromHex(0x000000FF));
    const Vec2 size = device.OutputSize();
    const Color white = Color::White();
    const Vertex v[4] = {{{0, 0}, white, {0, 0}},
                         {{0, size.y}, white, {0, 1}},
                         {{size.x, 0}, white, {1, 0}},
                         {{size.x, size.y}, white, {1, 1}}};
    // The corners run top-left, bottom-left, top-right, bottom-right, so the two triangles share
    // the edge from 1 to 2.
    static constexpr int kIndices[6] = {0, 1, 2, 2, 1, 3};
    device.DrawTriangles(sprite.texture, v, 4, kIndices, 6);
    Image out;
    device.ReadPixels(out);
    return out;
}

std::vector<std::filesystem::path> CacheFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::directory_iterator(folder))
        if (item.path().extension() == ".cache") files.push_back(item.path());  // not a file still being written
    return files;
}

// Later runs read big rasters back instead of rasterising, with the same pixels, whether fetched
// or prefetched; a damaged cache file is rasterised again, and small art never touches the disk.
TEST(SpriteLibrary, BigRastersComeBackFromTheDiskCacheTheSameAndADamagedOneIsMadeAgain) {
    const testing_support::TempDir dir("hh-raster-cache");
    auto device = SdlRenderDevice::ForSurface(1200, 200);  // the roof's raster at scale 1
    // Every run builds a new library, so a raster can only be carried over by the cache folder.
    // The counters are copied out before that library goes.
    const auto run = [&](SpriteLibrary::Stats& stats, bool prefetch) {
        SpriteLibrary library(testing_support::ArtRoot());
        library.SetRasterCache(FileCache(dir.Path()));
        library.SetDevice(device.get());
        if (prefetch) library.Prefetch({"arena/roof"});
        Image drawn = DrawnAlone(library.Get("arena/roof"), *device);
        library.Get("heroes/p01_body");  // 140 × 200 pixels: not worth a file
        stats = library.GetStats();
        return drawn;
    };
    SpriteLibrary::Stats stats;
    const Image made = run(stats, false);
    ASSERT_TRUE(HasOpaquePixel(made));
    // The roof and the small body. Only the roof leaves a file, so in later runs the one remaining
    // raster is the body's.
    EXPECT_EQ(stats.rasterised, 2);
    EXPECT_EQ(stats.fromCache, 0);
    ASSERT_EQ(CacheFiles(dir.Path()).size(), 1u);

    for (bool prefetch : {false, true}) {
        EXPECT_EQ(run(stats, prefetch).rgba, made.rgba) << prefetch;
        EXPECT_EQ(stats.rasterised, 1) << prefetch;
        EXPECT_EQ(stats.fromCache, 1) << prefetch;
    }

    const std::filesystem::path entry = CacheFiles(dir.Path()).front();
    // Half the file keeps its name but not its whole contents, so the entry is found and must be
    // refused.
    std::filesystem::resize_file(entry, std::filesystem::file_size(entry) / 2);
    EXPECT_EQ(run(stats, false).rgba, made.rgba);
    EXPECT_EQ(stats.rasterised, 2);
    EXPECT_EQ(stats.fromCache, 0);
    EXPECT_EQ(run(stats, true).rgba, made.rgba);
    EXPECT_EQ(stats.fromCache, 1) << "stored whole again";
}

// A quitting game must not wait for prefetches: the library goes at once, and its workers finish
// on copies of their own (sanitizer builds catch any touch of what the library freed).
TEST(SpriteLibrary, PrefetchesOutliveTheLibraryAndStillReachTheCache) {
    // Declared outside the inner block, so the folder is still there while the workers write after
    // the library has gone.
    const testing_support::TempDir dir("hh-raster-cache");
    {
        NullRenderDevice device;
        SpriteLibrary library(testing_support::ArtRoot());
        library.SetRasterCache(FileCache(dir.Path()));
        library.SetDevice(&device);
        library.SetDisplayScale(0.25f);  // small rasters of the biggest art: quick, yet cached
        library.Prefetch({"arena/map_day", "arena/map_night"});
    }
    // A bound for a busy machine, not a timing check.
    for (int waited = 0; waited < 20000 && CacheFiles(dir.Path()).size() < 2; waited += 10) SDL_Delay(10);
    EXPECT_EQ(CacheFiles(dir.Path()).size(), 2u);
}

}  // namespace
