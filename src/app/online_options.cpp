/*
 * Reads the port and address values of the online options, writing the outputs only when the whole
 * text is good, so a refused value leaves them as they were.
 */
#include "app/online_options.h"

#include <algorithm>
#include <charconv>

namespace app {

bool ParsePort(const std::string& text, uint16_t& port) {
    unsigned value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The wider `value` lets 65536 parse and then fail the range check instead of wrapping to 0 in
    // the cast.
    if (text.empty() || ec != std::errc() || ptr != end || value == 0 || value > 65535) return false;
    port = static_cast<uint16_t>(value);
    return true;
}

bool ParseHostPort(const std::string& text, std::string& host, uint16_t& port) {
    // The last colon splits the text, so a:b:7000 gives the name a:b, which the character test
    // refuses.
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon > 253) return false;
    const std::string name = text.substr(0, colon);
    const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
    });
    if (!plain || !ParsePort(text.substr(colon + 1), port)) return false;
    host = name;
    return true;
}

}  // namespace app
