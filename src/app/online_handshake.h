// Before an online duel starts: connect to the other device, refuse it unless it runs the same
// build with the same art, agree on the match seed (the host's) and learn the fighter each side
// brings (refused when this game's catalogue does not have it).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/online_options.h"
#include "engine/net/net_link.h"
#include "game/online/online_packet.h"

namespace app {

struct OnlineStart {
    std::unique_ptr<engine::net::NetLink> link;
    uint64_t seed = 0;
    // The host's fighter plays blue, the joiner's red.
    game::online::Loadout blue, red;
};

struct HandshakeTimeouts {
    int waitForJoinerMs = 120000;
    int replyMs = 10000;
};

// The one-line refusal when the hellos name other builds, or empty when they match (the
// fighters they bring may differ).
std::string HelloMismatch(const game::online::Hello& mine, const game::online::Hello& theirs);

// `seed` is the host's proposal. On failure the link is null and `error` says why, one line.
OnlineStart Handshake(const OnlineOptions& online, const game::online::Hello& mine, uint64_t seed, std::string& error,
                      HandshakeTimeouts timeouts = {});

}  // namespace app
