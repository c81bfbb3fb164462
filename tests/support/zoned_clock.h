// A clock that moves only when told to, in a zone whose offset changes once (a summer-time
// switch or a journey), for daily-reward tests.
#pragma once

#include "engine/services/clock.h"

namespace testing_support {

class ZonedClock final : public engine::Clock {
public:
    explicit ZonedClock(int offsetSeconds) : before_(offsetSeconds), after_(offsetSeconds) {}

    engine::TimePoint Now() const override { return now_; }
    int UtcOffsetSeconds(engine::TimePoint time) const override { return time < switchAt_ ? before_ : after_; }

    // From `at` on the zone is `offsetSeconds` east of UTC.
    void SwitchOffsetAt(engine::TimePoint at, int offsetSeconds) {
        switchAt_ = at;
        after_ = offsetSeconds;
    }
    // A whole new zone, for every instant.
    void SetOffset(int offsetSeconds) { before_ = after_ = offsetSeconds; }
    void SetNow(engine::TimePoint now) { now_ = now; }
    // Now is the given local reading of this zone.
    void SetLocalNow(const engine::LocalDateTime& local) { now_ = InstantOf(local); }

private:
    engine::TimePoint now_{};
    engine::TimePoint switchAt_ = engine::TimePoint::max();
    int before_;
    int after_;
};

}  // namespace testing_support
