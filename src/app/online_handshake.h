// Before an online duel starts: connect to the other device, refuse it unless it runs the same
// build with the same art, and agree on the match seed (the host's).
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
};

struct HandshakeTimeouts {
    int waitForJoinerMs = 120000;
    int replyMs = 10000;
};

// The one-line refusal when the hellos differ, or empty when they match.
std::string HelloMismatch(const game::online::Hello& mine, const game::online::Hello& theirs);

// `seed` is the host's proposal. On failure the link is null and `error` says why, one line.
OnlineStart Handshake(const OnlineOptions& online, const game::online::Hello& mine, uint64_t seed, std::string& error,
                      HandshakeTimeouts timeouts = {});

}  // namespace app
