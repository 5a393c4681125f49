/*
 * Decides whether a request is worth sending. A catalogue URL with a loopback host always counts
 * as online; otherwise any non-loopback interface that is up and running with an IPv4 or IPv6
 * address does.
 */
#include "catalogue/online.h"
#include "catalogue/ascii_text.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "catalogue/url.h"

namespace {

bool IsLoopbackHost(std::string host) {
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    host = AsciiLowered(host);
    if (host == "localhost") return true;
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    return inet_pton(AF_INET6, host.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

struct IfaddrsDeleter {
    void operator()(ifaddrs* list) const { freeifaddrs(list); }
};

bool HasConnectedInterface() {
    ifaddrs* raw = nullptr;
    if (getifaddrs(&raw) != 0) return false;
    // The interface list is freed on every return, including the early true inside the loop.
    const std::unique_ptr<ifaddrs, IfaddrsDeleter> list(raw);
    for (const ifaddrs* i = list.get(); i != nullptr; i = i->ifa_next) {
        if (i->ifa_addr == nullptr) continue;
        const int family = i->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6) continue;
        const unsigned flags = i->ifa_flags;
        if ((flags & IFF_LOOPBACK) != 0) continue;
        if ((flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0) return true;
    }
    return false;
}

}  // namespace

bool IsOnline(const std::string& catalogueBaseUrl) {
    const auto url = SplitUrl(catalogueBaseUrl);
    // An unparsable URL skips the loopback test and falls through to the interface check.
    if (url && IsLoopbackHost(url->Host)) return true;
    return HasConnectedInterface();
}
