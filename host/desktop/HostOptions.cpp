#include "HostOptions.h"

#include <cstdlib>
#include <vector>

#include "SimulatedAdNetworks.h"

namespace {

constexpr int kMaxSide = 16384;

// Digits only, one to `maxDigits` of them: no sign, space or other base.
bool isDecimal(const std::string& text, std::size_t maxDigits) {
    return !text.empty() && text.size() <= maxDigits &&
           text.find_first_not_of("0123456789") == std::string::npos;
}

bool parseSide(const std::string& text, int& side) {
    if (!isDecimal(text, 5)) {
        return false;
    }
    side = std::atoi(text.c_str());
    return side >= 1 && side <= kMaxSide;
}

bool parseSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find('x');
    return x != std::string::npos && parseSide(text.substr(0, x), width) &&
           parseSide(text.substr(x + 1), height);
}

bool parseSeed(const std::string& text, std::uint32_t& seed) {
    if (!isDecimal(text, 10)) {
        return false;
    }
    const unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
    if (value > UINT32_MAX) {
        return false;
    }
    seed = static_cast<std::uint32_t>(value);
    return true;
}

// Descriptors 0 to 2 are the host's own input and output.
bool parseReadyFd(const std::string& text, int& fd) {
    if (!isDecimal(text, 9)) {
        return false;
    }
    fd = std::atoi(text.c_str());
    return fd >= 3;
}

struct ValueOption {
    const char* name;
    std::string HostOptions::*field;
};

const ValueOption kPathOptions[] = {
    {"--resources", &HostOptions::resourcesDir},
    {"--data-dir", &HostOptions::dataDir},
    {"--gallery-dir", &HostOptions::galleryDir},
    {"--shots-dir", &HostOptions::shotsDir},
    {"--script", &HostOptions::scriptPath},
    {"--trace", &HostOptions::tracePath},
    {"--ads", &HostOptions::ads},
    {"--config-url", &HostOptions::configUrl},
    {"--ca-file", &HostOptions::caFile},
    {"--signed-in", &HostOptions::signedInAs},
    {"--installed", &HostOptions::installed},
};

struct ChoiceOption {
    const char* name;
    int HostOptions::*field;
};

const ChoiceOption kChoiceOptions[] = {
    {"--brand", &HostOptions::brand},
    {"--banner-position", &HostOptions::bannerPosition},
};

}  // namespace

bool parseHostOptions(int argc, const char* const argv[], HostOptions& options,
                      std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string name = argv[i];
        std::string value;
        bool hasValue = false;
        const std::size_t equals = name.find('=');
        if (name.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
            hasValue = true;
        }
        auto takeValue = [&]() {
            if (!hasValue && i + 1 < argc) {
                value = argv[++i];
                hasValue = true;
            }
            if (!hasValue || value.empty()) {
                error = name + " needs a value";
                return false;
            }
            return true;
        };

        if (name == "--headless" || name == "--offline" || name == "--gate-link-outs" ||
            name == "--server-ad-priorities" || name == "--play-game-promo" ||
            name == "--launch-through-loading" || name == "--help" || name == "-h") {
            if (hasValue) {
                error = name + " takes no value";
                return false;
            }
            bool& flag = name == "--headless"                 ? options.headless
                         : name == "--offline"                ? options.offline
                         : name == "--gate-link-outs"         ? options.gateLinkOuts
                         : name == "--server-ad-priorities"   ? options.serverAdPriorities
                         : name == "--play-game-promo"        ? options.playGamePromo
                         : name == "--launch-through-loading" ? options.launchThroughLoading
                                                              : options.help;
            flag = true;
            continue;
        }
        if (name == "--size") {
            if (!takeValue()) {
                return false;
            }
            if (!parseSize(value, options.width, options.height)) {
                error = "--size wants WIDTHxHEIGHT in pixels, such as 576x768";
                return false;
            }
            continue;
        }
        if (name == "--gate-seed") {
            if (!takeValue()) {
                return false;
            }
            if (!parseSeed(value, options.gateSeed)) {
                error = "--gate-seed wants a decimal number from 0 to 4294967295";
                return false;
            }
            options.hasGateSeed = true;
            continue;
        }
        if (name == "--ready-fd") {
            if (!takeValue()) {
                return false;
            }
            if (!parseReadyFd(value, options.readyFd)) {
                error = "--ready-fd wants an open file descriptor number from 3 up";
                return false;
            }
            continue;
        }
        bool known = false;
        for (const ChoiceOption& option : kChoiceOptions) {
            if (name == option.name) {
                if (!takeValue()) {
                    return false;
                }
                if (value != "1" && value != "2") {
                    error = name + " wants 1 or 2";
                    return false;
                }
                options.*option.field = value[0] - '0';
                known = true;
            }
        }
        for (const ValueOption& option : kPathOptions) {
            if (name == option.name) {
                if (!takeValue()) {
                    return false;
                }
                options.*option.field = value;
                known = true;
            }
        }
        if (!known) {
            error = "unknown option " + name;
            return false;
        }
    }
    if (!options.configUrl.empty() && options.configUrl.compare(0, 7, "http://") != 0 &&
        options.configUrl.compare(0, 8, "https://") != 0) {
        error = "--config-url wants an http:// or https:// address";
        return false;
    }
    SimulatedAdNetworks::Plan ads;
    return options.ads.empty() || SimulatedAdNetworks::parsePlan(options.ads, ads, error);
}

