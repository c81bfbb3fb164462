/*
 * Turns typed text into a host and a port by checking characters and ranges; no name is looked up.
 * ReadTypedAddress trims the text, adds the default port if there is no colon, and hands it to
 * ParseHostPort, which leaves the number to ParsePort. After a refusal it examines the text again
 * to choose the message.
 */
#include "game/online/peer_address.h"

#include <algorithm>
#include <charconv>

namespace game::online {

bool ParsePort(const std::string& text, uint16_t& port) {
    unsigned value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars accepts no sign or leading space and stops at the first character that is not a
    // digit, so "77a" fails on ptr != end and "70000" on the range. On refusal port keeps its old
    // value.
    if (text.empty() || ec != std::errc() || ptr != end || value == 0 || value > 65535) return false;
    port = static_cast<uint16_t>(value);
    return true;
}

namespace {

bool IsHostChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

}  // namespace

bool ParseHostPort(const std::string& text, std::string& host, uint16_t& port) {
    const size_t colon = text.rfind(':');
    // Splitting at the last colon leaves earlier ones in the name, where IsHostChar refuses them:
    // "::1:7777" fails.
    if (colon == std::string::npos || colon == 0 || colon > 253) return false;
    const std::string name = text.substr(0, colon);
    const bool plain = std::all_of(name.begin(), name.end(), IsHostChar);
    if (!plain || !ParsePort(text.substr(colon + 1), port)) return false;
    host = name;
    return true;
}

TypedAddress ReadTypedAddress(std::string_view text, uint16_t defaultPort) {
    constexpr std::string_view kSpaces = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpaces);
    text = first == std::string_view::npos ? std::string_view{}
                                           : text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
    TypedAddress read;
    if (text.empty()) {
        read.error = "Type the address your friend's game shows, like 192.168.1.20:7777.";
        return read;
    }
    const std::string full = text.find(':') == std::string_view::npos
                                 ? std::string(text) + ":" + std::to_string(defaultPort)
                                 : std::string(text);
    if (ParseHostPort(full, read.host, read.port)) return read;
    // A colon is certain here, typed or added above. The host is tested first, so the last branch
    // means the port was at fault.
    const size_t colon = full.rfind(':');
    const std::string host = full.substr(0, colon);
    if (host.empty()) read.error = "The address needs the other device's name or number before the colon.";
    else if (!std::all_of(host.begin(), host.end(), IsHostChar) || host.size() > 253)
        read.error = "That is not an address: use digits and dots (or a name), then a colon and the port.";
    else read.error = "The port after the colon must be a number from 1 to 65535.";
    return read;
}

}  // namespace game::online
