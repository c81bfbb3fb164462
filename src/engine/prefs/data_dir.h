// Where the per-user data (preferences, analytics, logs) lives.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Where a product keeps its per-user data; the product names it.
struct DataFolder {
    std::string organisation;  // SDL's per-user folder for (organisation, application)
    std::string application;
    std::string environmentVariable;  // names another folder when set and non-empty
};

// The data folder: `flagValue` (the --data-dir flag) when non-empty, else the folder's
// environment variable when set and non-empty, else SDL's per-user folder for the folder's
// organisation and application; the current folder if even that is unavailable. The folder is
// created if needed; a failure is logged and the path is returned anyway (the store then keeps
// its values in memory). Never throws. No trailing separator.
std::string ResolveDataDir(const std::string& flagValue, const DataFolder& folder);

// The folder inside the data folder for files the game can make again (see FileCache): deleting
// it loses nothing but the time to remake them.
std::filesystem::path CacheDirOf(const std::string& dataDir);

}  // namespace engine
