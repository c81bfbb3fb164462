// Analytics: a session start and named design events ("Win Red", "Rate Yes", ...). Recorded
// locally; nothing leaves the device.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/services/clock.h"

namespace engine {

class Analytics {
public:
    virtual ~Analytics() = default;
    // Starts the session; later calls do nothing.
    virtual void Start() = 0;
    virtual void DesignEvent(std::string_view name) = 0;
};

// Appends one JSON line per event to <dataDir>/analytics.jsonl,
// {"event":"Win Red","time":"2026-01-15T12:00:00.000Z"}, and logs "analytics: Win Red".
// A session start is the event "session_start". Write failures are logged once; events are
// still logged as lines. A link or anything but a regular file in place of the file is never
// written through: it is moved aside to analytics.jsonl.corrupt-<unix time>, with a log line.
class FileAnalytics final : public Analytics {
public:
    // `clock` (not owned, must outlive this) stamps the events; null means the system clock.
    explicit FileAnalytics(std::string dataDir, const Clock* clock = nullptr);
    void Start() override;
    void DesignEvent(std::string_view name) override;
    const std::string& FilePath() const { return path_; }

private:
    void Append(std::string_view name);
    // A descriptor for appending, or -1 with `err` set (kNotAFile for a link, FIFO, folder...).
    int OpenForAppend(int& err) const;
    static constexpr int kNotAFile = -1;

    std::string path_;
    const Clock* clock_;
    bool started_ = false;
    bool writeErrorLogged_ = false;
};

// Keeps the events in memory, for tests.
class RecordingAnalytics final : public Analytics {
public:
    void Start() override { started_ = true; }
    void DesignEvent(std::string_view name) override { events_.emplace_back(name); }
    bool Started() const { return started_; }
    const std::vector<std::string>& Events() const { return events_; }

private:
    bool started_ = false;
    std::vector<std::string> events_;
};

// "2026-01-15T12:00:00.000Z"
std::string FormatIsoUtc(TimePoint time);

}  // namespace engine
