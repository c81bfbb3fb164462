/*
 * Blocks until the game's step-by-step handshake has either settled a duel or failed, then hands
 * the outcome to the caller as one OnlineStart.
 */
#include "app/online_handshake.h"

#include <cstdio>

namespace app {

OnlineStart Handshake(const OnlineOptions& online, const game::online::Hello& mine, uint64_t seed, std::string& error,
                      HandshakeTimeouts timeouts) {
    using game::online::Handshake;
    // Every role but Host joins, so the caller has to rule out None first.
    const bool host = online.role == OnlineOptions::Role::Host;
    std::unique_ptr<Handshake> handshake = host ? Handshake::Host(online.port, mine, seed, timeouts)
                                                : Handshake::Join(online.host, online.port, mine, timeouts);
    if (host && handshake->WaitingForPeer())
        std::fprintf(stderr, "online: hosting on port %u, waiting for the other device\n", online.port);
    // Nothing else runs yet: each step may sleep on the socket.
    while (handshake->Step(20) == Handshake::State::Working) {}
    // The default OnlineStart returned here has a null link, which is how callers recognise
    // failure.
    if (handshake->GetState() == Handshake::State::Failed) {
        error = handshake->Error();
        return {};
    }
    return {handshake->TakeLink(), handshake->Seed(), handshake->Blue(), handshake->Red()};
}

}  // namespace app
