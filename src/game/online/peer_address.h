// How a player names the other device: HOST:PORT, typed on the command line or into the join
// popup.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game::online {

// A port from 1 to 65535.
bool ParsePort(const std::string& text, uint16_t& port);
// HOST:PORT, the host a name or an IPv4 address of letters, digits, dots and dashes.
bool ParseHostPort(const std::string& text, std::string& host, uint16_t& port);

// What the player typed into the join field, read leniently: spaces around it are ignored and
// without ":PORT" `defaultPort` is meant. `error` is empty when the address is good, else it
// tells the player what is wrong, in one sentence.
struct TypedAddress {
    std::string host;
    uint16_t port = 0;
    std::string error;
};
TypedAddress ReadTypedAddress(std::string_view text, uint16_t defaultPort);

}  // namespace game::online
