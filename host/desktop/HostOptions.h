#pragma once

#include <string>

// The desktop host's command line.
struct HostOptions {
    bool headless = false;
    bool offline = false;
    bool help = false;
    int width = 576;
    int height = 768;
    std::string resourcesDir;  // the folder that holds "Images"; empty: found at start
    std::string dataDir;       // empty: the user's data folder
    std::string galleryDir;    // empty: "gallery" in the writable folder
    std::string shotsDir;      // where relative shot and dump files go; empty: the working folder
                               // the host was started in
    std::string scriptPath;
    std::string tracePath;
    std::string ads;  // the simulated ad networks' plan; empty: none
};

// Reads `--name value` and `--name=value` options. False, with the reason in `error`, for an
// unknown option, a missing value or a size that is not WxH with both at least 1.
bool parseHostOptions(int argc, const char* const argv[], HostOptions& options, std::string& error);

std::string hostUsage();
