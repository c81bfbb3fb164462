// Spreads a backlog of frames over the shown frames of a deadline, so that a re-run never runs
// many frames inside one shown frame (a hitch the player sees) yet has run them all once the
// deadline has passed. Each shown frame takes an even share of what is still owed for the time
// left, so frames owed meanwhile (the live ones that keep coming) are shared out too.
#pragma once

#include <cstddef>

namespace engine {

class CatchUpPacer {
public:
    explicit CatchUpPacer(float seconds) : left_(seconds) {}

    // Frames to run during a shown frame of `realDelta` seconds, `owed` frames behind: all of
    // them once the deadline has passed, none in a frame that took no time.
    size_t FramesDue(size_t owed, float realDelta);

private:
    double left_;  // real seconds until everything owed must have run
};

}  // namespace engine
