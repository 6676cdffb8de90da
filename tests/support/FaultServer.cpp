/*
 * Serves normal and deliberately faulty HTTP answers to a test over loopback. The constructor
 * binds a port and starts a thread that accepts connections; each accepted connection gets its own
 * handler thread, which reads one request head, records it, picks an answer by path and closes.
 * Handlers, the accepting thread and the test's calls share their state under mutex_, and changed_
 * is signalled when a request is recorded, when held answers are released and when the server
 * stops. Destruction shuts open connections down, then joins the accepting thread before the
 * handlers.
 */
#include "FaultServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// send may take only part of the data, so the loop goes on with the rest. MSG_NOSIGNAL turns a
// write to a closed peer into an error return; a SIGPIPE would end the whole test process.
bool sendAll(int connection, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        ssize_t n = ::send(connection, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// `extra` is a run of complete header lines, each ending in \r\n, because the Connection line
// follows it directly. Answers announce a close since serve() handles one request per connection.
std::string head(int status, const std::string& reason, const std::string& extra) {
    return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\n" + extra +
           "Connection: close\r\n\r\n";
}

std::string answer(int status, const std::string& reason, const std::string& body) {
    return head(status, reason,
                "Content-Type: text/html\r\nContent-Length: " + std::to_string(body.size()) +
                    "\r\n") +
           body;
}

// The path must already be known to start with `prefix`. Parsing stops at the first non-digit, so
// "/body/12?x" gives 12, and a path with no digits there gives 0.
std::size_t numberAfter(const std::string& path, const std::string& prefix) {
    return static_cast<std::size_t>(std::strtoull(path.c_str() + prefix.size(), nullptr, 10));
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

// Byte i is 'a' + i % 26, so byte 27 is 'b'. Being public and static, it also lets a test build
// the body it expects.
std::string FaultServer::bodyBytes(std::size_t count) {
    std::string body(count, 'a');
    for (std::size_t i = 0; i < count; ++i)
        body[i] = static_cast<char>('a' + i % 26);
    return body;
}

FaultServer::FaultServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 64) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::pipe2(wake_, O_CLOEXEC) != 0)
        std::abort();
    // The address was bound with port 0, which makes the kernel choose a free one; getsockname
    // then wrote that choice back in network byte order.
    port_ = ntohs(address.sin_port);
    // Started last, because the loop uses listener_ and wake_ straight away.
    acceptor_ = std::thread([this] { acceptLoop(); });
}

FaultServer::~FaultServer() {
    {
        // Setting the flag and shutting down under one lock leaves no gap: a connection is either
        // registered already and shut down here, or acceptLoop() sees stopping_ and closes it. The
        // shutdown makes a blocked recv or send return, so the handlers can be joined.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        for (int connection : connections_)
            ::shutdown(connection, SHUT_RDWR);
    }
    changed_.notify_all();
    // acceptLoop() polls without a timeout, and this byte in the pipe is what wakes it.
    char byte = 0;
    (void)!::write(wake_[1], &byte, 1);
    // The accepting thread is the one that adds to handlers_, so the vector can be walked without
    // the lock only once that thread has ended.
    acceptor_.join();
    for (std::thread& handler : handlers_)
        handler.join();
    ::close(listener_);
    ::close(wake_[0]);
    ::close(wake_[1]);
}

std::string FaultServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> FaultServer::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

bool FaultServer::waitForRequests(std::size_t count, std::chrono::milliseconds bound) const {
    std::unique_lock<std::mutex> lock(mutex_);
    // The count runs from the server's start, so requests that arrived before the call satisfy it
    // at once.
    return changed_.wait_for(lock, bound, [&] { return requests_.size() >= count; });
}

void FaultServer::releaseHeld() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Never reset, so later /hang requests are answered without waiting.
        released_ = true;
    }
    changed_.notify_all();
}

void FaultServer::setAnswer(const std::string& path, int status, const std::string& body,
                            const std::string& contentType) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Replaces an earlier answer for the same path. serve() looks here first, so this can also
    // override a built-in path such as /status/500.
    answers_[path] = Answer{status, body, contentType};
}

std::size_t FaultServer::mostConnectionsAtOnce() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return mostConnections_;
}

void FaultServer::acceptLoop() {
    for (;;) {
        pollfd watched[2] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(watched, 2, -1) < 0 || (watched[1].revents & POLLIN))
            return;
        int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) {
            ::close(connection);
            return;
        }
        connections_.insert(connection);
        // Measured just after the insertion, the only moment at which a new peak can appear.
        mostConnections_ = std::max(mostConnections_, connections_.size());
        handlers_.emplace_back([this, connection] { serve(connection); });
    }
}

