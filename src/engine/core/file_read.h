// Reading files the game does not trust: without blocking (a FIFO or a device in place of a file
// never hangs the start), regular files only, and never more than a cap (a link to /dev/zero is
// refused, a runaway file is not read into memory). No exceptions.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

enum class FileReadStatus {
    Ok,
    Missing,     // no such file, or a parent that is not a folder
    NotRegular,  // a folder, FIFO, device or socket; or a symbolic link when links are refused
    TooBig,      // more than the cap
    Error,       // any other failure (no permission, I/O error); `error` says which
};

struct FileReadLimits {
    std::size_t maxBytes = 16u << 20;
    // False for files the game writes itself: a link there is never followed.
    bool followLinks = false;
};

// Reads the whole file into `out` (cleared first). `error` gets "<what> <path>: <reason>" for
// every status but Ok and Missing.
FileReadStatus ReadRegularFile(const std::string& path, std::string& out, std::string& error,
                               const FileReadLimits& limits = {});

// True when `path` (links followed) is a regular file. Never opens it, so it cannot block; for
// libraries that open by path themselves.
bool IsRegularFile(const std::string& path);

}  // namespace engine
