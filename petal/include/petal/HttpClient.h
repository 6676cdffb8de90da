#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "petal/HttpRequest.h"
#include "petal/HttpResponse.h"
#include "petal/RefPtr.h"

namespace petal {

// Sends HTTP requests through the platform's transport (HttpTransport: libcurl on its own thread
// on the desktop) and hands every completion back on the rendering thread: `dispatchResponses()`,
// which the director calls once per frame, runs the callbacks of the transfers finished since the
// previous frame. `send` never blocks. The rules below are applied here, above the transport. Only
// http and https URLs are fetched: a URL that does not begin with either scheme (one without any
// scheme included, which curl would take for http) fails before anything else is looked at; up to 5
// redirects are followed, and one to another origin (scheme, host, port) drops every header line of
// the request for the rest of the chain. A URL or header line holding a line break or a NUL byte is
// refused; a response header line holding one is left out. Timeouts are process-wide and apply to
// requests sent after they are set: the connection timeout bounds connecting, the read timeout the
// whole transfer. A body larger than the bound fails the transfer. `destroyInstance()` shuts down
// cleanly with transfers in flight: it aborts them and runs no callback afterwards (call it
// outside callbacks). Everything but the transfers themselves happens on the rendering thread.
class HttpClient {
public:
    static HttpClient* getInstance();
    static void destroyInstance();

    // Retains `request` until its completion has been delivered.
    void send(HttpRequest* request);
    // Told of every request as it is sent (the desktop host traces them); kept across
    // destroyInstance().
    using SendObserver = std::function<void(const HttpRequest& request)>;
    static void setSendObserver(SendObserver observer);
    // While on, only loopback hosts are reached (127.0.0.0/8, ::1, "localhost"): a request or
    // redirect naming any other host fails with the error `loopback only: request to "HOST"
    // refused` before any name lookup or connection, and that line is logged once per host; no
    // proxy is used. Tests and tooling switch it on so that nothing they run talks to the
    // network. Kept across destroyInstance(); switching it on forgets which hosts were logged.
    static void setLoopbackOnly(bool on);
    static bool isLoopbackOnly();
    void dispatchResponses();

    void setTimeoutForConnect(int seconds);
    void setTimeoutForConnect(std::chrono::milliseconds timeout);
    int getTimeoutForConnect() const;  // seconds, rounded up
    void setTimeoutForRead(int seconds);
    void setTimeoutForRead(std::chrono::milliseconds timeout);
    int getTimeoutForRead() const;
    // The certificate authorities (a PEM file) that https transfers sent from now on trust;
    // empty: the system's.
    void setCaFile(const std::string& path) { caFile_ = path; }
    const std::string& getCaFile() const { return caFile_; }
    // The User-Agent line of requests sent from now on; empty: the transport's own. One holding a
    // line break or a NUL byte is refused (false) and the previous one kept.
    bool setUserAgent(const std::string& userAgent);
    const std::string& getUserAgent() const { return userAgent_; }
    void setMaxResponseSize(std::size_t bytes) { maxBodyBytes_ = bytes; }
    std::size_t getMaxResponseSize() const { return maxBodyBytes_; }

    // Requests sent and not yet delivered, and how many of them are ready for the next
    // dispatch.
    std::size_t getPendingCount() const { return inFlight_.size(); }
    std::size_t getCompletedCount() const;
    // Blocks until every request sent has completed (its callback then runs at the next
    // dispatch) or `bound` passes; true when none is left running. Makes no instance. For hosts
    // that play on a virtual clock, which must not outrun the real transfers.
    static bool waitForTransfers(std::chrono::milliseconds bound);

    class Worker;

private:
    HttpClient();
    ~HttpClient();
    void startWorker();

    std::unique_ptr<Worker> worker_;
    std::map<unsigned long, RefPtr<HttpRequest>> inFlight_;
    unsigned long nextId_ = 1;
    std::chrono::milliseconds connectTimeout_{std::chrono::seconds(30)};
    std::chrono::milliseconds readTimeout_{std::chrono::seconds(60)};
    std::size_t maxBodyBytes_ = 16u << 20;
    std::string caFile_;
    std::string userAgent_;
};

}  // namespace petal
