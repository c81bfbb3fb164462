// Whether the device looks connected. Answers from the local interface list only: no traffic
// is sent, so asking is cheap and private.
#pragma once

struct sockaddr;

namespace engine {

class NetworkReachability {
public:
    virtual ~NetworkReachability() = default;
    virtual bool IsReachable() const = 0;
};

// Reachable when some interface that is up, running and not loopback has a routable IPv4 or
// IPv6 address (link-local addresses alone do not count: they are what a cable with no network
// behind it gets).
class SystemNetworkReachability final : public NetworkReachability {
public:
    bool IsReachable() const override;
};

// Whether one getifaddrs() entry counts as a connection (`flags` are the IFF_* flags).
bool IsUsableInterface(unsigned flags, const sockaddr* address);

class FixedNetworkReachability final : public NetworkReachability {
public:
    explicit FixedNetworkReachability(bool reachable = true) : reachable_(reachable) {}
    bool IsReachable() const override { return reachable_; }
    void SetReachable(bool reachable) { reachable_ = reachable; }

private:
    bool reachable_;
};

}  // namespace engine
