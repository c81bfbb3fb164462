// The online duel's part of the command line: --host PORT and --join HOST:PORT.
#pragma once

#include <cstdint>
#include <string>

namespace app {

struct OnlineOptions {
    enum class Role { None, Host, Join };
    Role role = Role::None;
    std::string host;  // Join only
    uint16_t port = 0;
};

// A port from 1 to 65535.
bool ParsePort(const std::string& text, uint16_t& port);
// HOST:PORT, the host a name or an IPv4 address of letters, digits, dots and dashes.
bool ParseHostPort(const std::string& text, std::string& host, uint16_t& port);

}  // namespace app
