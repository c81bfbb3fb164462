#include "engine/prefs/durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/core/file_read.h"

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

Result WriteNewFile(const std::string& prefix, const std::string& contents, std::string& createdPath) {
    return WriteNewFile(prefix, {std::string_view(contents)}, Sync::Yes, createdPath);
}

Result WriteNewFile(const std::string& prefix, std::initializer_list<std::string_view> pieces, Sync sync,
                    std::string& createdPath) {
    std::string name = prefix + "XXXXXX";
    // mkostemp creates with O_EXCL: an existing file or link of that name is never opened.
    Fd fd(::mkostemp(name.data(), O_CLOEXEC));
    if (fd.Get() < 0) return Fail("cannot create", prefix + "*", errno);
    Result result;
    if (::fchmod(fd.Get(), 0644) != 0) result = Fail("cannot set the mode of", name, errno);
    for (std::string_view piece : pieces)
        if (result.ok && !WriteAll(fd.Get(), piece.data(), piece.size())) result = Fail("cannot write", name, errno);
    if (result.ok && sync == Sync::Yes && !SyncFd(fd.Get())) result = Fail("cannot sync", name, errno);
    if (result.ok && fd.Close() != 0) result = Fail("cannot close", name, errno);
    if (!result.ok) {
        ::unlink(name.c_str());
        return result;
    }
    createdPath = std::move(name);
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
    std::string contents, error;
    if (ReadRegularFile(sourcePath, contents, error) != FileReadStatus::Ok)
        return Result{false, error.empty() ? "cannot read " + sourcePath : error};
    std::string tmp;
    if (Result r = WriteNewFile(copyPath + ".tmp-", contents, tmp); !r.ok) return r;
    Result replaced = Replace(tmp, copyPath);
    if (!replaced.ok) ::unlink(tmp.c_str());
    return replaced;
}

Result MoveToFreeName(const std::string& path, const std::string& base, std::string& movedTo) {
    for (int i = 0; i < 1000; ++i) {
        std::string candidate = i == 0 ? base : base + "-" + std::to_string(i);
        // linkat() fails with EEXIST instead of replacing, which is what "never overwrite" needs;
        // without AT_SYMLINK_FOLLOW a link is moved as a link.
        if (::linkat(AT_FDCWD, path.c_str(), AT_FDCWD, candidate.c_str(), 0) == 0) {
            if (::unlink(path.c_str()) != 0) return Fail("cannot remove", path, errno);
            movedTo = candidate;
            return {};
        }
        if (errno == EEXIST) continue;
        // No hard links here (or a folder): fall back to a rename onto a name that is free now.
        struct stat st {};
        if (::lstat(candidate.c_str(), &st) == 0) continue;
        if (::rename(path.c_str(), candidate.c_str()) != 0) return Fail("cannot rename", path, errno);
        movedTo = candidate;
        return {};
    }
    return Result{false, "no free name for " + base};
}

bool IsObstacle(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

}  // namespace engine::durable
