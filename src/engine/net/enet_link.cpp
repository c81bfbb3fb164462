/*
 * Implements NetLink on ENet for a single opponent. HostLink and JoinLink take a use of the
 * library, open a host with one peer slot and pass both on to an EnetLink, whose destructor gives
 * them back; a failure on the way undoes the steps already taken. A joining link has its peer from
 * the start, a hosting one gets it in Poll, and both count as connected only after the connect
 * event. Send only queues: the bytes leave when Poll, Flush or Disconnect works the host.
 */
#include <enet/enet.h>

#include <mutex>

#include "engine/net/net_link.h"

namespace engine::net {
namespace {

constexpr size_t kChannels = 2;

// ENet wants one global initialisation per process, balanced by deinitialisation.
class EnetLibrary {
public:
    // The count rises only on success, so a caller that gets false must not call Release.
    static bool Acquire() {
        std::lock_guard lock(mutex_);
        if (users_ == 0 && enet_initialize() != 0) return false;
        ++users_;
        return true;
    }
    static void Release() {
        std::lock_guard lock(mutex_);
        if (--users_ == 0) enet_deinitialize();
    }

private:
    // Guards users_, since JoinLinkAsync runs JoinLink on another thread.
    static inline std::mutex mutex_;
    static inline int users_ = 0;
};

class EnetLink final : public NetLink {
public:
    EnetLink(ENetHost* host, ENetPeer* peer) : host_(host), peer_(peer) {
        // Bounds what a hostile peer can make us hold in memory.
        host_->maximumPacketSize = kMaxPacketBytes;
        host_->maximumWaitingData = 64 * kMaxPacketBytes;
    }
    ~EnetLink() override {
        // The peer lives inside the host's memory, so it is reset before the host goes, and the
        // library is released last.
        if (peer_) enet_peer_reset(peer_);
        enet_host_destroy(host_);
        EnetLibrary::Release();
    }

    std::optional<NetEvent> Poll(int timeoutMs) override {
        ENetEvent event;
        while (enet_host_service(host_, &event, static_cast<enet_uint32>(timeoutMs > 0 ? timeoutMs : 0)) > 0) {
            switch (event.type) {
                case ENET_EVENT_TYPE_CONNECT:
                    if (peer_ && peer_ != event.peer) {
                        enet_peer_reset(event.peer);  // one opponent only
                        break;
                    }
                    peer_ = event.peer;
                    // 0 picks ENet's default retry limit; the equal minimum and maximum set the
                    // give-up time to 20 seconds.
                    enet_peer_timeout(peer_, 0, kPeerTimeoutMs, kPeerTimeoutMs);
                    connected_ = true;
                    return NetEvent{NetEvent::Kind::Connected, {}};
                case ENET_EVENT_TYPE_RECEIVE: {
                    NetEvent received{NetEvent::Kind::Received, {}};
                    const bool ours = event.peer == peer_ && event.packet->dataLength <= kMaxPacketBytes;
                    if (ours) received.data.assign(event.packet->data, event.packet->data + event.packet->dataLength);
                    // ENet hands a received packet to the caller, so it is destroyed whether or
                    // not its bytes were copied.
                    enet_packet_destroy(event.packet);
                    if (ours) return received;
                    break;
                }
                case ENET_EVENT_TYPE_DISCONNECT:
                    if (event.peer != peer_) break;
                    // With peer_ cleared a hosting link can take a new opponent. A join that fails
                    // also ends up here, without a Connected before it.
                    peer_ = nullptr;
                    connected_ = false;
                    return NetEvent{NetEvent::Kind::Disconnected, {}};
                case ENET_EVENT_TYPE_NONE: break;
            }
            // Only the first call waits; after an ignored event the loop just drains what has
            // arrived, so ignored packets cannot stretch the wait.
            timeoutMs = 0;
        }
        return std::nullopt;
    }

    bool Send(std::span<const uint8_t> bytes, Channel channel) override {
        if (!connected_ || bytes.size() > kMaxPacketBytes) return false;
        const bool reliable = channel == Channel::Reliable;
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
        if (!packet) return false;
        // ENet owns the packet only once the send succeeds; after a failure it must be destroyed
        // here.
        if (enet_peer_send(peer_, reliable ? 0 : 1, packet) != 0) {
            enet_packet_destroy(packet);
            return false;
        }
        return true;
    }

    bool Connected() const override { return connected_; }
    int RoundTripMs() const override { return peer_ ? static_cast<int>(peer_->roundTripTime) : 0; }
    void Flush() override { enet_host_flush(host_); }

    void Disconnect(int timeoutMs) override {
        if (!peer_) return;
        if (connected_) enet_peer_disconnect_later(peer_, 0);
        ENetEvent event;
        const enet_uint32 until = enet_time_get() + static_cast<enet_uint32>(timeoutMs);
        // If the time runs out first, peer_ stays set and the destructor resets it.
        while (peer_ && enet_time_get() < until && enet_host_service(host_, &event, 10) >= 0) {
            if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
            if (event.type == ENET_EVENT_TYPE_DISCONNECT && event.peer == peer_) peer_ = nullptr;
        }
        connected_ = false;
    }

private:
    ENetHost* host_;
    ENetPeer* peer_;
    bool connected_ = false;
};

}  // namespace

std::unique_ptr<NetLink> HostLink(uint16_t port, std::string& error) {
    if (!EnetLibrary::Acquire()) {
        error = "the network library failed to start";
        return nullptr;
    }
    ENetAddress address{};
    address.host = ENET_HOST_ANY;
    address.port = port;
    ENetHost* host = enet_host_create(&address, 1, kChannels, 0, 0);
    if (!host) {
        EnetLibrary::Release();
        error = "cannot listen on port " + std::to_string(port) + " (in use?)";
        return nullptr;
    }
    return std::make_unique<EnetLink>(host, nullptr);
}

std::unique_ptr<NetLink> JoinLink(const std::string& hostName, uint16_t port, std::string& error) {
    if (!EnetLibrary::Acquire()) {
        error = "the network library failed to start";
        return nullptr;
    }
    ENetAddress address{};
    if (enet_address_set_host(&address, hostName.c_str()) != 0) {
        EnetLibrary::Release();
        error = "unknown host " + hostName;
        return nullptr;
    }
    address.port = port;
    ENetHost* host = enet_host_create(nullptr, 1, kChannels, 0, 0);
    if (!host) {
        EnetLibrary::Release();
        error = "cannot open a network socket";
        return nullptr;
    }
    ENetPeer* peer = enet_host_connect(host, &address, kChannels, 0);
    if (!peer) {
        enet_host_destroy(host);
        EnetLibrary::Release();
        error = "cannot start connecting to " + hostName;
        return nullptr;
    }
    return std::make_unique<EnetLink>(host, peer);
}

std::future<JoinResult> JoinLinkAsync(std::string hostName, uint16_t port) {
    // The closure owns the name, so the caller's string may go. The future's destructor waits for
    // the thread, so dropping it early blocks until JoinLink returns.
    return std::async(std::launch::async, [hostName = std::move(hostName), port] {
        JoinResult result;
        result.link = JoinLink(hostName, port, result.error);
        return result;
    });
}

}  // namespace engine::net
