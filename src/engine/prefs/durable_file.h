// Small POSIX file helpers for crash-safe saving: files created afresh under a unique name that
// reach the disk before they become visible, and renames that never overwrite. Nothing here
// follows a symbolic link, so a link planted in the data folder can never redirect a write. No
// exceptions; failures come back as a result with the errno text, so callers decide what to log.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine::durable {

struct Result {
    bool ok = true;
    std::string error;  // "<what> <path>: <strerror>" when !ok
};

// Creates a new file `prefix`XXXXXX (a unique suffix) exclusively, writes `contents`, fsyncs and
// closes it, and returns its path in `createdPath`. On failure nothing is left behind.
Result WriteNewFile(const std::string& prefix, const std::string& contents, std::string& createdPath);

// Whether a new file must reach the disk before it is renamed into place. Files that are
// checked when read back and can be made again (caches) skip the sync: it costs more than a
// damaged copy, which is found and replaced.
enum class Sync { Yes, No };
// The same for contents in pieces (a header and a large body, without joining them first).
Result WriteNewFile(const std::string& prefix, std::initializer_list<std::string_view> pieces, Sync sync,
                    std::string& createdPath);

// fsyncs a folder so renames and links inside it survive a power cut. File systems that cannot
// sync folders (EINVAL) are accepted.
Result SyncDirectory(const std::string& dir);

// Atomically replaces `to` with `from` (rename(2); a link at `to` is replaced, not followed).
Result Replace(const std::string& from, const std::string& to);

// Makes `copyPath` a complete copy of the regular file `sourcePath` without ever leaving a
// partial `copyPath`: a fresh `copyPath`.tmp-XXXXXX is written and synced, then renamed.
Result CopyAtomically(const std::string& sourcePath, const std::string& copyPath);

// Moves `path` (whatever it is: file, link, folder, FIFO) to the first free name of `base`,
// `base`-1, `base`-2, ... and returns that name in `movedTo`. An existing file is never
// overwritten.
Result MoveToFreeName(const std::string& path, const std::string& base, std::string& movedTo);

// True when something other than a regular file (a folder, link, FIFO, ...) is at `path`.
bool IsObstacle(const std::string& path);

}  // namespace engine::durable
