/*
 * Sends each log line to one shared sink, or to stderr while that sink is empty. SetSink and Write
 * touch the sink only under a common mutex, and Capture works through SetSink, installing itself
 * and later putting the former sink back.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace engine::log {
namespace {

std::mutex& SinkMutex() {
    // Created on first use, so logging also works during static initialisation of other source
    // files.
    static std::mutex m;
    return m;
}
Sink& CurrentSink() {
    static Sink sink;
    return sink;
}

void WriteStderr(Level level, std::string_view line) {
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

}  // namespace

Sink SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Write(Level level, std::string_view line) {
    Sink sink;
    {
        std::lock_guard lock(SinkMutex());
        // Copied so that the call below runs outside the lock; a sink may then log or replace the
        // sink without deadlocking.
        sink = CurrentSink();
    }
    if (sink) sink(level, line);
    else WriteStderr(level, line);
}

Capture::Capture() {
    previous_ = SetSink([this](Level, std::string_view line) {
        std::lock_guard lock(mutex_);
        lines_.emplace_back(line);
    });
}

Capture::~Capture() { SetSink(std::move(previous_)); }

std::vector<std::string> Capture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool Capture::Contains(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine::log
