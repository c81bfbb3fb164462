// The wall clock and local time zone, behind an interface so tests and headless runs can fix
// the date (daily rewards depend on it).
#pragma once

#include <chrono>

namespace engine {

using TimePoint = std::chrono::system_clock::time_point;

// A calendar date and time of day, in whatever zone it was computed for.
struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;

    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

// The calendar date and time of `time` in a zone `utcOffsetSeconds` east of UTC.
LocalDateTime ToLocalDateTime(TimePoint time, int utcOffsetSeconds);
// The inverse: the instant at which a zone `utcOffsetSeconds` east of UTC shows `local`.
// A day past the month's end rolls over into the next month (Jan 32 is Feb 1).
TimePoint FromLocalDateTime(const LocalDateTime& local, int utcOffsetSeconds);

class Clock {
public:
    virtual ~Clock() = default;
    virtual TimePoint Now() const = 0;
    // Offset of the local time zone from UTC at `time`, in seconds east (summer time included).
    virtual int UtcOffsetSeconds(TimePoint time) const = 0;

    LocalDateTime LocalAt(TimePoint time) const { return ToLocalDateTime(time, UtcOffsetSeconds(time)); }
    LocalDateTime LocalNow() const { return LocalAt(Now()); }
    // The instant at which this zone shows `local`. A reading skipped by a summer-time change
    // gives the instant an hour later or earlier; a reading shown twice gives one of the two.
    TimePoint InstantOf(const LocalDateTime& local) const;
};

// The system clock and the process's time zone (TZ or the system setting), optionally started
// at another instant and running on from there (for trying dates by hand).
class SystemClock final : public Clock {
public:
    SystemClock();
    explicit SystemClock(TimePoint startAt);
    TimePoint Now() const override;
    int UtcOffsetSeconds(TimePoint time) const override;

private:
    std::chrono::system_clock::duration shift_{};
};

// A clock that moves only when told to, with a fixed offset.
class ManualClock final : public Clock {
public:
    explicit ManualClock(TimePoint now = TimePoint{}, int utcOffsetSeconds = 0)
        : now_(now), offset_(utcOffsetSeconds) {}
    TimePoint Now() const override { return now_; }
    int UtcOffsetSeconds(TimePoint) const override { return offset_; }

    void SetNow(TimePoint now) { now_ = now; }
    void SetUtcOffsetSeconds(int seconds) { offset_ = seconds; }
    void Advance(std::chrono::system_clock::duration by) { now_ += by; }

private:
    TimePoint now_;
    int offset_;
};

}  // namespace engine
