#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "petal/HttpClient.h"
#include "petal/HttpTransport.h"

namespace petal {

// What the worker needs to fetch one URL: plain data, no engine objects. The first exchange as
// the transport sends it (its total timeout bounds the whole chain of redirects); loopback-only
// also sends it past any proxy.
struct HttpTask {
    unsigned long id = 0;
    HttpExchange first;
    bool loopbackOnly = false;
};

struct HttpResult {
    unsigned long id = 0;
    bool succeeded = false;
    long status = 0;
    std::vector<char> body;
    std::vector<std::string> headers;
    std::string error;
    std::string refusedHost;  // a host the loopback-only rule kept the transfer from
};

// HttpClient's rules over the platform's transport: every submitted task is one exchange, or a
// chain of them when the answers are redirects worth following, and its result is queued for the
// rendering thread to take. Destruction aborts what is in flight (the transport's thread stops
// first).
class HttpClient::Worker {
public:
    // Over the platform's transport, or the one given.
    Worker();
    explicit Worker(std::unique_ptr<HttpTransport> transport);
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void submit(HttpTask task);
    // Queues a result directly (for requests refused before any transfer).
    void post(HttpResult result);
    std::vector<HttpResult> takeResults();
    std::size_t completedCount() const;
    // Blocks until at least `count` results are queued or `bound` passes; true in the first case.
    bool waitForResults(std::size_t count, std::chrono::milliseconds bound) const;
    // The host a URL names as the transport reads it: lower case, IPv6 addresses without
    // brackets; "" when the URL cannot be parsed.
    std::string hostOf(const std::string& url) const;

    struct Chain;

private:
    void startExchange(const std::shared_ptr<Chain>& chain);
    void exchangeDone(const std::shared_ptr<Chain>& chain, HttpExchangeResult outcome);
    bool followRedirect(Chain& chain, const HttpExchangeResult& outcome);
    void finish(Chain& chain, HttpExchangeResult& outcome);
    // "scheme://host:port" of a URL, lower case, the port filled in from the scheme; "" when the
    // URL cannot be parsed.
    std::string originOf(const std::string& url) const;

    mutable std::mutex mutex_;
    mutable std::condition_variable resultQueued_;
    std::vector<HttpResult> results_;
    std::unique_ptr<HttpTransport> transport_;
};

}  // namespace petal
