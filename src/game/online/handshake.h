// Before an online duel starts: connect to the other device, refuse it unless it runs the same
// build with the same art, agree on the match seed (the host's) and learn the fighter each side
// brings (refused when this game's catalogue does not have it).
//
// Step by step, so a frame never waits on the network: each Step handles what has arrived and
// returns. The command line drives it in a loop before the engine exists; the menu's popups
// drive it once per frame.
#pragma once

#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <string>

#include "engine/net/net_link.h"
#include "game/online/online_packet.h"

namespace game::online {

struct HandshakeTimeouts {
    int waitForJoinerMs = 120000;
    int replyMs = 10000;
};

// The one-line refusal when the hellos name other builds, or empty when they match (the
// fighters they bring may differ).
std::string HelloMismatch(const Hello& mine, const Hello& theirs);
// This build's hello: its version, a hash of its art and the fighter this device brings.
Hello LocalHello(const Loadout& loadout);

class Handshake {
public:
    enum class State { Working, Succeeded, Failed };

    // Listens on `port`; fails at once (Error says why) when the port cannot be had.
    static std::unique_ptr<Handshake> Host(uint16_t port, const Hello& mine, uint64_t seed,
                                           HandshakeTimeouts timeouts = {});
    // Looks `host` up on a worker, then connects to it.
    static std::unique_ptr<Handshake> Join(const std::string& host, uint16_t port, const Hello& mine,
                                           HandshakeTimeouts timeouts = {});
    ~Handshake();
    Handshake(const Handshake&) = delete;
    Handshake& operator=(const Handshake&) = delete;

    // Handles what has arrived, waiting at most `waitMs` for it.
    State Step(int waitMs = 0);
    State GetState() const { return state_; }
    // The host, until someone has connected.
    bool WaitingForPeer() const { return phase_ == Phase::Connecting && host_; }
    // Failed: why, one line.
    const std::string& Error() const { return error_; }
    // Succeeded: the agreed seed, and the link the duel goes on with (taken once).
    uint64_t Seed() const { return seed_; }
    // Succeeded: the host's fighter plays blue, the joiner's red.
    const Loadout& Blue() const { return host_ ? mine_.loadout : theirs_; }
    const Loadout& Red() const { return host_ ? theirs_ : mine_.loadout; }
    std::unique_ptr<engine::net::NetLink> TakeLink() { return std::move(link_); }

private:
    enum class Phase { Resolving, Connecting, AwaitHello, AwaitStart, Refusing, Done };
    using Clock = std::chrono::steady_clock;

    Handshake(bool host, std::string peerName, uint16_t port, const Hello& mine, uint64_t seed,
              HandshakeTimeouts timeouts);
    void Enter(Phase phase, int timeoutMs);
    void Fail(std::string error);
    std::string ConnectFailure() const;
    void OnConnected();
    void OnPacket(const Packet& packet);
    // Says goodbye without waiting, then gives the goodbye a moment to leave.
    void Refuse(std::string error);
    void Succeed();

    bool host_;
    std::string peerName_;
    uint16_t port_;
    Hello mine_;
    uint64_t seed_;
    Loadout theirs_;
    HandshakeTimeouts timeouts_;
    Phase phase_ = Phase::Connecting;
    State state_ = State::Working;
    Clock::time_point deadline_;
    std::future<engine::net::JoinResult> resolving_;
    std::unique_ptr<engine::net::NetLink> link_;
    std::string error_;
    std::string refusal_;  // kept while the goodbye leaves
};

}  // namespace game::online
