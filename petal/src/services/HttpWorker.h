#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "petal/HttpClient.h"

namespace petal {

// What the worker needs to fetch one URL: plain data, no engine objects.
struct HttpTask {
    unsigned long id = 0;
    std::string url;
    std::vector<std::string> headers;
    long connectTimeoutMs = 0;
    long totalTimeoutMs = 0;
    std::size_t maxBodyBytes = 0;
    std::string caFile;     // empty: the system's authorities
    std::string userAgent;  // empty: curl's own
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

// The transfer thread: runs every submitted task concurrently on one curl multi handle and
// queues the results for the rendering thread to take. Destruction aborts what is in flight
// and joins the thread.
class HttpClient::Worker {
public:
    Worker();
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

    struct Transfer;

private:
    void run();
    void start(HttpTask task);
    bool followRedirect(Transfer* transfer, int code);
    void finish(Transfer* transfer, int code);

    void* multi_ = nullptr;
    mutable std::mutex mutex_;
    mutable std::condition_variable resultQueued_;
    std::deque<HttpTask> submitted_;
    std::vector<HttpResult> results_;
    bool stopping_ = false;
    std::vector<Transfer*> running_;
    std::thread thread_;
};

}  // namespace petal
