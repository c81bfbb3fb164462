#include "engine/services/analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/prefs/durable_file.h"

namespace engine {

std::string FormatIsoUtc(TimePoint time) {
    using namespace std::chrono;
    const LocalDateTime utc = ToLocalDateTime(time, 0);
    const auto sinceEpoch = time.time_since_epoch();
    const auto millis = duration_cast<milliseconds>(sinceEpoch - floor<seconds>(sinceEpoch)).count();
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.year, utc.month, utc.day, utc.hour,
                  utc.minute, utc.second, static_cast<int>(millis));
    return text;
}

FileAnalytics::FileAnalytics(std::string dataDir, const Clock* clock)
    : path_((std::filesystem::path(dataDir.empty() ? "." : dataDir) / "analytics.jsonl").string()), clock_(clock) {
    std::error_code ignored;  // a folder that cannot be made is reported by the first write
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
}

void FileAnalytics::Start() {
    if (started_) return;
    started_ = true;
    Append("session_start");
}

void FileAnalytics::DesignEvent(std::string_view name) { Append(name); }

void FileAnalytics::Append(std::string_view name) {
    log::Info("analytics: " + std::string(name));
    const TimePoint now = clock_ ? clock_->Now() : std::chrono::system_clock::now();
    nlohmann::json line = {{"event", std::string(name)}, {"time", FormatIsoUtc(now)}};
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    // Opened per event: events are rare, and nothing is lost if the process dies between them.
    int err = 0;
    int fd = OpenForAppend(err);
    if (fd < 0 && err == kNotAFile) {
        // A link or anything else in place of the file: never write through it, keep it aside.
        std::string movedTo;
        const std::string base = path_ + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
        if (durable::MoveToFreeName(path_, base, movedTo).ok) {
            log::Warning("analytics: " + path_ + " was not a file; moved it to " + movedTo);
            fd = OpenForAppend(err);
        }
    }
    bool ok = fd >= 0;
    if (ok) {
        // O_APPEND: each event is one write at the end, whole or not at all on a full disk.
        const ssize_t written = ::write(fd, text.data(), text.size());
        ok = written == static_cast<ssize_t>(text.size());
        if (!ok) err = written < 0 ? errno : ENOSPC;
        if (::close(fd) != 0 && ok) {
            ok = false;
            err = errno;
        }
    }
    if (!ok && !writeErrorLogged_) {
        log::Error("analytics: cannot write " + path_ + ": " +
                   (err == kNotAFile ? std::string("it is not a regular file") : std::strerror(err)));
        writeErrorLogged_ = true;
    }
}

int FileAnalytics::OpenForAppend(int& err) const {
    const int fd =
        ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        // ENXIO: a FIFO with no reader; EISDIR: a folder
        err = errno == ELOOP || errno == ENXIO || errno == EISDIR ? kNotAFile : errno;
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        err = kNotAFile;
        return -1;
    }
    return fd;
}

}  // namespace engine
