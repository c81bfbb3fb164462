/*
 * Exercises FileCache on real temporary folders. Entries are stored under a family and a key, then
 * damaged, replaced or aged behind the cache's back, and a load must give either the exact bytes
 * stored or nothing. The tests reach the file of an entry through EntryPath, so they can alter it
 * without knowing how its name is formed. Opening a cache on a folder also matters: it picks up
 * what another cache stored there and clears leftovers.
 */
#include "engine/prefs/file_cache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/log.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs through all 256 byte values, because 7 and 256 share no factor. The first byte is already
// zero, so code that stopped at a NUL would give back an empty body.
std::string Body() {
    std::string body;
    for (int i = 0; i < 10000; ++i) body.push_back(static_cast<char>(i * 7));
    return body;
}

TEST(FileCache, StoredBytesComeBackAndAMissingKeyMisses) {
    const testing_support::TempDir dir("hh-cache");
    const FileCache cache(dir.Path() / "cache");
    EXPECT_FALSE(cache.Load("art", "a"));
    ASSERT_TRUE(cache.Store("art", "a", Body()));
    EXPECT_EQ(cache.Load("art", "a"), Body());
    EXPECT_FALSE(cache.Load("art", "b"));
    EXPECT_FALSE(cache.Load("sound", "a")) << "families are apart";
    // Another run reads what this one stored.
    EXPECT_EQ(FileCache(dir.Path() / "cache").Load("art", "a"), Body());
}

// Whatever happened to an entry on disk, a load misses (with a log line), the entry is gone, and
// storing again makes it good.
TEST(FileCache, ADamagedEntryMissesAndIsMadeAgain) {
    // Only the last case uses the cache argument, to store a second entry; the others change the
    // file at the given path.
    struct Damage {
        const char* what;
        std::function<void(const std::filesystem::path&, const FileCache&)> apply;
    };
    const Damage damages[] = {
        {"cut in the body",
         [](const auto& p, const auto&) { std::filesystem::resize_file(p, std::filesystem::file_size(p) - 1); }},
        {"cut in the header", [](const auto& p, const auto&) { std::filesystem::resize_file(p, 12); }},
        {"empty", [](const auto& p, const auto&) { std::filesystem::resize_file(p, 0); }},
        {"a byte of the body changed",
         [](const auto& p, const auto&) {
             std::string bytes = ReadAll(p);
             // Flips one bit and keeps the file's size, so only a check of the contents can notice
             // it.
             bytes[bytes.size() - 100] ^= 0x10;
             WriteAll(p, bytes);
         }},
        {"bytes added", [](const auto& p, const auto&) { WriteAll(p, ReadAll(p) + "x"); }},
        {"not a cache file", [](const auto& p, const auto&) { WriteAll(p, std::string(200, 'z')); }},
        {"another key's entry in its place",
         [](const auto& p, const FileCache& cache) {
             // The entry moved in is undamaged and has the same body. Only its key differs, so the
             // load can miss only if the file itself tells which key it belongs to.
             cache.Store("art", "other", Body());
             std::filesystem::rename(cache.EntryPath("art", "other"), p);
         }},
    };
    for (const Damage& damage : damages) {
        const testing_support::TempDir dir("hh-cache");
        const FileCache cache(dir.Path());
        ASSERT_TRUE(cache.Store("art", "a", Body()));
        const std::filesystem::path path = cache.EntryPath("art", "a");
        damage.apply(path, cache);
        // Starts after the damage is done, so the line searched for below comes from the load.
        log::Capture capture;
        EXPECT_FALSE(cache.Load("art", "a")) << damage.what;
        EXPECT_TRUE(capture.Contains("cache: dropping a damaged entry")) << damage.what;
        EXPECT_FALSE(std::filesystem::exists(path)) << damage.what;
        ASSERT_TRUE(cache.Store("art", "a", Body())) << damage.what;
        EXPECT_EQ(cache.Load("art", "a"), Body()) << damage.what;
    }
}

TEST(FileCache, AFolderOrALinkInPlaceOfAnEntryIsNeverRead) {
    const testing_support::TempDir dir("hh-cache");
    const FileCache cache(dir.Path());
    ASSERT_TRUE(cache.Store("art", "secret", Body()));
    const std::filesystem::path link = cache.EntryPath("art", "a");
    // The link leads to a whole entry of another key. If Store wrote through it, "secret" would be
    // overwritten and the last load of it would fail.
    std::filesystem::create_symlink(cache.EntryPath("art", "secret"), link);
    EXPECT_FALSE(cache.Load("art", "a"));
    ASSERT_TRUE(cache.Store("art", "a", "mine"));
    EXPECT_EQ(cache.Load("art", "a"), "mine");
    EXPECT_EQ(cache.Load("art", "secret"), Body()) << "the link was replaced, not followed";

    // A directory passes a plain existence check, yet the load must still come back empty.
    std::filesystem::create_directory(cache.EntryPath("art", "b"));
    EXPECT_FALSE(cache.Load("art", "b"));
}

TEST(FileCache, TemporariesOfACrashAreRemovedWhenTheCacheOpens) {
    const testing_support::TempDir dir("hh-cache");
    const FileCache cache(dir.Path());
    ASSERT_TRUE(cache.Store("art", "a", Body()));
    const std::filesystem::path leftover = cache.EntryPath("art", "b").string() + ".tmp-AbC123";
    WriteAll(leftover, "half");
    // Opening a second cache on the folder does the cleaning, and the finished entry of "a" must
    // survive it.
    const FileCache reopened(dir.Path());
    EXPECT_FALSE(std::filesystem::exists(leftover));
    EXPECT_EQ(reopened.Load("art", "a"), Body());
}

TEST(FileCache, AFamilyKeepsItsNewestEntries) {
    const testing_support::TempDir dir("hh-cache");
    const FileCache cache(dir.Path());
    // Two more than a family keeps, so "size 0" and "size 1" must be gone and every later one must
    // load.
    const int stored = FileCache::kKeptPerFamily + 2;
    // Each entry is dated stored - i seconds back, which makes index 0 the oldest. All dates lie
    // in the past, so an entry just written is newer than those before it.
    for (int i = 0; i < stored; ++i) {
        ASSERT_TRUE(cache.Store("arena/map", "size " + std::to_string(i), Body()));
        // Distinct write times, so "newest" is well defined.
        std::filesystem::last_write_time(
            cache.EntryPath("arena/map", "size " + std::to_string(i)),
            std::filesystem::file_time_type::clock::now() - std::chrono::seconds(stored - i));
    }
    // If both families were counted together, this newer entry would push out "size 2" and the
    // loop below would fail.
    ASSERT_TRUE(cache.Store("arena/other", "x", Body()));
    for (int i = 0; i < stored; ++i)
        EXPECT_EQ(cache.Load("arena/map", "size " + std::to_string(i)).has_value(),
                  i >= stored - FileCache::kKeptPerFamily)
            << i;
    EXPECT_TRUE(cache.Load("arena/other", "x")) << "other families are left alone";
}

TEST(FileCache, WithoutAFolderNothingIsCached) {
    const FileCache cache;
    EXPECT_FALSE(cache.Enabled());
    EXPECT_FALSE(cache.Store("art", "a", "x"));
    EXPECT_FALSE(cache.Load("art", "a"));
}

}  // namespace
}  // namespace engine
