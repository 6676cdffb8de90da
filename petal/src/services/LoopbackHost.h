#pragma once

#include <string>

namespace petal {

// The host a URL names, lower case, IPv6 addresses without brackets; "" when the URL cannot be
// parsed.
std::string hostOfUrl(const std::string& url);

// Whether reaching `host` (as hostOfUrl gives it) stays on this machine without asking any name
// server: an IPv4 address in 127.0.0.0/8, ::1, or "localhost", which curl answers itself.
bool isLoopbackHost(const std::string& host);

// The error of a transfer the loopback-only rule refused.
std::string loopbackRefusal(const std::string& host);

}  // namespace petal
