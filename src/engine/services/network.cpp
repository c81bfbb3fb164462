/*
 * Asks the system for its interface addresses and stops at the first one that passes the filter,
 * so one good address is enough. The filter sees only flags and address bits, so it can be run on
 * hand-made entries.
 */
#include "engine/services/network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace engine {

bool IsUsableInterface(unsigned flags, const sockaddr* address) {
    // getifaddrs() gives a null address for an interface that has none.
    if (!address) return false;
    if (!(flags & IFF_UP) || !(flags & IFF_RUNNING) || (flags & IFF_LOOPBACK)) return false;
    if (address->sa_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
        const uint32_t ip = ntohl(v4->sin_addr.s_addr);
        return ip != 0 && (ip >> 16) != 0xA9FE;  // 169.254/16 is link-local
    }
    if (address->sa_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
        const unsigned char* b = v6->sin6_addr.s6_addr;
        return !(b[0] == 0xfe && (b[1] & 0xc0) == 0x80);  // fe80::/10 is link-local
    }
    return false;
}

bool SystemNetworkReachability::IsReachable() const {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return false;
    bool reachable = false;
    for (const ifaddrs* entry = list; entry && !reachable; entry = entry->ifa_next) {
        reachable = IsUsableInterface(entry->ifa_flags, entry->ifa_addr);
    }
    ::freeifaddrs(list);
    return reachable;
}

}  // namespace engine
