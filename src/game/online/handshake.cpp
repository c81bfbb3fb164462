/*
 * Takes two devices from no connection to an agreed duel. Host opens a link and Join looks the
 * address up in the background; after that, repeated calls to Step poll the link and move phase_
 * on through OnConnected and OnPacket. Both sides send their hello on connecting, the host then
 * sends the seed, and the joiner waits for it. phase_ says what is expected next, while state_ is
 * what the caller sees and leaves Working only in Fail or Succeed. After success the link stays
 * open for TakeLink; Fail closes it.
 */
#include "game/online/handshake.h"

#include <cstdio>

#include "engine/core/tree_hash.h"
#include "engine/render/sprite_library.h"
#include "game/online/loadout.h"
#include "game/scenes/product.h"

#ifndef HH_BUILD_VERSION
#define HH_BUILD_VERSION "dev"
#endif

namespace game::online {
namespace {

using engine::net::NetEvent;

// Long enough for a goodbye to leave on a LAN or the internet, short enough not to be noticed.
constexpr int kRefusalGoodbyeMs = 500;

std::string Describe(const Hello& hello) {
    // Sixteen hex digits and the terminator take 17 characters, so 20 is enough; a content of 0xab
    // prints as 00000000000000ab.
    char content[20];
    std::snprintf(content, sizeof content, "%016llx", static_cast<unsigned long long>(hello.content));
    return "version " + hello.version + " (protocol " + std::to_string(hello.protocol) + ", content " + content + ")";
}

}  // namespace

std::string HelloMismatch(const Hello& mine, const Hello& theirs) {
    if (mine.version == theirs.version && mine.content == theirs.content && mine.protocol == theirs.protocol) return {};
    return "refused: the other device runs " + Describe(theirs) + ", this one " + Describe(mine) +
           "; both need the same build";
}

Hello LocalHello(const Loadout& loadout) {
    // The art does not change while the game runs: hashed once, not at every popup.
    static const uint64_t content = engine::HashTree(engine::SpriteLibrary::ResolveArtRoot(Product().art).string());
    Hello hello;
    hello.version = HH_BUILD_VERSION;
    hello.content = content;
    hello.loadout = loadout;
    return hello;
}

Handshake::Handshake(bool host, std::string peerName, uint16_t port, const Hello& mine, uint64_t seed,
                     HandshakeTimeouts timeouts)
    : host_(host), peerName_(std::move(peerName)), port_(port), mine_(mine), seed_(seed), timeouts_(timeouts) {}

Handshake::~Handshake() = default;

std::unique_ptr<Handshake> Handshake::Host(uint16_t port, const Hello& mine, uint64_t seed,
                                           HandshakeTimeouts timeouts) {
    std::unique_ptr<Handshake> handshake(new Handshake(true, "", port, mine, seed, timeouts));
    std::string error;
    handshake->link_ = engine::net::HostLink(port, error);
    if (!handshake->link_) handshake->Fail(error);
    else handshake->Enter(Phase::Connecting, timeouts.waitForJoinerMs);
    return handshake;
}

std::unique_ptr<Handshake> Handshake::Join(const std::string& host, uint16_t port, const Hello& mine,
                                           HandshakeTimeouts timeouts) {
    // The seed 0 is a placeholder: OnPacket replaces it with the host's when Start arrives.
    std::unique_ptr<Handshake> handshake(new Handshake(false, host, port, mine, 0, timeouts));
    handshake->resolving_ = engine::net::JoinLinkAsync(host, port);
    handshake->Enter(Phase::Resolving, timeouts.replyMs);
    return handshake;
}

// Each phase starts its own deadline, so time spent in one does not shorten the next.
void Handshake::Enter(Phase phase, int timeoutMs) {
    phase_ = phase;
    deadline_ = Clock::now() + std::chrono::milliseconds(timeoutMs);
}

void Handshake::Fail(std::string error) {
    error_ = std::move(error);
    state_ = State::Failed;
    phase_ = Phase::Done;
    link_.reset();  // the port is free again
}

Handshake::State Handshake::Step(int waitMs) {
    if (phase_ == Phase::Resolving) {
        // The lookup is bounded by the resolver; only connecting counts against the deadline.
        if (resolving_.wait_for(std::chrono::milliseconds(waitMs)) != std::future_status::ready) return state_;
        // get() empties the future and may be called only once, so both outcomes below leave
        // Resolving at once.
        engine::net::JoinResult joined = resolving_.get();
        if (!joined.link) {
            Fail(joined.error);
            return state_;
        }
        link_ = std::move(joined.link);
        Enter(Phase::Connecting, timeouts_.replyMs);
        // The wait was already spent on the lookup, so the first poll must not block as well.
        waitMs = 0;
    }
    // Events are handled until none is left or the phase is Done. Stopping at Done leaves packets
    // behind the start unread, so the duel that takes the link still receives them.
    while (phase_ != Phase::Done && link_) {
        std::optional<NetEvent> event = link_->Poll(waitMs);
        waitMs = 0;
        if (!event) break;
        if (event->kind == NetEvent::Kind::Connected && phase_ == Phase::Connecting) OnConnected();
        // While refusing, a disconnect is the expected end and reports the stored reason instead
        // of a hang-up.
        if (event->kind == NetEvent::Kind::Disconnected) {
            if (phase_ == Phase::Refusing) Fail(refusal_);
            else if (phase_ == Phase::Connecting) Fail(ConnectFailure());
            else Fail("the other device hung up");
        }
        if (event->kind != NetEvent::Kind::Received || (phase_ != Phase::AwaitHello && phase_ != Phase::AwaitStart))
            continue;
        // No frames are played yet: only frame 0 is in the window.
        ReadResult read = ReadPacket(event->data, {0, 0});
        if (read.packet) OnPacket(*read.packet);
    }
    // Checked after the events, so an answer that arrived just before the deadline still counts.
    if (phase_ != Phase::Done && Clock::now() >= deadline_) {
        switch (phase_) {
            case Phase::Connecting: Fail(ConnectFailure()); break;
            case Phase::Refusing: Fail(refusal_); break;
            default: Fail("no answer from the other device"); break;
        }
    }
    return state_;
}

std::string Handshake::ConnectFailure() const {
    return host_ ? "nobody joined" : "cannot reach " + peerName_ + ":" + std::to_string(port_);
}

void Handshake::OnConnected() {
    // Both send first and judge after, so both can tell their player why they were refused.
    link_->Send(WritePacket(mine_), engine::net::Channel::Reliable);
    link_->Flush();
    Enter(Phase::AwaitHello, timeouts_.replyMs);
}

void Handshake::OnPacket(const Packet& packet) {
    if (phase_ == Phase::AwaitStart) {
        // The host's lockstep may already be sending on the unreliable channel, which can
        // overtake the start; it repeats those inputs until they are confirmed.
        if (std::holds_alternative<Inputs>(packet) || std::holds_alternative<SyncHash>(packet)) return;
        const auto* agreed = std::get_if<Start>(&packet);
        if (!agreed) {
            Fail("the host did not start the match");
            return;
        }
        seed_ = agreed->seed;
        Succeed();
        return;
    }
    const auto* theirs = std::get_if<Hello>(&packet);
    if (!theirs) {
        Refuse("the other device does not speak this game's protocol");
        return;
    }
    // The build is compared before the fighters, so a peer on another build is told about the
    // build even if its hero is unknown here too.
    std::string refusal = HelloMismatch(mine_, *theirs);
    if (refusal.empty()) refusal = LoadoutRefusal(theirs->loadout);
    if (!refusal.empty()) {
        Refuse(refusal);
        return;
    }
    theirs_ = theirs->loadout;
    // The joiner accepts the host but cannot finish yet: it needs the seed, which the host sends
    // only after accepting the joiner's hello.
    if (!host_) {
        Enter(Phase::AwaitStart, timeouts_.replyMs);
        return;
    }
    link_->Send(WritePacket(Start{seed_}), engine::net::Channel::Reliable);
    link_->Flush();
    Succeed();
}

// The state stays Working until a disconnect arrives or 500 ms pass, so the caller has to keep
// calling Step to see the refusal.
void Handshake::Refuse(std::string error) {
    refusal_ = std::move(error);
    link_->Disconnect(0);
    Enter(Phase::Refusing, kRefusalGoodbyeMs);
}

void Handshake::Succeed() {
    state_ = State::Succeeded;
    phase_ = Phase::Done;
}

}  // namespace game::online
