/*
 * Pins how a moment is written to the preferences as text and read back, and how local days are
 * counted between two moments. The tests set the fixture's clock, its zone offset and at times a
 * later switch of that offset, then call the helper and compare instants or local dates. Order
 * matters: a local time becomes an instant under the offset in force, so the offset is set first.
 * Unusable input must give a defined result and a log line.
 */
#include "game/rewards/time_helper.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/prefs/preferences_store.h"
#include "game/rewards/daily_clock_fixture.h"

namespace game {
namespace {

using namespace std::chrono;
using TimeHelperTest = DailyClockFixture;

// Zone offsets are in seconds east of UTC, so 9 * kHour + 1800 is 34200, or +9:30.
constexpr int kHour = 3600;

TEST_F(TimeHelperTest, StoredTicksMatchTheDocumentedTextAndRoundTripInEveryZone) {
    const engine::TimePoint noonUtc = engine::FromLocalDateTime(At(2026, 1, 15, 12, 0), 0);
    // Bit 63 marks local time, so the signed number is -2^63 plus the ticks: 639040752000000000
    // steps of 100 ns since the start of year 1, in UTC.
    EXPECT_EQ(TimeHelper::ToStoredText(noonUtc), "-8584331284854775808");
    // The text holds the instant: the zone it was written in does not change it.
    for (int offset : {0, -5 * kHour, 9 * kHour + 1800}) {
        clock->SetOffset(offset);
        // 123456700 ns is exactly 1234567 ticks; a remainder below 100 ns would not fit the text
        // and the equality below would fail.
        clock->SetNow(noonUtc + nanoseconds(123456700));  // sub-second part in whole ticks
        TimeHelper::SetOldDaily(TimeHelper::CurrentTime());
        EXPECT_EQ(TimeHelper::ReadOldDaily().time, clock->Now()) << offset;
    }
    // Written in winter, read after the clocks went forward: the same instant.
    clock->SetOffset(kHour);
    const engine::TimePoint winter = clock->InstantOf(At(2026, 3, 28, 23, 0));
    clock->SetNow(winter);
    TimeHelper::SetOldDaily(winter);
    // 23:00 at +1 is 22:00 UTC, so the switch comes at 01:00 UTC and the read happens 27 hours
    // after it.
    clock->SwitchOffsetAt(winter + hours(3), 2 * kHour);
    clock->SetNow(winter + hours(30));
    EXPECT_EQ(TimeHelper::ReadOldDaily().time, winter);
    EXPECT_EQ(clock->LocalAt(TimeHelper::ReadOldDaily().time), At(2026, 3, 28, 23, 0));
    // Handed to the writer at once: once it is done, the file on disk has it.
    EXPECT_TRUE(services.prefs->WaitForWrites());
}

TEST_F(TimeHelperTest, ReadingIsStrictAndUnreadableTextIsReplacedByNow) {
    clock->SetLocalNow(At(2026, 3, 1, 9, 30));
    const std::string good = TimeHelper::ToStoredText(clock->Now());
    // The number must be the whole text, fit in 64 bits and carry the right kind bits.
    const std::vector<std::string> bad = {
        "abc",
        good + " ",
        " " + good,
        good + "x",
        "12345",                 // no local-time mark (bit 63 clear)
        "-4611686018427387904",  // bits 63 and 62 both set: another kind of time
        "99999999999999999999",
        "-",
    };
    for (const std::string& text : bad) {
        services.prefs->SetString(TimeHelper::kGiftDailyKey, text);
        engine::log::Capture log;
        const TimeHelper::StoredTime read = TimeHelper::ReadOldDaily();
        EXPECT_TRUE(read.recovered) << text;
        // The clock stands still, so the replacement can be compared exactly, both as an instant
        // and as the text written back.
        EXPECT_EQ(read.time, clock->Now()) << text;
        EXPECT_EQ(log.Lines().size(), 1u) << text;
        EXPECT_EQ(services.prefs->GetString(TimeHelper::kGiftDailyKey), good) << text;
    }
    // A missing value is stored as now, not treated as damage.
    services.prefs->DeleteKey(TimeHelper::kGiftDailyKey);
    const TimeHelper::StoredTime fresh = TimeHelper::ReadOldDaily();
    EXPECT_FALSE(fresh.recovered);
    EXPECT_EQ(services.prefs->GetString(TimeHelper::kGiftDailyKey), good);
}

TEST_F(TimeHelperTest, MidnightsAreCountedOnLocalDates) {
    struct Case {
        const char* what;
        engine::LocalDateTime from, to;
        int offsetBefore, offsetAfter;  // the zone's offset switches a minute after `from`
        int midnights;
    };
    const std::vector<Case> cases = {
        {"one minute across midnight", At(2026, 5, 4, 23, 59), At(2026, 5, 5, 0, 1), kHour, kHour, 1},
        {"23 hours on one date", At(2026, 5, 4, 0, 10), At(2026, 5, 4, 23, 10), kHour, kHour, 0},
        {"three missed days", At(2026, 5, 1, 12, 0), At(2026, 5, 4, 8, 0), kHour, kHour, 3},
        {"spring forward at night", At(2026, 3, 28, 22, 0), At(2026, 3, 29, 3, 30), kHour, 2 * kHour, 1},
        {"fall back just after midnight", At(2026, 10, 24, 23, 30), At(2026, 10, 25, 0, 20), 2 * kHour, kHour, 1},
        {"flight west the same evening", At(2026, 7, 1, 20, 0), At(2026, 7, 1, 18, 0), 2 * kHour, -4 * kHour, 0},
        {"long flight east", At(2026, 7, 1, 20, 0), At(2026, 7, 2, 18, 0), -4 * kHour, 9 * kHour, 1},
    };
    for (const Case& c : cases) {
        clock->SetOffset(c.offsetBefore);
        const engine::TimePoint from = engine::FromLocalDateTime(c.from, c.offsetBefore);
        // The switch waits a minute so that the start is still read under the old offset.
        clock->SwitchOffsetAt(from + minutes(1), c.offsetAfter);
        const engine::TimePoint to = engine::FromLocalDateTime(c.to, c.offsetAfter);
        // Local times may run backwards while instants do not: the flight west goes from 18:00 to
        // 22:00 UTC, though its clocks show 20:00 and then 18:00.
        ASSERT_GE(to, from) << c.what;
        EXPECT_EQ(TimeHelper::MidnightsBetween(from, to), c.midnights) << c.what;
    }
}

TEST_F(TimeHelperTest, FromAfterToIsAnErrorForBothHelpers) {
    const engine::TimePoint to = engine::FromLocalDateTime(At(2026, 5, 4, 12, 0), 0);
    // Cut to whole seconds, the two would be equal and the wrong order would go unnoticed.
    const engine::TimePoint from = to + milliseconds(1);  // compared at full precision
    engine::log::Capture log;
    EXPECT_EQ(TimeHelper::MidnightsBetween(from, to), std::nullopt);
    EXPECT_EQ(TimeHelper::SecondStrikesBetween(from, to), std::nullopt);
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains(TimeHelper::kFromAfterTo));
    // Strikes fall 1 s and 2 s after the start; the one at the start itself is not counted.
    EXPECT_EQ(TimeHelper::SecondStrikesBetween(to, to + milliseconds(2500)), 2);
}

TEST_F(TimeHelperTest, TheNextDayStartsAtLocalMidnightAcrossASummerTimeSwitch) {
    clock->SetOffset(kHour);
    const engine::TimePoint evening = clock->InstantOf(At(2026, 3, 28, 21, 0));
    // The switch comes at 23:00 local, which becomes 00:00, so midnight is two hours after the
    // evening. Under the old offset the result would be an hour late, at 01:00.
    clock->SwitchOffsetAt(evening + hours(2), 2 * kHour);
    EXPECT_EQ(clock->LocalAt(TimeHelper::StartOfDayAfter(evening, 1)), At(2026, 3, 29, 0, 0));
    EXPECT_EQ(clock->LocalAt(TimeHelper::StartOfDayAfter(evening, 2)), At(2026, 3, 30, 0, 0));
}

}  // namespace
}  // namespace game
