#pragma once

#include <sys/types.h>
#include <string>

#include "TempDirectory.h"

// Debian's nginx serving a temporary folder on 127.0.0.1 at a free port, started by the test
// and stopped with it. Its configuration, pid file, logs and documents all live in the
// temporary folder. Files written under documentRoot() are served at "/"; `serverConfig` is
// added inside the server block (for locations such as header echoes). Works as root (the
// workers run as nobody) and as an ordinary user.
class NginxServer {
public:
    struct Options {
        std::string serverConfig;  // inside the server block
        std::string httpConfig;    // inside the http block, before the server (maps and such)
        // With both, the server speaks https only, with this PEM certificate and key.
        std::string certificateFile;
        std::string keyFile;
    };

    explicit NginxServer(const std::string& serverConfig = "");
    explicit NginxServer(const Options& options);
    ~NginxServer();
    NginxServer(const NginxServer&) = delete;
    NginxServer& operator=(const NginxServer&) = delete;

    bool running() const { return pid_ > 0; }
    int port() const { return port_; }
    std::string url(const std::string& path) const;
    std::string documentRoot() const { return folder_.file("www"); }
    bool addFile(const std::string& name, const std::string& content) const;
    // The error log, for diagnosing a failed start.
    std::string errorLog() const { return folder_.read("error.log"); }

private:
    bool start(const Options& options);
    void stop();

    TempDirectory folder_;
    pid_t pid_ = -1;
    bool https_ = false;
    int port_ = 0;
};
