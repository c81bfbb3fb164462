// The online duel's part of the command line: --host PORT and --join HOST:PORT.
#pragma once

#include <cstdint>
#include <string>

#include "game/online/peer_address.h"

namespace app {

struct OnlineOptions {
    enum class Role { None, Host, Join };
    Role role = Role::None;
    std::string host;  // Join only
    uint16_t port = 0;
};

using game::online::ParseHostPort;
using game::online::ParsePort;

}  // namespace app
