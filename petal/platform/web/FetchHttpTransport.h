#pragma once

#include <map>
#include <memory>

#include "petal/HttpTransport.h"

namespace petal {

// The web platform's HTTP: each exchange is one request of the browser's fetch (emscripten_fetch),
// completed on the page's one thread from the browser's event loop. The browser follows
// redirects itself (its same-origin and CORS rules decide what one may reach), so a result is the
// last answer and names no location; it sends no header line it forbids a page to set (the user
// agent among them). URLs are read by the browser's own parser.
class FetchHttpTransport : public HttpTransport {
public:
    FetchHttpTransport();
    ~FetchHttpTransport() override;

    void start(HttpExchange exchange, Completion done) override;
    void stop() override;
    bool parseUrl(const std::string& url, UrlParts& parts) const override;

    struct Transfer;

private:
    std::map<Transfer*, std::unique_ptr<Transfer>> running_;
    bool stopped_ = false;
};

}  // namespace petal
