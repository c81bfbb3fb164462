#include "engine/services/clock.h"

#include <gtest/gtest.h>

#include <ctime>

#include "engine/prefs/scoped_env.h"

namespace engine {
namespace {

using std::chrono::seconds;

TimePoint Epoch(long long secondsSince1970) { return TimePoint{seconds(secondsSince1970)}; }

struct LocalCase {
    long long utcSeconds;
    int offset;
    LocalDateTime local;
};

TEST(ClockTest, LocalDateFollowsTheOffsetAcrossDayMonthAndYearEnds) {
    const LocalCase cases[] = {
        {1768478400, 0, {2026, 1, 15, 12, 0, 0}},
        {1768519800, 3600, {2026, 1, 16, 0, 30, 0}},    // 23:30 UTC, east of UTC: next day
        {1768532400, -18000, {2026, 1, 15, 22, 0, 0}},  // 03:00 UTC, west of UTC: previous day
        {1767225599, 1, {2026, 1, 1, 0, 0, 0}},         // new year
        {1709161200, 3600, {2024, 2, 29, 0, 0, 0}},     // leap day
        {1772325000, -3600, {2026, 2, 28, 23, 30, 0}},  // back over a month end
        {-1, 0, {1969, 12, 31, 23, 59, 59}},            // before 1970 rounds down, not towards 0
        {1768478400, 14 * 3600, {2026, 1, 16, 2, 0, 0}},
    };
    EXPECT_EQ(ToLocalDateTime(Epoch(0) - std::chrono::milliseconds(500), 0), (LocalDateTime{1969, 12, 31, 23, 59, 59}));
    for (const LocalCase& c : cases) {
        EXPECT_EQ(ToLocalDateTime(Epoch(c.utcSeconds), c.offset), c.local) << c.utcSeconds << " " << c.offset;
        EXPECT_EQ(FromLocalDateTime(c.local, c.offset), Epoch(c.utcSeconds)) << c.utcSeconds << " " << c.offset;
    }
}

TEST(ClockTest, ManualClockCrossesMidnightOnlyWhenAdvanced) {
    ManualClock clock(Epoch(1768517970), 3600);  // 22:59:30 UTC = 23:59:30 local
    EXPECT_EQ(clock.LocalNow(), (LocalDateTime{2026, 1, 15, 23, 59, 30}));
    EXPECT_EQ(clock.LocalNow(), (LocalDateTime{2026, 1, 15, 23, 59, 30})) << "time stands still";

    clock.Advance(seconds(45));
    EXPECT_EQ(clock.LocalNow(), (LocalDateTime{2026, 1, 16, 0, 0, 15}));
    EXPECT_EQ(clock.Now(), Epoch(1768518015));

    clock.SetUtcOffsetSeconds(-3600);  // the player flies west
    EXPECT_EQ(clock.LocalNow(), (LocalDateTime{2026, 1, 15, 22, 0, 15}));
}

TEST(ClockTest, SystemClockReadsTheProcessTimeZone) {
    struct ZoneCase {
        const char* tz;
        int offset;
    };
    // POSIX zone strings need no zone database; "XYZ-3" is three hours east of UTC.
    for (ZoneCase c : {ZoneCase{"UTC0", 0}, ZoneCase{"XYZ-3", 3 * 3600}, ZoneCase{"ABC+5:30", -(5 * 3600 + 1800)}}) {
        engine::testing::ScopedEnv tz("TZ", c.tz);
        ::tzset();
        SystemClock clock;
        EXPECT_EQ(clock.UtcOffsetSeconds(Epoch(1768478400)), c.offset) << c.tz;
        EXPECT_EQ(clock.LocalAt(Epoch(1768478400)), ToLocalDateTime(Epoch(1768478400), c.offset)) << c.tz;
    }
    ::tzset();
}

}  // namespace
}  // namespace engine
