/*
 * Splits the recording at firstShown_ and moves one cursor, handedOut_, through it: first by
 * CatchUpPacer's shares of the backlog, then by frames paid for from budget_.
 */
#include "engine/replay/replay_pacer.h"

#include <algorithm>

namespace engine {

// Sums of frame times are not exact; a frame within this of its turn is taken.
constexpr double kSlack = 1e-6;

ReplayPacer::ReplayPacer(const ReplayRecording& recording, float shownSeconds, float speed, float catchUpSeconds)
    : recording_(recording), speed_(std::max(speed, kMinSpeed)), catchUp_(catchUpSeconds) {
    firstShown_ = recording.frames.size();
    while (firstShown_ > 0 && shownRecordedSeconds_ + kSlack < shownSeconds)
        shownRecordedSeconds_ += recording.frames[--firstShown_].scaledDelta;
}

size_t ReplayPacer::FramesDue(float realDelta) {
    if (CatchingUp()) {
        const size_t due = catchUp_.FramesDue(firstShown_ - handedOut_, realDelta);
        handedOut_ += due;
        // Returning here keeps catch-up time out of budget_, so the shown stretch starts from
        // zero.
        return due;
    }
    const size_t start = handedOut_;
    budget_ += static_cast<double>(std::max(realDelta, 0.0f)) * speed_;
    // At speed 0.5 a 0.02 s call earns 0.01 s, so a 0.02 s frame runs every second call;
    // zero-length frames cost nothing.
    while (!Done() && budget_ + kSlack >= recording_.frames[handedOut_].scaledDelta)
        budget_ -= recording_.frames[handedOut_++].scaledDelta;
    return handedOut_ - start;
}

}  // namespace engine
