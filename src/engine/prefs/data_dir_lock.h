// One running game per data folder: an exclusive flock(2) on <dataDir>/hinge-heroes.lock, held
// for as long as the lock object lives. Two games saving into one folder would each overwrite
// the other's progress. The lock file holds the owner's process id, for the message a second
// game shows. The kernel drops the lock when the process ends, however it ends.
#pragma once

#include <string>

namespace engine {

class DataDirLock {
public:
    enum class Status {
        Held,         // this process owns the folder
        Busy,         // another process holds it
        Unavailable,  // no lock could be made (read-only folder, ...); see Error()
    };

    // Tries once, without waiting. A link in place of the lock file is moved aside, not followed.
    static DataDirLock Acquire(const std::string& dataDir);

    ~DataDirLock();
    DataDirLock(DataDirLock&& other) noexcept;
    DataDirLock& operator=(DataDirLock&& other) noexcept;
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    Status GetStatus() const { return status_; }
    // Busy: the owner's process id as written in the lock file (may be empty). Unavailable: why.
    const std::string& Detail() const { return detail_; }
    const std::string& Path() const { return path_; }

private:
    DataDirLock() = default;
    void Release();

    int fd_ = -1;
    Status status_ = Status::Unavailable;
    std::string path_;
    std::string detail_;
};

}  // namespace engine
