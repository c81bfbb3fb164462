/*
 * Turns fixed-width text into a calendar date and time: one cursor moves through the text field by
 * field, and each field must end exactly where its separator stands. The finished date is then
 * checked against the real calendar.
 */
#include "app/local_time_option.h"

#include <charconv>
#include <chrono>

namespace app {
namespace {

// Reads exactly `digits` digits at `pos` and the separator after them (none at the end).
bool ReadField(const std::string& text, std::size_t& pos, std::size_t digits, char separator, int& out) {
    if (pos + digits > text.size()) return false;
    const char* first = text.data() + pos;
    // The read is capped at the field's width and must fill it, so in 2026-1-05 the month field
    // holds "1-", stops after one character and fails.
    const auto [ptr, ec] = std::from_chars(first, first + digits, out);
    if (ec != std::errc() || ptr != first + digits) return false;
    pos += digits;
    if (separator == '\0') return pos == text.size();
    if (pos < text.size() && text[pos] == separator) {
        ++pos;
        return true;
    }
    return false;
}

}  // namespace

std::optional<engine::LocalDateTime> ParseLocalDateTime(const std::string& text) {
    engine::LocalDateTime t;
    std::size_t pos = 0;
    // Only a text of 19 characters may carry seconds; otherwise the minute must end the text, at
    // position 16.
    const bool withSeconds = text.size() == 19;
    if (!ReadField(text, pos, 4, '-', t.year) || !ReadField(text, pos, 2, '-', t.month) ||
        !ReadField(text, pos, 2, 'T', t.day) || !ReadField(text, pos, 2, ':', t.hour) ||
        !ReadField(text, pos, 2, withSeconds ? ':' : '\0', t.minute) ||
        (withSeconds && !ReadField(text, pos, 2, '\0', t.second)))
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{t.year},
                                           std::chrono::month{static_cast<unsigned>(t.month)},
                                           std::chrono::day{static_cast<unsigned>(t.day)}};
    // Catches what the field widths let through, such as 2026-02-30, while 2024-02-29 passes.
    if (!date.ok() || t.hour > 23 || t.minute > 59 || t.second > 59) return std::nullopt;
    return t;
}

}  // namespace app
