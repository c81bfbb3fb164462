#include "engine/replay/catch_up_pacer.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Sums of frame times are not exact; a deadline within this is reached.
constexpr double kSlack = 1e-6;

size_t CatchUpPacer::FramesDue(size_t owed, float realDelta) {
    if (realDelta <= 0) return left_ <= kSlack ? owed : 0;
    // Shown frames like this one until the deadline, this one included: counted, not divided
    // as times, so that float frame times share a backlog out evenly.
    const double framesLeft = std::max(std::round(left_ / static_cast<double>(realDelta)), 1.0);
    left_ -= static_cast<double>(realDelta);
    if (left_ <= kSlack) return owed;
    return static_cast<size_t>(std::ceil(static_cast<double>(owed) / framesLeft));
}

}  // namespace engine
