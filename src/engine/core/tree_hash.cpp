/*
 * Collects the regular files first and sorts them, because directory iteration order is
 * unspecified, then folds them one after another into a single running hash.
 */
#include "engine/core/tree_hash.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

namespace engine {

uint64_t HashTree(const std::string& root) {
    namespace fs = std::filesystem;
    std::error_code error;
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error)) files.push_back(it->path());
    if (error || files.empty()) return 0;
    std::sort(files.begin(), files.end());
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](const char* bytes, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            hash ^= static_cast<unsigned char>(bytes[i]);
            hash *= 1099511628211ull;
        }
    };
    std::vector<char> buffer(1 << 16);
    for (const fs::path& file : files) {
        const std::string relative = file.lexically_relative(root).generic_string();
        // The extra byte is the string's terminating zero, which ends the path: "ab" holding "c"
        // hashes differently from "a" holding "bc".
        mix(relative.data(), relative.size() + 1);
        std::ifstream in(file, std::ios::binary);
        // The last, short read fails but still reports a gcount; the read after it gets nothing
        // and ends the loop.
        while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0)
            mix(buffer.data(), static_cast<size_t>(in.gcount()));
    }
    return hash;
}

}  // namespace engine
