// Paces a re-run that shows only the last seconds of a recording, in slow motion.
//
// Every recorded frame must run, in order, since each depends on the one before; the frames
// before the shown stretch are nobody's to watch, and are spread evenly over the first
// `catchUpSeconds` of real time (at once when 0) so that a long round re-run is no hitch; the
// shown ones follow, from the next presentation frame, at `speed`
// times the game time they made, so a stretch the game already slowed down (a fall in slow
// motion) is not slowed twice, and a paused or frozen frame takes no time to show. The presenter asks each of its own
// frames how many recorded frames to run (ReplayRunner::Step() that many times), so slowing the show never changes a
// simulated frame.
#pragma once

#include <cstddef>

#include "engine/replay/catch_up_pacer.h"
#include "engine/replay/replay_recording.h"

namespace engine {

class ReplayPacer {
public:
    // `speed` is kept above kMinSpeed, so a show always ends.
    ReplayPacer(const ReplayRecording& recording, float shownSeconds, float speed, float catchUpSeconds = 0);

    // The first frame of the shown stretch: the latest one from which at least `shownSeconds`
    // of recorded game time remain (the first frame when the recording is shorter).
    size_t FirstShownFrame() const { return firstShown_; }
    // Real seconds the shown stretch takes at this speed.
    float RealSecondsToShow() const { return static_cast<float>(shownRecordedSeconds_ / speed_); }

    // Recorded frames to run during a presentation frame of `realDelta` seconds.
    size_t FramesDue(float realDelta);
    bool Done() const { return handedOut_ >= recording_.frames.size(); }
    // Frames before the shown stretch are still to be handed out.
    bool CatchingUp() const { return handedOut_ < firstShown_; }

    static constexpr float kMinSpeed = 0.05f;

private:
    const ReplayRecording& recording_;
    float speed_;
    size_t firstShown_ = 0;
    double shownRecordedSeconds_ = 0;
    CatchUpPacer catchUp_;
    size_t handedOut_ = 0;
    double budget_ = 0;  // recorded seconds earned but not yet run
};

}  // namespace engine
