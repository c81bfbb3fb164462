// Files the engine can always make again (rasters of art, synthesised sounds), kept between runs
// in the cache folder so that the next start skips the making.
//
// Anything on disk may be damaged or cut short, so each entry carries a header with its key, the
// size of its bytes and a hash of them: an entry that fails a check counts as missing (and is
// removed), and the caller makes the content afresh and stores it again. Entries are written
// under a temporary name and renamed into place, so a crash mid-write never leaves an entry that
// looks complete; temporaries left by such a crash are removed when the next run opens the cache.
// Entries come in families (one sprite, one sound); a family keeps its few newest entries, so
// art that changes or is drawn at many sizes does not fill the disk.
//
// Safe to use from several threads at once for different keys. One game per data folder (see
// DataDirLock) is what makes removing temporaries at open safe.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class FileCache {
public:
    // No folder: every load misses and stores do nothing.
    FileCache() = default;
    // Creates the folder when needed and removes temporaries of an earlier crash.
    explicit FileCache(std::filesystem::path folder);

    bool Enabled() const { return !folder_.empty(); }
    const std::filesystem::path& Folder() const { return folder_; }

    // The bytes stored under (`family`, `key`); nullopt when there is no such entry or it is
    // damaged.
    std::optional<std::string> Load(std::string_view family, std::string_view key) const;
    // Stores `bytes` under (`family`, `key`), replacing an entry of that key and dropping the
    // family's oldest entries beyond kKeptPerFamily. False when it cannot be written (the
    // cache is only an aid: callers go on without it).
    bool Store(std::string_view family, std::string_view key, std::string_view bytes) const;

    // Where the entry of (`family`, `key`) lives, for tests that damage it.
    std::filesystem::path EntryPath(std::string_view family, std::string_view key) const;

    static constexpr int kKeptPerFamily = 3;

private:
    std::filesystem::path folder_;
};

// A 64-bit hash of bytes (not cryptographic): cache keys of content and checks of damage.
uint64_t HashBytes(std::string_view bytes);

}  // namespace engine
