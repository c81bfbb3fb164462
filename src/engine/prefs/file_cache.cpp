/*
 * Keeps byte strings on disk, one file per entry, named after a cleaned family and the hash of the
 * key. Load reads the whole file, has CheckedHeaderSize compare it with the wanted key and the
 * hash of its body, then cuts the header off. Store prunes the family first, then writes header
 * and bytes to a temporary file and renames that over the entry. The folder path is the only state
 * they share, and an empty one turns both off.
 */
#include "engine/prefs/file_cache.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <system_error>
#include <vector>

#include "engine/core/file_read.h"
#include "engine/core/log.h"
#include "engine/prefs/durable_file.h"

namespace engine {
namespace {

constexpr std::string_view kMagic = "HHCACHE1";
constexpr std::string_view kSuffix = ".cache";
constexpr std::string_view kTemporaryMark = ".tmp-";
// Our largest entry is a raster of at most 64 MB; beyond this a file is not one of ours.
constexpr std::size_t kMaxEntryBytes = 80u << 20;

// Writes the lowest byte first on any machine: 258 becomes the bytes 02 01 and six zeros.
void PutU64(std::string& out, uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// The caller must make sure that eight bytes exist from `at`. The inner cast to uint8_t keeps
// bytes of 0x80 and above from sign-extending over the higher bits.
uint64_t GetU64(std::string_view in, std::size_t at) {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(static_cast<uint8_t>(in[at + i])) << (8 * i);
    return v;
}

uint64_t Mix(uint64_t h) {
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return h;
}

// Family names become file names: anything but letters, digits, '-' and '_' becomes '_'.
std::string SafeName(std::string_view family) {
    // A replaced '/' cannot lead out of the folder. Replacement goes byte by byte, so a two-byte
    // UTF-8 letter becomes two underscores.
    std::string name(family);
    for (char& c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
            c = '_';
    return name;
}

std::string Hex(uint64_t v) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out(16, '0');
    // Fills from the last digit backwards over a string of zeros, so the width stays 16: 255 gives
    // fourteen zeros and "ff".
    for (int i = 15; i >= 0; --i, v >>= 4) out[static_cast<std::size_t>(i)] = kDigits[v & 0xF];
    return out;
}

std::string Header(std::string_view key, std::string_view bytes) {
    // The fixed fields take 32 bytes, so a key of 10 bytes puts the body at offset 42.
    // CheckedHeaderSize reads the same layout and must change with it.
    std::string header(kMagic);
    PutU64(header, key.size());
    header.append(key);
    PutU64(header, bytes.size());
    PutU64(header, HashBytes(bytes));
    return header;
}

// The header's size when `entry` is a complete, undamaged entry of `key`; else 0.
std::size_t CheckedHeaderSize(std::string_view entry, std::string_view key) {
    const std::size_t keyAt = kMagic.size() + 8;
    if (entry.size() < keyAt || entry.substr(0, kMagic.size()) != kMagic) return 0;
    // The stored length is only compared, never used as an offset, so a damaged one cannot send
    // the later reads astray.
    if (GetU64(entry, kMagic.size()) != key.size()) return 0;
    const std::size_t sizeAt = keyAt + key.size();
    if (entry.size() < sizeAt + 16 || entry.substr(keyAt, key.size()) != key) return 0;
    const std::size_t bodyAt = sizeAt + 16;
    const std::string_view body = entry.substr(bodyAt);
    // The size must match exactly, so extra bytes at the end fail as well as missing ones.
    if (GetU64(entry, sizeAt) != body.size() || GetU64(entry, sizeAt + 8) != HashBytes(body)) return 0;
    return bodyAt;
}

// Keeps the newest `keep` entries of the family whose names start with `prefix`, apart from `except`.
void DropOldest(const std::filesystem::path& folder, const std::string& prefix, const std::filesystem::path& except,
                int keep) {
    std::error_code ec;
    std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> family;
    for (const auto& item : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = item.path().filename().string();
        // The excepted entry is neither counted nor removed. Temporaries carry their mark after
        // the suffix, so the suffix test passes them over.
        if (name.rfind(prefix, 0) != 0 || !name.ends_with(kSuffix) || item.path() == except) continue;
        family.emplace_back(item.last_write_time(ec), item.path());
    }
    if (static_cast<int>(family.size()) <= keep) return;
    std::sort(family.begin(), family.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // Newest come first, so with `keep` 2 and four files, indexes 2 and 3 go. The max stops a
    // negative `keep` from turning into a huge index.
    for (std::size_t i = static_cast<std::size_t>(std::max(keep, 0)); i < family.size(); ++i)
        std::filesystem::remove(family[i].second, ec);
}

}  // namespace

// Results are part of file names and headers on disk, so a change to this arithmetic makes
// existing entries miss.
uint64_t HashBytes(std::string_view bytes) {
    // Two independent lanes over 8-byte words keep the multiplier busy; fast enough that
    // checking a screen-sized raster costs well under its read.
    uint64_t a = 0x9E3779B97F4A7C15ull ^ bytes.size(), b = 0xD6E8FEB86659FD93ull;
    std::size_t i = 0;
    for (; i + 16 <= bytes.size(); i += 16) {
        uint64_t w0, w1;
        std::memcpy(&w0, bytes.data() + i, 8);
        std::memcpy(&w1, bytes.data() + i + 8, 8);
        a = (a ^ w0) * 0x9FB21C651E98DF25ull;
        a ^= a >> 29;
        b = (b ^ w1) * 0x9FB21C651E98DF25ull;
        b ^= b >> 29;
    }
    // The last 0 to 15 bytes go into the first lane singly: 20 bytes make one round above and four
    // steps here.
    for (; i < bytes.size(); ++i) a = (a ^ static_cast<uint8_t>(bytes[i])) * 0x100000001B3ull;
    return Mix(a ^ Mix(b));
}

FileCache::FileCache(std::filesystem::path folder) : folder_(std::move(folder)) {
    if (folder_.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) {
        log::Warning("cache: cannot create " + folder_.string() + ": " + ec.message() + "; nothing is cached");
        folder_.clear();
        return;
    }
    for (const auto& item : std::filesystem::directory_iterator(folder_, ec))
        if (item.path().filename().string().find(kTemporaryMark) != std::string::npos)
            std::filesystem::remove(item.path(), ec);
}

std::filesystem::path FileCache::EntryPath(std::string_view family, std::string_view key) const {
    // Hashing lets a key hold any bytes at any length; the full key in the header tells colliding
    // keys apart.
    return folder_ / (SafeName(family) + "-" + Hex(HashBytes(key)) + std::string(kSuffix));
}

std::optional<std::string> FileCache::Load(std::string_view family, std::string_view key) const {
    if (!Enabled()) return std::nullopt;
    const std::string path = EntryPath(family, key).string();
    std::string entry, error;
    const FileReadStatus read = ReadRegularFile(path, entry, error, {kMaxEntryBytes, false});
    if (read == FileReadStatus::Missing) return std::nullopt;
    // A read that failed for a reason other than a missing file takes the same way out as a
    // damaged entry.
    const std::size_t bodyAt = read == FileReadStatus::Ok ? CheckedHeaderSize(entry, key) : 0;
    if (bodyAt == 0) {
        // Cut short, damaged, or another key's entry under a colliding name: made again.
        log::Warning("cache: dropping a damaged entry " + path + (error.empty() ? "" : " (" + error + ")"));
        ::unlink(path.c_str());
        return std::nullopt;
    }
    entry.erase(0, bodyAt);
    return entry;
}

bool FileCache::Store(std::string_view family, std::string_view key, std::string_view bytes) const {
    if (!Enabled()) return false;
    const std::filesystem::path path = EntryPath(family, key);
    // One less than the limit leaves room for the entry about to be written: two others stay, and
    // this one makes three.
    DropOldest(folder_, SafeName(family) + "-", path, kKeptPerFamily - 1);
    const std::string header = Header(key, bytes);
    std::string temporary;
    // The temporary lies beside its target, so the rename stays within one folder. Syncing can be
    // skipped because an entry cut by a power failure fails its header check on loading.
    durable::Result written = durable::WriteNewFile(path.string() + std::string(kTemporaryMark), {header, bytes},
                                                    durable::Sync::No, temporary);
    if (written.ok) {
        written = durable::Replace(temporary, path.string());
        if (!written.ok) ::unlink(temporary.c_str());
    }
    if (!written.ok) log::Warning("cache: " + written.error);
    return written.ok;
}

}  // namespace engine
