#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace petal {

// One GET as a transport sends it: the URL, the header lines as given ("Name: value"), the
// bounds, and whether to go straight to the host (no proxy, whatever the environment says).
struct HttpExchange {
    std::string url;
    std::vector<std::string> headers;
    long connectTimeoutMs = 0;
    long totalTimeoutMs = 0;
    std::size_t maxBodyBytes = 0;
    std::string caFile;     // empty: the system's authorities
    std::string userAgent;  // empty: the transport's own
    bool noProxy = false;
};

// What came of one exchange. Without `answered` the transport's own error says why; with it, the
// status, the header lines of the last answer (an interim answer's are dropped), the body unless
// it outgrew the bound, and where a redirect points (absolute, empty when the answer names none).
struct HttpExchangeResult {
    bool answered = false;
    long status = 0;
    std::vector<std::string> headers;
    std::vector<char> body;
    bool bodyTooLarge = false;
    std::string location;
    std::string error;
};

// A URL as the transport reads it: lower or mixed case as written, IPv6 hosts in brackets, the
// port filled in from the scheme when the URL names none.
struct UrlParts {
    std::string scheme;
    std::string host;
    std::string port;
};

// The platform's HTTP: sends single GETs and follows no redirect. HttpClient's rules (limits,
// redirects, loopback only, which header lines travel where) are applied above it, so every
// platform's transport obeys the same ones. Thread-safe: `start` and `parseUrl` may be called
// from any thread, including from inside a completion, until the transport is destroyed.
class HttpTransport {
public:
    using Completion = std::function<void(HttpExchangeResult result)>;

    virtual ~HttpTransport() = default;
    // Starts `exchange` without blocking; `done` runs once, on the transport's own thread, unless
    // the transport is stopped first.
    virtual void start(HttpExchange exchange, Completion done) = 0;
    // Aborts what is in flight and returns once no completion runs any more (one running meanwhile
    // may still call start, which from then on drops what it is given). Destruction stops too.
    virtual void stop() = 0;
    // Reads `url` as `start` would fetch it, so that the rules judge the address that is reached;
    // false when it cannot be parsed.
    virtual bool parseUrl(const std::string& url, UrlParts& parts) const = 0;
};

}  // namespace petal
