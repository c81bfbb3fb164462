#include "engine/prefs/durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine::durable {
namespace {

Result Fail(const char* what, const std::string& path, int err) {
    return Result{false, std::string(what) + " " + path + ": " + std::strerror(err)};
}

// Closes on scope exit so every early return releases the descriptor.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return fd_; }
    // Close explicitly where the close result matters (it can report a failed write-back).
    int Close() {
        int rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }

private:
    int fd_;
};

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool SyncFd(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

}  // namespace

ReadStatus ReadWholeFile(const std::string& path, std::string& out, std::string& error) {
    out.clear();
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return ReadStatus::Missing;
        error = Fail("cannot open", path, errno).error;
        return ReadStatus::Error;
    }
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            error = Fail("cannot read", path, errno).error;
            return ReadStatus::Error;
        }
        out.append(buffer, static_cast<size_t>(n));
    }
    return ReadStatus::Ok;
}

Result WriteAndSync(const std::string& path, const std::string& contents) {
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.Get() < 0) return Fail("cannot create", path, errno);
    if (!WriteAll(fd.Get(), contents.data(), contents.size())) return Fail("cannot write", path, errno);
    if (!SyncFd(fd.Get())) return Fail("cannot sync", path, errno);
    if (fd.Close() != 0) return Fail("cannot close", path, errno);
    return {};
}

Result SyncDirectory(const std::string& dir) {
    Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0) return Fail("cannot open folder", dir, errno);
    if (!SyncFd(fd.Get()) && errno != EINVAL) return Fail("cannot sync folder", dir, errno);
    return {};
}

Result Replace(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return Fail("cannot rename", from + " to " + to, errno);
    return {};
}

Result CopyAtomically(const std::string& sourcePath, const std::string& copyPath) {
    const std::string tmp = copyPath + ".tmp";
    ::unlink(tmp.c_str());  // a leftover from an interrupted run; link() will not replace it
    if (::link(sourcePath.c_str(), tmp.c_str()) != 0) {
        // Some file systems (FAT, some Android storage) refuse hard links: copy instead.
        std::string contents, error;
        if (ReadWholeFile(sourcePath, contents, error) != ReadStatus::Ok) {
            return Result{false, error.empty() ? "cannot read " + sourcePath : error};
        }
        if (Result r = WriteAndSync(tmp, contents); !r.ok) return r;
    }
    return Replace(tmp, copyPath);
}

Result MoveToFreeName(const std::string& path, const std::string& base, std::string& movedTo) {
    for (int i = 0; i < 1000; ++i) {
        std::string candidate = i == 0 ? base : base + "-" + std::to_string(i);
        // link() fails with EEXIST instead of replacing, which is what "never overwrite" needs.
        if (::link(path.c_str(), candidate.c_str()) == 0) {
            if (::unlink(path.c_str()) != 0) return Fail("cannot remove", path, errno);
            movedTo = candidate;
            return {};
        }
        if (errno == EEXIST) continue;
        // No hard links here: fall back to a rename onto a name that is free right now.
        struct stat st {};
        if (::lstat(candidate.c_str(), &st) == 0) continue;
        if (::rename(path.c_str(), candidate.c_str()) != 0) return Fail("cannot rename", path, errno);
        movedTo = candidate;
        return {};
    }
    return Result{false, "no free name for " + base};
}

}  // namespace engine::durable
