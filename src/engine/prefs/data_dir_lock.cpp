/*
 * Takes the folder's lock in one pass: open the lock file, move aside anything there that is not a
 * regular file and open again, then try flock without waiting. The outcome travels in the returned
 * object, whose descriptor is the lock: moving the object hands it over, and destroying it closes
 * it.
 */
#include "engine/prefs/data_dir_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <utility>

#include "engine/core/file_read.h"
#include "engine/core/log.h"
#include "engine/prefs/durable_file.h"

namespace engine {
namespace {

// O_NONBLOCK keeps a FIFO from stalling the open, and O_CLOEXEC keeps programs started later from
// inheriting the descriptor and holding the lock on.
int OpenLockFile(const std::string& path) {
    return ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
}

}  // namespace

DataDirLock DataDirLock::Acquire(const std::string& dataDir) {
    DataDirLock lock;
    lock.path_ = (std::filesystem::path(dataDir.empty() ? "." : dataDir) / "hinge-heroes.lock").string();

    int fd = OpenLockFile(lock.path_);
    struct stat st {};
    // A link fails with ELOOP and a folder with EISDIR; a FIFO or device may open, so fstat checks
    // the type.
    const bool planted = fd < 0 ? errno == ELOOP || errno == EISDIR : ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode);
    if (planted) {
        if (fd >= 0) ::close(fd);
        std::string movedTo;
        const std::string base = lock.path_ + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
        if (durable::MoveToFreeName(lock.path_, base, movedTo).ok) {
            log::Warning("data dir: " + lock.path_ + " was not a file; moved it to " + movedTo);
            fd = OpenLockFile(lock.path_);
        } else {
            fd = -1;
            // The move may have left another errno; the message below reads this one.
            errno = EEXIST;
        }
    }
    if (fd < 0) {
        lock.detail_ = "cannot open " + lock.path_ + ": " + std::strerror(errno);
        return lock;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first because close() may change errno.
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) {
            lock.status_ = Status::Busy;
            std::string owner, error;
            if (ReadRegularFile(lock.path_, owner, error, {64, false}) == FileReadStatus::Ok) {
                while (!owner.empty() && (owner.back() == '\n' || owner.back() == ' ')) owner.pop_back();
                lock.detail_ = owner;
            }
        } else {
            lock.detail_ = "cannot lock " + lock.path_ + ": " + std::strerror(err);
        }
        return lock;
    }
    lock.fd_ = fd;
    lock.status_ = Status::Held;
    // Truncating first matters: "99\n" written over "12345\n" would leave "99\n45\n".
    const std::string pid = std::to_string(static_cast<long long>(::getpid())) + "\n";
    // Only informative: a failure here does not weaken the lock.
    if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
        log::Warning("data dir: cannot note the process id in " + lock.path_);
    }
    return lock;
}

DataDirLock::~DataDirLock() { Release(); }

DataDirLock::DataDirLock(DataDirLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      status_(other.status_),
      path_(std::move(other.path_)),
      detail_(std::move(other.detail_)) {}

// Drops the lock held so far before taking the other; without the self check, self-assignment
// would release it.
DataDirLock& DataDirLock::operator=(DataDirLock&& other) noexcept {
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
        status_ = other.status_;
        path_ = std::move(other.path_);
        detail_ = std::move(other.detail_);
    }
    return *this;
}

// The file stays on disk: if it were deleted, two processes could lock different files under one
// name.
void DataDirLock::Release() {
    if (fd_ < 0) return;
    ::close(fd_);  // closing the only descriptor releases the flock
    fd_ = -1;
}

}  // namespace engine
