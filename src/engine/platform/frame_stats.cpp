/*
 * Gathers frame intervals and turns them into a summary and a printable line. Add takes one
 * interval per frame, and Summary works on a sorted copy, so it can be called repeatedly while
 * frames are still being added.
 */
#include "engine/platform/frame_stats.h"

#include <time.h>

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

double Percentile(const std::vector<double>& sorted, double q) {
    if (sorted.empty()) return 0;
    return sorted[static_cast<size_t>(q * static_cast<double>(sorted.size() - 1))];
}

}  // namespace

// The clock is per thread, so construct this and call Summary on the same thread.
FrameStats::FrameStats() : cpuStart_(ThreadCpuSeconds()) { intervals_.reserve(1 << 14); }

double FrameStats::ThreadCpuSeconds() {
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) != 0) return 0;
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void FrameStats::Add(double intervalSeconds, bool loadedScene) {
    ++allFrames_;
    if (loadedScene) ++loadFrames_;
    else intervals_.push_back(intervalSeconds);
}

FrameStatsSummary FrameStats::Summary() const {
    FrameStatsSummary s;
    s.frames = static_cast<int>(intervals_.size());
    s.loadFrames = loadFrames_;
    for (double v : intervals_) s.seconds += v;
    s.framesPerSecond = s.seconds > 0 ? s.frames / s.seconds : 0;
    // Divides by all frames, because the processor time spent on scene loads is in the total as
    // well.
    s.cpuMsPerFrame = allFrames_ > 0 ? (ThreadCpuSeconds() - cpuStart_) * 1000.0 / allFrames_ : 0;
    std::vector<double> sorted = intervals_;
    std::sort(sorted.begin(), sorted.end());
    s.intervalP50Ms = Percentile(sorted, 0.5) * 1000.0;
    s.intervalP99Ms = Percentile(sorted, 0.99) * 1000.0;
    s.intervalMaxMs = sorted.empty() ? 0 : sorted.back() * 1000.0;
    return s;
}

std::string FrameStatsSummary::Line() const {
    char line[256];
    std::snprintf(line, sizeof line,
                  "frame stats: %d frames in %.1f s (%.1f fps), main thread %.2f ms CPU per frame, "
                  "interval p50 %.2f ms p99 %.2f ms max %.2f ms, %d scene-load frames left out",
                  frames, seconds, framesPerSecond, cpuMsPerFrame, intervalP50Ms, intervalP99Ms, intervalMaxMs,
                  loadFrames);
    return line;
}

}  // namespace engine
