#pragma once

#include <string>

#include "petal/HttpTransport.h"

namespace petal {

// What the platform gives when its HTTP module cannot be loaded: every exchange fails at once,
// with `why`, and no URL parses.
class UnavailableHttpTransport : public HttpTransport {
public:
    explicit UnavailableHttpTransport(std::string why) : why_(std::move(why)) {}

    void start(HttpExchange exchange, Completion done) override;
    void stop() override {}
    bool parseUrl(const std::string& url, UrlParts& parts) const override { return false; }

private:
    std::string why_;
};

}  // namespace petal
