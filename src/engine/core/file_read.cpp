/*
 * Reads a file through a single descriptor: open, inspect with fstat, then loop over read until
 * end of file. Inspecting the descriptor instead of the path ties the type and size checks to the
 * very file being read, even if the path is replaced meanwhile. A local guard object closes the
 * descriptor on each return after a successful open.
 */
#include "engine/core/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

std::string Describe(const char* what, const std::string& path, const std::string& reason) {
    return std::string(what) + " " + path + ": " + reason;
}

}  // namespace

FileReadStatus ReadRegularFile(const std::string& path, std::string& out, std::string& error,
                               const FileReadLimits& limits) {
    out.clear();
    // O_NONBLOCK: opening a FIFO with no writer would otherwise wait for ever.
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    if (!limits.followLinks) flags |= O_NOFOLLOW;
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) {
        // Saved at once, since later library calls may overwrite errno.
        const int err = errno;
        if (err == ENOENT || err == ENOTDIR) return FileReadStatus::Missing;
        // With O_NOFOLLOW, a link as the last path component makes open fail with ELOOP. When
        // links are followed the same code means too many of them, which is reported as a general
        // error below.
        if (err == ELOOP && !limits.followLinks) {
            error = Describe("refusing", path, "it is a symbolic link");
            return FileReadStatus::NotRegular;
        }
        error = Describe("cannot open", path, std::strerror(err));
        return FileReadStatus::Error;
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = Describe("cannot inspect", path, std::strerror(errno));
        return FileReadStatus::Error;
    }
    if (!S_ISREG(st.st_mode)) {
        error = Describe("refusing", path, S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file");
        return FileReadStatus::NotRegular;
    }
    const auto tooBig = [&] {
        out.clear();
        error = Describe("refusing", path, "it is larger than " + std::to_string(limits.maxBytes) + " bytes");
        return FileReadStatus::TooBig;
    };
    // Refuses on the reported size before any memory is reserved; a file of exactly maxBytes
    // passes.
    if (static_cast<unsigned long long>(st.st_size) > limits.maxBytes) return tooBig();

    out.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            // A signal interrupted the call before it transferred any data, so repeating it loses
            // nothing.
            if (errno == EINTR) continue;
            error = Describe("cannot read", path, std::strerror(errno));
            out.clear();
            return FileReadStatus::Error;
        }
        // A file that grows while it is read is held to the same cap.
        if (out.size() + static_cast<std::size_t>(n) > limits.maxBytes) return tooBig();
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return FileReadStatus::Ok;
}

bool IsRegularFile(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace engine
