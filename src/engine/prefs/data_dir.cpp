/*
 * Settles on one per-user data folder by trying each source only while the path is still empty,
 * then creates it; the cache path is derived from the result without touching the disk.
 */
#include "engine/prefs/data_dir.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace {

std::string FromSdlPrefPath(const DataFolder& folder) {
    // SDL_GetPrefPath needs no SDL_Init; it also creates the folder.
    char* sdlPath = SDL_GetPrefPath(folder.organisation.c_str(), folder.application.c_str());
    if (!sdlPath) {
        log::Error(std::string("data dir: no per-user folder (") + SDL_GetError() + "); using the current folder");
        return ".";
    }
    std::string path(sdlPath);
    SDL_free(sdlPath);
    return path;
}

}  // namespace

std::string ResolveDataDir(const std::string& flagValue, const DataFolder& folder) {
    std::string dir = flagValue;
    if (dir.empty() && !folder.environmentVariable.empty()) {
        const char* env = std::getenv(folder.environmentVariable.c_str());
        if (env && *env) dir = env;
    }
    // Whichever source won, trailing slashes are then trimmed: "/a//" becomes "/a", while "/"
    // stays because one character is always kept.
    if (dir.empty()) dir = FromSdlPrefPath(folder);
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();

    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) log::Error("data dir: cannot create " + dir + ": " + ec.message());
    return dir;
}

std::filesystem::path CacheDirOf(const std::string& dataDir) {
    // An empty data folder means the current one, giving "./cache" and not a path at the root.
    return std::filesystem::path(dataDir.empty() ? "." : dataDir) / "cache";
}

}  // namespace engine
