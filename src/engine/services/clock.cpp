/*
 * Converts between instants and calendar readings by adding or subtracting a zone offset in
 * seconds. Clock::InstantOf builds on this with the offset its subclass reports, and SystemClock
 * takes that offset from the C library.
 */
#include "engine/services/clock.h"

#include <ctime>

namespace engine {

LocalDateTime ToLocalDateTime(TimePoint time, int utcOffsetSeconds) {
    using namespace std::chrono;
    // floor, not truncation, so instants before 1970 land on the right second and day
    const auto local = floor<seconds>(time) + seconds(utcOffsetSeconds);
    // One second before 1970 in UTC falls on day -1, leaving 86399 seconds, or 23:59:59.
    const auto day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss<seconds> timeOfDay{floor<seconds>(local - day)};
    return LocalDateTime{static_cast<int>(date.year()),
                         static_cast<int>(static_cast<unsigned>(date.month())),
                         static_cast<int>(static_cast<unsigned>(date.day())),
                         static_cast<int>(timeOfDay.hours().count()),
                         static_cast<int>(timeOfDay.minutes().count()),
                         static_cast<int>(timeOfDay.seconds().count())};
}

TimePoint FromLocalDateTime(const LocalDateTime& local, int utcOffsetSeconds) {
    using namespace std::chrono;
    // The month must be 1..12, or the resulting day count is unspecified.
    const sys_days day{year{local.year} / month{static_cast<unsigned>(local.month)} /
                       std::chrono::day{static_cast<unsigned>(local.day)}};
    const auto instant =
        day + hours(local.hour) + minutes(local.minute) + seconds(local.second) - seconds(utcOffsetSeconds);
    return time_point_cast<system_clock::duration>(instant);
}

TimePoint Clock::InstantOf(const LocalDateTime& local) const {
    // The offset depends on the instant sought: guess with the reading as if it were UTC, then
    // correct once more with the offset found there.
    TimePoint instant = FromLocalDateTime(local, UtcOffsetSeconds(FromLocalDateTime(local, 0)));
    // Say the offset goes from 3600 to 7200 at 01:00 UTC. For the reading 01:30 the first guess
    // finds 7200 and gives 23:30 UTC the day before; there the offset is 3600, so the result is
    // 00:30 UTC.
    return FromLocalDateTime(local, UtcOffsetSeconds(instant));
}

// localtime_r need not read the time zone setting itself, so it is loaded here.
SystemClock::SystemClock() { ::tzset(); }

// The shift is fixed once, so time runs on from startAt at the system clock's pace.
SystemClock::SystemClock(TimePoint startAt) : SystemClock() { shift_ = startAt - std::chrono::system_clock::now(); }

TimePoint SystemClock::Now() const { return std::chrono::system_clock::now() + shift_; }

int SystemClock::UtcOffsetSeconds(TimePoint time) const {
    const std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    // A time that cannot be converted is treated as UTC.
    if (!::localtime_r(&t, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff);
}

}  // namespace engine
