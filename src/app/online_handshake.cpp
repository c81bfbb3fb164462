#include "app/online_handshake.h"

#include <chrono>
#include <cstdio>
#include <optional>

#include "game/online/loadout.h"

namespace app {
namespace {

using engine::net::NetEvent;
using game::online::Packet;

std::string Describe(const game::online::Hello& hello) {
    char content[20];
    std::snprintf(content, sizeof content, "%016llx", static_cast<unsigned long long>(hello.content));
    return "version " + hello.version + " (protocol " + std::to_string(hello.protocol) + ", content " + content + ")";
}

// The next well-formed packet, or nullopt on timeout or disconnect (`error` then says which).
std::optional<Packet> NextPacket(engine::net::NetLink& link, int timeoutMs, std::string& error) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < until) {
        std::optional<NetEvent> event = link.Poll(20);
        if (!event) continue;
        if (event->kind == NetEvent::Kind::Disconnected) {
            error = "the other device hung up";
            return std::nullopt;
        }
        if (event->kind != NetEvent::Kind::Received) continue;
        // No frames are played yet: only frame 0 is in the window.
        game::online::ReadResult read = game::online::ReadPacket(event->data, {0, 0});
        if (read.packet) return read.packet;
    }
    error = "no answer from the other device";
    return std::nullopt;
}

bool WaitConnected(engine::net::NetLink& link, int timeoutMs) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < until) {
        std::optional<NetEvent> event = link.Poll(20);
        if (event && event->kind == NetEvent::Kind::Connected) return true;
        if (event && event->kind == NetEvent::Kind::Disconnected) return false;
    }
    return false;
}

void Refuse(engine::net::NetLink& link) { link.Disconnect(500); }

}  // namespace

std::string HelloMismatch(const game::online::Hello& mine, const game::online::Hello& theirs) {
    if (mine.version == theirs.version && mine.content == theirs.content && mine.protocol == theirs.protocol) return {};
    return "refused: the other device runs " + Describe(theirs) + ", this one " + Describe(mine) +
           "; both need the same build";
}

OnlineStart Handshake(const OnlineOptions& online, const game::online::Hello& mine, uint64_t seed, std::string& error,
                      HandshakeTimeouts timeouts) {
    const bool host = online.role == OnlineOptions::Role::Host;
    OnlineStart start;
    start.link =
        host ? engine::net::HostLink(online.port, error) : engine::net::JoinLink(online.host, online.port, error);
    if (!start.link) return {};
    engine::net::NetLink& link = *start.link;
    if (host) std::fprintf(stderr, "online: hosting on port %u, waiting for the other device\n", online.port);
    if (!WaitConnected(link, host ? timeouts.waitForJoinerMs : timeouts.replyMs)) {
        error = host ? "nobody joined" : "cannot reach " + online.host + ":" + std::to_string(online.port);
        return {};
    }
    // Both send first and judge after, so both can tell their player why they were refused.
    link.Send(game::online::WritePacket(mine), engine::net::Channel::Reliable);
    link.Flush();
    std::optional<Packet> packet = NextPacket(link, timeouts.replyMs, error);
    if (!packet) return {};
    const auto* theirs = std::get_if<game::online::Hello>(&*packet);
    if (!theirs) {
        error = "the other device does not speak this game's protocol";
        Refuse(link);
        return {};
    }
    std::string refusal = HelloMismatch(mine, *theirs);
    if (refusal.empty()) refusal = game::online::LoadoutRefusal(theirs->loadout);
    if (!refusal.empty()) {
        error = refusal;
        Refuse(link);
        return {};
    }
    start.blue = host ? mine.loadout : theirs->loadout;
    start.red = host ? theirs->loadout : mine.loadout;
    if (host) {
        start.seed = seed;
        link.Send(game::online::WritePacket(game::online::Start{seed}), engine::net::Channel::Reliable);
        link.Flush();
        return start;
    }
    packet = NextPacket(link, timeouts.replyMs, error);
    const auto* agreed = packet ? std::get_if<game::online::Start>(&*packet) : nullptr;
    if (!agreed) {
        if (packet) error = "the host did not start the match";
        return {};
    }
    start.seed = agreed->seed;
    return start;
}

}  // namespace app