std::string hostUsage() {
    return "usage: velora [options]\n"
           "  --size WxH          window size in pixels (default 576x768)\n"
           "  --headless          run off-screen, without a window or sound\n"
           "  --script FILE       play FILE on the virtual clock, then exit\n"
           "  --shots-dir DIR     where a script's relative shot and dump files go\n"
           "  --data-dir DIR      the game's writable folder (settings, caches)\n"
           "  --gallery-dir DIR   where saved photographs go (default: DATA/gallery)\n"
           "  --trace FILE        write host calls, host callbacks and log lines to FILE\n"
           "  --resources DIR     the folder holding Images/ (default: found automatically)\n"
           "  --offline           report no network to the game (NetworkIsPresent answers 0)\n"
           "  --config-url URL    ask the configuration service at URL (such as\n"
           "                      http://127.0.0.1:8080) once the game has started\n"
           "  --ca-file FILE      trust the certificate authorities in FILE (PEM) for https\n"
           "  --signed-in EMAIL   play a games-service sign-in as EMAIL with a made-up token\n"
           "  --server-ad-priorities\n"
           "                      let the service's ad placements configure the ad mediation\n"
           "  --ads PLAN          simulate ad networks, e.g. heyzap=fills,chartboost=slow,\n"
           "                      admob=fails:1 (fills, fails, slow = fills after 3 s; :SECONDS\n"
           "                      sets the delay; all=... for every network)\n"
           "  --gate-link-outs    a parental gate in front of every way out of the game\n"
           "  --gate-seed N       the same parental-gate questions in every run\n"
           "  --launch-through-loading\n"
           "                      start at the loading scene, which asks the configuration\n"
           "                      service and moves on to the title\n"
           "  --play-game-promo   the loading scene leads through the play-game promotion\n"
           "  --brand N           the publisher's art: 1 Kiwo Apps, 2 Lumzo Games\n"
           "  --banner-position N the icon banner's edge: 1 top, 2 bottom\n"
           "  --installed PKG[,PKG...]\n"
           "                      packages the device has installed (their games are not shown)\n"
           "  --ready-fd N        write \"ready\" to file descriptor N once the first frame is\n"
           "                      drawn, then close it (for tools timing or waiting for the "
           "start)\n"
           "environment:\n"
           "  VELORA_LOOPBACK_ONLY=1\n"
           "                      send HTTP requests to loopback hosts only; others are refused\n"
           "                      and logged (the tests set it)\n";
}
