#pragma once

#include <string>

// A loopback port whose listen queue is full: connecting to it never completes, so a client
// can only give up by its connection timeout.
class StalledPort {
public:
    StalledPort();
    ~StalledPort();
    StalledPort(const StalledPort&) = delete;
    StalledPort& operator=(const StalledPort&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path) const;

private:
    int listener_ = -1;
    int filler_ = -1;
    int port_ = 0;
};
