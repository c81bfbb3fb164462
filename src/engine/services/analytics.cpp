#include "engine/services/analytics.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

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
    std::FILE* file = std::fopen(path_.c_str(), "a");
    bool ok = file && std::fwrite(text.data(), 1, text.size(), file) == text.size();
    int err = errno;
    if (file && std::fclose(file) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok && !writeErrorLogged_) {
        log::Error("analytics: cannot write " + path_ + ": " + std::strerror(err));
        writeErrorLogged_ = true;
    }
}

}  // namespace engine