// Reads until the blank line that ends a head, or until 64 KiB have gathered, which also returns
// true. Bytes received after the blank line stay in `head`. False means the peer closed or the
// read failed first.
bool FaultServer::readHead(int connection, std::string& head) {
    char chunk[4096];
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
        ssize_t n = ::recv(connection, chunk, sizeof chunk, 0);
        if (n <= 0)
            return false;
        head.append(chunk, static_cast<std::size_t>(n));
    }
    return true;
}

bool FaultServer::holdUntilReleased() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return released_ || stopping_; });
    // Stopping wins over a release, so a held request gets no answer during destruction.
    return !stopping_;
}

void FaultServer::serve(int connection) {
    std::string request;
    if (readHead(connection, request)) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back(request);
        }
        changed_.notify_all();
        // For "GET /body/5 HTTP/1.1" the first space is at 3, so the path starts at 4 and runs to
        // the space at 11: "/body/5".
        std::size_t start = request.find(' ') + 1;
        std::string path = request.substr(start, request.find(' ', start) - start);
        std::optional<Answer> given;
        {
            // The answer is copied out so that the lock isn't held while sending to a slow client.
            std::lock_guard<std::mutex> lock(mutex_);
            auto found = answers_.find(path);
            if (found != answers_.end())
                given = found->second;
        }

        if (given) {
            sendAll(connection,
                    head(given->status, "Given",
                         "Content-Type: " + given->contentType +
                             "\r\nContent-Length: " + std::to_string(given->body.size()) + "\r\n") +
                        given->body);
        } else if (startsWith(path, "/status/")) {
            int status = static_cast<int>(numberAfter(path, "/status/"));
            sendAll(connection,
                    answer(status, "Fault", "<html>status " + std::to_string(status) + "</html>"));
        } else if (startsWith(path, "/body/")) {
            sendAll(connection, answer(200, "OK", bodyBytes(numberAfter(path, "/body/"))));
        } else if (startsWith(path, "/chunked/")) {
            std::string body = bodyBytes(numberAfter(path, "/chunked/"));
            bool ok = sendAll(connection, head(200, "OK", "Transfer-Encoding: chunked\r\n"));
            // 5000 bytes go out as pieces of 4096 and 904, with the hexadecimal size lines "1000"
            // and "388". The zero-size chunk after the loop ends the body.
            for (std::size_t at = 0; ok && at < body.size(); at += 4096) {
                std::string piece = body.substr(at, 4096);
                char size[32];
                std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
                ok = sendAll(connection, size + piece + "\r\n");
            }
            sendAll(connection, "0\r\n\r\n");
        } else if (startsWith(path, "/truncate/")) {
            // /truncate/7 announces 7 bytes and sends 3; the close at the end of serve() cuts the
            // rest off.
            std::size_t length = numberAfter(path, "/truncate/");
            sendAll(connection,
                    head(200, "OK", "Content-Length: " + std::to_string(length) + "\r\n") +
                        bodyBytes(length / 2));
        } else if (path == "/reset") {
            // Lingering for zero seconds makes the close below send a reset in place of the normal
            // end of the connection.
            linger abort = {1, 0};
            ::setsockopt(connection, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        } else if (path == "/close") {
        } else if (startsWith(path, "/hang")) {
            if (holdUntilReleased())
                sendAll(connection, answer(200, "OK", "released"));
        } else if (startsWith(path, "/redirect?")) {
            // 10 is the length of "/redirect?"; what follows becomes the Location unchanged.
            sendAll(connection, head(302, "Found",
                                     "Location: " + path.substr(10) + "\r\nContent-Length: 0\r\n"));
        } else if (path == "/bare-cr") {
            // The CR after "one" has no LF, so a client that takes a bare CR for a line end would
            // see X-Injected as a header of its own.
            sendAll(connection, head(200, "OK",
                                     "X-Split: one\rX-Injected: two\r\nX-Plain: three\r\n"
                                     "Content-Length: 0\r\n"));
        } else if (path == "/echo") {
            sendAll(connection, answer(200, "OK", request));
        } else {
            sendAll(connection, answer(404, "Not Found", "<html>no such fault</html>"));
        }
    }
    // Erasing and closing under one lock keeps the destructor from shutting down a descriptor
    // number that has been closed and reused.
    std::lock_guard<std::mutex> lock(mutex_);
    connections_.erase(connection);
    ::close(connection);
}
