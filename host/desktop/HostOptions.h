#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "petal/Log.h"

// The desktop host's command line.
struct HostOptions {
    bool headless = false;
    bool offline = false;
    bool help = false;
    bool version = false;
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
    // A parental gate in front of every link out of the game; unset: the build's setting.
    std::optional<bool> gateLinkOuts;
    bool hasGateSeed = false;
    std::uint32_t gateSeed = 0;       // the parental gate's questions, the same in every run
    int minInterstitialSeconds = -1;  // between two interstitials; -1: the build's
    std::string configUrl;            // the configuration service's address; empty: the build's
    std::string caFile;      // certificate authorities (PEM) https trusts; empty: the system's
    std::string signedInAs;  // a games-service sign-in with this address; empty: signed out
    bool serverAdPriorities = false;    // the service's ad placements configure the mediation
    int brand = 0;                      // the publisher's art, 1 or 2; 0: the build's
    int bannerPosition = 0;             // the icon banner's edge, 1 top or 2 bottom; 0: the build's
    bool playGamePromo = false;         // the loading scene leads through the play-game promotion
    bool launchThroughLoading = false;  // the game starts at the loading scene
    std::string installed;  // packages the simulated device has, comma-separated; empty: none
    int readyFd = -1;       // told "ready" once the first frame is drawn; -1: none
    petal::LogLevel logLevel = petal::LogLevel::Info;  // the lines standard error shows
    bool watch = false;
    std::string startScene;  // the scene the game starts at once launched; empty: the title  //
                             // pictures changed on disk are read again into the running scene
};

// Reads `--name value` and `--name=value` options, all listed in one table that the usage text
// is made from. False, with the reason in `error`, for an unknown option, a missing value, a
// flag given a value, a size that is not WxH with both at least 1, a seed that is not a decimal
// 32-bit number, a brand or banner position other than 1 or 2, a ready descriptor that is not a
// decimal number from 3 up of a descriptor open when it is read (read the command line first
// thing, before anything is opened), or a log level that is not error, warn, info or debug.
bool parseHostOptions(int argc, const char* const argv[], HostOptions& options, std::string& error);

std::string hostUsage();
