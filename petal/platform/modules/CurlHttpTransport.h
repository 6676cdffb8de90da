#pragma once

#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "petal/HttpTransport.h"

namespace petal {

// The HTTP transport over libcurl: one thread runs every exchange concurrently on one multi
// handle, http and https only. Destruction aborts what is in flight and joins the thread.
class CurlHttpTransport : public HttpTransport {
public:
    CurlHttpTransport();
    ~CurlHttpTransport() override;
    CurlHttpTransport(const CurlHttpTransport&) = delete;
    CurlHttpTransport& operator=(const CurlHttpTransport&) = delete;

    void start(HttpExchange exchange, Completion done) override;
    void stop() override;
    bool parseUrl(const std::string& url, UrlParts& parts) const override;

    struct Transfer;

private:
    void run();
    void begin(HttpExchange exchange, Completion done);
    void complete(Transfer* transfer, int code);

    void* multi_ = nullptr;
    std::mutex mutex_;
    std::deque<std::pair<HttpExchange, Completion>> submitted_;
    bool stopping_ = false;
    std::vector<Transfer*> running_;
    std::thread thread_;
};

}  // namespace petal
