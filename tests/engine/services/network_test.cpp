/*
 * Runs a table of interface flags and addresses through the check that decides whether a network
 * interface can carry traffic. A helper turns each address text into a socket address, and the
 * last check passes no address at all.
 */
#include "engine/services/network.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace engine {
namespace {

// The text is tried as IPv4, then as IPv6; what parses as neither, such as "link-layer", becomes
// an entry of a non-IP family. sockaddr_storage is large and aligned enough for both views.
sockaddr_storage Address(const char* text) {
    sockaddr_storage storage{};
    auto* v4 = reinterpret_cast<sockaddr_in*>(&storage);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
    if (inet_pton(AF_INET, text, &v4->sin_addr) == 1) v4->sin_family = AF_INET;
    else if (inet_pton(AF_INET6, text, &v6->sin6_addr) == 1) v6->sin6_family = AF_INET6;
    else storage.ss_family = AF_PACKET;  // a link-layer entry, as getifaddrs lists them
    return storage;
}

TEST(NetworkTest, OnlyUpRunningNonLoopbackRoutableAddressesCount) {
    // Both bits are needed: the two rows with just one of them reuse a good address and expect
    // false.
    const unsigned live = IFF_UP | IFF_RUNNING;
    struct Case {
        unsigned flags;
        const char* address;
        bool usable;
    };
    const Case cases[] = {
        {live, "192.168.1.20", true},
        {live, "2001:db8::1", true},
        {live | IFF_LOOPBACK, "127.0.0.1", false},
        {live | IFF_LOOPBACK, "::1", false},
        {IFF_UP, "192.168.1.20", false},  // cable unplugged
        {IFF_RUNNING, "192.168.1.20", false},
        {live, "169.254.3.4", false},  // no DHCP answer
        {live, "fe80::1", false},
        {live, "0.0.0.0", false},
        {live, "link-layer", false},
    };
    for (const Case& c : cases) {
        sockaddr_storage storage = Address(c.address);
        EXPECT_EQ(IsUsableInterface(c.flags, reinterpret_cast<const sockaddr*>(&storage)), c.usable) << c.address;
    }
    EXPECT_FALSE(IsUsableInterface(live, nullptr));
}

}  // namespace
}  // namespace engine
