// The command line's handshake: the game's step-by-step one, run to its end before the engine
// exists (the seed comes from it).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/online_options.h"
#include "engine/net/net_link.h"
#include "game/online/handshake.h"

namespace app {

struct OnlineStart {
    std::unique_ptr<engine::net::NetLink> link;
    uint64_t seed = 0;
    // The host's fighter plays blue, the joiner's red.
    game::online::Loadout blue, red;
};

using game::online::HandshakeTimeouts;
using game::online::HelloMismatch;

// `seed` is the host's proposal. On failure the link is null and `error` says why, one line.
OnlineStart Handshake(const OnlineOptions& online, const game::online::Hello& mine, uint64_t seed, std::string& error,
                      HandshakeTimeouts timeouts = {});

}  // namespace app
