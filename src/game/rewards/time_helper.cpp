/*
 * Keeps the moment of the last daily collection as text in the preferences and turns the gap
 * between two instants into seconds or crossed midnights. CheckGiftDaily runs the whole path:
 * ReadOldDaily decodes the stored text, or stores the present time when nothing usable is there,
 * and the result is measured against the clock before the day event is raised. Instants are
 * compared directly, while calendar dates go through LocalDate, so the device's zone matters to
 * dates alone.
 */
#include "game/rewards/time_helper.h"

#include <charconv>
#include <chrono>
#include <limits>

#include "engine/core/log.h"
#include "engine/prefs/preferences_store.h"
#include "engine/scene/engine.h"
#include "engine/services/services.h"
#include "game/persistence/game_prefs.h"

namespace game {
namespace {

using namespace std::chrono;

// 100-nanosecond ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochTicks = 621355968000000000LL;
constexpr uint64_t kLocalMark = uint64_t{1} << 63;
constexpr uint64_t kKindMask = uint64_t{3} << 62;
constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;
using Ticks = duration<int64_t, std::ratio<1, 10'000'000>>;

// Null without a current engine, so each caller brings its own fallback.
const engine::Clock* CurrentClock() {
    engine::Engine* e = engine::Engine::Current();
    return e ? e->services().clock.get() : nullptr;
}

// The result is a day count for a local date, not a UTC instant; it serves for adding and
// subtracting whole days.
sys_days LocalDate(engine::TimePoint time) {
    const engine::Clock* clock = CurrentClock();
    const engine::LocalDateTime local = clock ? clock->LocalAt(time) : engine::ToLocalDateTime(time, 0);
    return sys_days{year{local.year} / month{static_cast<unsigned>(local.month)} /
                    day{static_cast<unsigned>(local.day)}};
}

// Equal instants pass, and both counts then come out as 0.
bool FromIsAfterTo(engine::TimePoint from, engine::TimePoint to) {
    if (from <= to) return false;
    engine::log::Error(TimeHelper::kFromAfterTo);
    return true;
}

}  // namespace

engine::TimePoint TimeHelper::CurrentTime() {
    const engine::Clock* clock = CurrentClock();
    return clock ? clock->Now() : engine::TimePoint{};
}

std::string TimeHelper::ToStoredText(engine::TimePoint time) {
    // The cast drops whatever is finer than a tick: 250 ns after the Unix epoch is stored as 2
    // ticks and reads back as 200 ns.
    const int64_t ticks = duration_cast<Ticks>(time.time_since_epoch()).count() + kUnixEpochTicks;
    const uint64_t bits = (static_cast<uint64_t>(ticks) & kTicksMask) | kLocalMark;
    return std::to_string(static_cast<int64_t>(bits));
}

std::optional<engine::TimePoint> TimeHelper::FromStoredText(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that is not part of the number, so the end check is
    // what refuses text such as "12x".
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    const auto bits = static_cast<uint64_t>(value);
    // Both top bits are compared, so -1, which has every bit set, is refused along with all
    // non-negative numbers.
    if ((bits & kKindMask) != kLocalMark) return std::nullopt;
    const int64_t sinceUnix = static_cast<int64_t>(bits & kTicksMask) - kUnixEpochTicks;
    // The clock counts in nanoseconds: it holds roughly the years 1678 to 2262.
    constexpr int64_t kClockUnitsPerTick = engine::TimePoint::period::den / Ticks::period::den;
    static_assert(engine::TimePoint::period::num == 1 && kClockUnitsPerTick >= 1);
    constexpr int64_t kLimit = std::numeric_limits<engine::TimePoint::rep>::max() / kClockUnitsPerTick;
    // Checked before the conversion below, which multiplies by 100 and would overflow a 64-bit
    // count beyond about 92,233,720,368,547,758 ticks either way.
    if (sinceUnix > kLimit || sinceUnix < -kLimit) return std::nullopt;
    return engine::TimePoint{duration_cast<engine::TimePoint::duration>(Ticks{sinceUnix})};
}

TimeHelper::StoredTime TimeHelper::ReadOldDaily() {
    const std::string text = GamePrefs::GetString(kGiftDailyKey, "");
    if (text.empty()) {
        const engine::TimePoint now = CurrentTime();
        GamePrefs::SetString(kGiftDailyKey, ToStoredText(now));
        return {now, false};
    }
    if (std::optional<engine::TimePoint> time = FromStoredText(text)) return {*time, false};
    // A damaged value must not lock the calendar for ever: start counting from now.
    engine::log::Warning("GiftDaily unreadable, reset to now: '" + text.substr(0, 40) + "'");
    const engine::TimePoint now = CurrentTime();
    SetOldDaily(now);
    return {now, true};
}

void TimeHelper::SetOldDaily(engine::TimePoint time) {
    GamePrefs::SetString(kGiftDailyKey, ToStoredText(time));
    if (engine::PreferencesStore* store = GamePrefs::Store()) store->FlushInBackground();
}

std::optional<int64_t> TimeHelper::SecondStrikesBetween(engine::TimePoint from, engine::TimePoint to) {
    if (FromIsAfterTo(from, to)) return std::nullopt;
    // Cutting each instant first counts the second boundaries between them, not the time elapsed:
    // 10.9 s to 11.1 s gives 1, 11.1 s to 11.9 s gives 0.
    return (floor<seconds>(to) - floor<seconds>(from)).count();
}

std::optional<int> TimeHelper::MidnightsBetween(engine::TimePoint from, engine::TimePoint to) {
    if (FromIsAfterTo(from, to)) return std::nullopt;
    // Setting clocks back an hour just after midnight can put the later instant on the earlier
    // date; no midnight has been crossed then.
    const auto days = (LocalDate(to) - LocalDate(from)).count();
    // Two minutes from 23:59 to 00:01 count as 1, while 00:01 to 23:59 on the same date counts as
    // 0.
    return days > 0 ? static_cast<int>(days) : 0;
}

engine::TimePoint TimeHelper::StartOfDayAfter(engine::TimePoint time, int days) {
    const year_month_day date{LocalDate(time) + std::chrono::days{days}};
    const engine::LocalDateTime midnight{static_cast<int>(date.year()),
                                         static_cast<int>(static_cast<unsigned>(date.month())),
                                         static_cast<int>(static_cast<unsigned>(date.day())),
                                         0,
                                         0,
                                         0};
    const engine::Clock* clock = CurrentClock();
    // Midnight is looked up in the zone instead of adding 24 hours per day, because a day with a
    // clock change is shorter or longer than that.
    return clock ? clock->InstantOf(midnight) : engine::FromLocalDateTime(midnight, 0);
}

// The stored time is not moved on here, so once a midnight has passed each further call raises the
// event again until SetOldDaily is called. A stored time ahead of the clock yields no counts and
// raises nothing.
void TimeHelper::CheckGiftDaily() {
    const StoredTime old = ReadOldDaily();
    const std::optional<int64_t> seconds = SecondStrikesBetween(old.time, CurrentTime());
    if (seconds && *seconds > 0) engine::log::Info("Total Second " + std::to_string(*seconds));
    const std::optional<int> days = MidnightsBetween(ReadOldDaily().time, CurrentTime());
    if (days && *days > 0) {
        onGiftDailyDayChanged.Raise(*days);
        engine::log::Info("Total day " + std::to_string(*days));
    }
}

}  // namespace game
