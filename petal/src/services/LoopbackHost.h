#pragma once

#include <string>

namespace petal {

// Whether reaching `host` (lower case, IPv6 addresses without brackets) stays on this machine
// without asking any name server: an IPv4 address in 127.0.0.0/8, ::1, or "localhost", which the
// transport answers itself.
bool isLoopbackHost(const std::string& host);

// The error of a transfer the loopback-only rule refused.
std::string loopbackRefusal(const std::string& host);

}  // namespace petal
