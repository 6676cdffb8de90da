#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

// A misbehaving HTTP/1.1 server on 127.0.0.1 (a free port), run by threads of the test process.
// The path of each request picks its fault:
//   /status/<code>    that status with a small HTML body
//   /body/<n>         200 with n bytes and a Content-Length
//   /chunked/<n>      200 with n bytes sent chunked (no length known in advance)
//   /truncate/<n>     Content-Length n, then half the bytes and a close
//   /reset            reads the request, then resets the connection
//   /close            reads the request, then closes without a word
//   /hang...          answers nothing until releaseHeld() (200 "released") or the server stops
//   /redirect?<to>    302 to <to> (a path or a full URL)
//   /echo             200 whose body is the request head exactly as received
//   /bare-cr          200 with a header line holding a bare CR, then a plain one
//   a path given to setAnswer()   the status and body given there
//   anything else     404
// Body bytes of /body, /chunked and /truncate cycle through 'a' to 'z'.
class FaultServer {
public:
    FaultServer();
    ~FaultServer();
    FaultServer(const FaultServer&) = delete;
    FaultServer& operator=(const FaultServer&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path) const;

    // Request heads received so far, in arrival order.
    std::vector<std::string> requests() const;
    // Waits until `count` requests have arrived; false if the bound passes first.
    bool waitForRequests(std::size_t count,
                         std::chrono::milliseconds bound = std::chrono::seconds(10)) const;
    void releaseHeld();
    // From now on `path` (exactly, query included) is answered with `status` and `body`.
    void setAnswer(const std::string& path, int status, const std::string& body,
                   const std::string& contentType = "application/json");
    // The most connections that were open at once so far.
    std::size_t mostConnectionsAtOnce() const;

    static std::string bodyBytes(std::size_t count);

private:
    void acceptLoop();
    void serve(int connection);
    bool readHead(int connection, std::string& head);
    bool holdUntilReleased();

    int listener_ = -1;
    int port_ = 0;
    int wake_[2] = {-1, -1};
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool stopping_ = false;
    bool released_ = false;
    std::vector<std::string> requests_;
    std::set<int> connections_;
    std::size_t mostConnections_ = 0;
    struct Answer {
        int status;
        std::string body;
        std::string contentType;
    };
    std::map<std::string, Answer> answers_;
    std::vector<std::thread> handlers_;
    std::thread acceptor_;
};
