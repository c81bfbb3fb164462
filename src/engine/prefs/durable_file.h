// Small POSIX file helpers for crash-safe saving: whole-file reads, writes that reach the disk
// before they become visible, and renames that never overwrite. No exceptions; failures come
// back as a result with the errno text, so callers decide what to log.
#pragma once

#include <string>

namespace engine::durable {

struct Result {
    bool ok = true;
    std::string error;  // "<what> <path>: <strerror>" when !ok
};

enum class ReadStatus { Ok, Missing, Error };

// Reads the whole file into `out`. Missing also covers a parent that is not a folder.
ReadStatus ReadWholeFile(const std::string& path, std::string& out, std::string& error);

// Creates or truncates `path`, writes `contents` and fsyncs it before closing.
Result WriteAndSync(const std::string& path, const std::string& contents);

// fsyncs a folder so renames and links inside it survive a power cut. File systems that cannot
// sync folders (EINVAL) are accepted.
Result SyncDirectory(const std::string& dir);

// Atomically replaces `to` with `from` (rename(2)).
Result Replace(const std::string& from, const std::string& to);

// Makes `copyPath` a complete copy of `sourcePath` without ever leaving a partial `copyPath`:
// hard-links (or, where links are refused, copies and syncs) into `copyPath`.tmp, then renames.
Result CopyAtomically(const std::string& sourcePath, const std::string& copyPath);

// Moves `path` to the first free name of `base`, `base`-1, `base`-2, ... and returns that name
// in `movedTo`. An existing file is never overwritten.
Result MoveToFreeName(const std::string& path, const std::string& base, std::string& movedTo);

}  // namespace engine::durable
