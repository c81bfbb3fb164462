#include "engine/replay/catch_up_pacer.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Sums of frame times are not exact; a deadline within this is reached.
constexpr double kSlack = 1e-6;

size_t CatchUpPacer::FramesDue(size_t owed, float realDelta) {
    const double delta = std::max(static_cast<double>(realDelta), 0.0);
    const double before = left_;
    left_ -= delta;
    if (left_ <= kSlack) return owed;
    return static_cast<size_t>(std::ceil(static_cast<double>(owed) * delta / before));
}

}  // namespace engine
