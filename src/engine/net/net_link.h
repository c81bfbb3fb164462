// One connection to one peer over UDP, with a reliable ordered channel and an unreliable one.
// The game speaks only this interface; the library behind it stays inside the engine.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine::net {

enum class Channel { Reliable, Unreliable };

struct NetEvent {
    enum class Kind { Connected, Received, Disconnected };
    Kind kind = Kind::Received;
    std::vector<uint8_t> data;  // Received only; never longer than kMaxPacketBytes
};

// Anything longer is refused by the transport before it is copied.
inline constexpr size_t kMaxPacketBytes = 1024;
// The transport gives a silent peer up only after this long, so the game decides first how
// long it waits for one that may come back.
inline constexpr unsigned kPeerTimeoutMs = 20000;

class NetLink {
public:
    virtual ~NetLink() = default;
    // The next event, waiting up to `timeoutMs` for one (0: only what has arrived).
    virtual std::optional<NetEvent> Poll(int timeoutMs) = 0;
    // False when there is no peer or the packet is too long.
    virtual bool Send(std::span<const uint8_t> bytes, Channel channel) = 0;
    virtual bool Connected() const = 0;
    // The transport's smoothed round-trip time to the peer.
    virtual int RoundTripMs() const = 0;
    // Hands what is queued to the network now rather than at the next Poll.
    virtual void Flush() = 0;
    // Delivers what is queued, tells the peer goodbye and waits at most `timeoutMs` for it to agree.
    virtual void Disconnect(int timeoutMs) = 0;
};

// Waits for one peer on `port` (every local address); a second peer is turned away.
std::unique_ptr<NetLink> HostLink(uint16_t port, std::string& error);
// Starts connecting to `host`:`port`; Poll reports Connected or Disconnected.
std::unique_ptr<NetLink> JoinLink(const std::string& host, uint16_t port, std::string& error);

struct JoinResult {
    std::unique_ptr<NetLink> link;  // null with `error` set when connecting could not start
    std::string error;
};
// JoinLink on a worker thread: looking a name up can take seconds, which a frame cannot wait.
std::future<JoinResult> JoinLinkAsync(std::string host, uint16_t port);

// This machine's IPv4 addresses another device could reach (up, not loopback, not
// link-local), as dotted text, each once.
std::vector<std::string> LocalIpv4Addresses();

}  // namespace engine::net
