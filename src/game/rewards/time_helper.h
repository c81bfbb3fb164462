// The daily reward's clock: the stored time of the last collection ("GiftDaily") and the
// calendar arithmetic between two instants.
//
// Stored format: the decimal text of a signed 64-bit integer whose bit 63 is set and bit 62 clear
// (the mark of a local time) and whose bits 0..61 hold the instant in UTC as 100-nanosecond ticks
// since 0001-01-01 00:00:00; the text is therefore negative. 2026-01-15 12:00 UTC is
// "-8584331284854775808". The key is stored under its plain name, not hashed.
//
// Times are instants; the calendar date of each is taken in the device's zone at that instant
// (summer time included), so a journey or a clock change never moves an instant, only the date
// it falls on.
//
// Main thread only; the clock is the current engine's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/services/clock.h"
#include "game/core/event_list.h"

namespace game {

class TimeHelper {
public:
    TimeHelper() = delete;

    static constexpr const char* kGiftDailyKey = "GiftDaily";
    static constexpr const char* kFromAfterTo = "from must not be after to";

    // How many day boundaries were crossed since the last collection.
    static inline EventList<int> onGiftDailyDayChanged;

    // The current engine's clock; the Unix epoch without an engine.
    static engine::TimePoint CurrentTime();

    // What reading "GiftDaily" found.
    struct StoredTime {
        engine::TimePoint time;
        // The text could not be read: the present time has been stored in its place.
        bool recovered = false;
    };
    // Missing or empty: the present time is stored first (without a flush) and returned.
    // Unreadable: one log line, the present time is stored and flushed, `recovered` is set.
    static StoredTime ReadOldDaily();
    // Stores `time` and flushes the preferences.
    static void SetOldDaily(engine::TimePoint time);

    // The stored text of an instant, and back; nullopt unless the whole text is a number with
    // the local-time mark and an instant the clock can hold.
    static std::string ToStoredText(engine::TimePoint time);
    static std::optional<engine::TimePoint> FromStoredText(const std::string& text);

    // Whole seconds between the two instants cut to seconds. Nullopt (and the error logged) when
    // `from` is after `to`.
    static std::optional<int64_t> SecondStrikesBetween(engine::TimePoint from, engine::TimePoint to);
    // Midnights crossed between the local calendar dates of the two instants. Nullopt (and the
    // error logged) when `from` is after `to`; never negative.
    static std::optional<int> MidnightsBetween(engine::TimePoint from, engine::TimePoint to);

    // The instant the local day `days` calendar days after the one of `time` begins.
    static engine::TimePoint StartOfDayAfter(engine::TimePoint time, int days);

    // Logs the seconds since the last collection and raises onGiftDailyDayChanged when at least
    // one midnight has passed.
    static void CheckGiftDaily();
};

}  // namespace game
