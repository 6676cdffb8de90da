/*
 * Judges a host from its text alone and words the refusal; both functions keep no state.
 */
#include "services/LoopbackHost.h"

#include <arpa/inet.h>

#include <cstring>

namespace petal {

bool isLoopbackHost(const std::string& host) {
    if (host == "localhost")
        return true;
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    return inet_pton(AF_INET6, host.c_str(), &v6) == 1 &&
           std::memcmp(&v6, &in6addr_loopback, sizeof v6) == 0;
}

std::string loopbackRefusal(const std::string& host) {
    return "loopback only: request to \"" + host + "\" refused";
}

}  // namespace petal
