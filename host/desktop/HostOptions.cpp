/*
 * Turns the command line into a HostOptions, driven by one table of names, help texts and apply
 * functions. parseHostOptions walks the arguments, parseOne splits each into name and value and
 * looks the name up, and the entry's apply function checks the value and stores it. The first
 * error ends the walk with its reason, and fields set before it keep their new values. Repeated
 * options overwrite each other, so the last one counts. Two checks wait until the walk is done:
 * the configuration address and the ad plan. hostUsage prints the same table, so the two cannot
 * drift apart.
 */
#include "HostOptions.h"

#include <fcntl.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "SimulatedAdNetworks.h"
#include "StartScenes.h"

namespace {

// The largest window side accepted, itself included.
constexpr int kMaxSide = 16384;
// Where an option's help starts in the usage text.
constexpr std::size_t kHelpColumn = 22;

// Digits only, one to `maxDigits` of them: no sign, space or other base.
bool isDecimal(const std::string& text, std::size_t maxDigits) {
    // The length limit is what keeps the callers' conversions from overflowing; each picks a digit
    // count that fits its type.
    return !text.empty() && text.size() <= maxDigits &&
           text.find_first_not_of("0123456789") == std::string::npos;
}

// Five digits are enough for 16384, and the largest such number, 99999, fits an int before the
// range check refuses it. "0" is refused, "00576" gives 576. The output is written even when the
// range check fails, so it means something only after true.
bool parseSide(const std::string& text, int& side) {
    if (!isDecimal(text, 5)) {
        return false;
    }
    side = std::atoi(text.c_str());
    return side >= 1 && side <= kMaxSide;
}

// Splits at the first x: "576x768" gives 576 and 768, while "576x768x2" leaves "768x2" for the
// height, which is not all digits and fails. The width may already be stored when the height is
// refused.
bool parseSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find('x');
    return x != std::string::npos && parseSide(text.substr(0, x), width) &&
           parseSide(text.substr(x + 1), height);
}

bool parseSeed(const std::string& text, std::uint32_t& seed) {
    if (!isDecimal(text, 10)) {
        return false;
    }
    // Ten digits can exceed 32 bits, as 9999999999 does, so the value is read into a wider type
    // and compared before it is narrowed; otherwise it would wrap to another seed without an
    // error.
    const unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
    if (value > UINT32_MAX) {
        return false;
    }
    seed = static_cast<std::uint32_t>(value);
    return true;
}

// Descriptors 0 to 2 are the host's own input and output. Checked while the command line is read,
// before the host opens anything: a number the caller did not open would later name one of the
// host's own descriptors (the display connection, a file), which "ready" would then be written
// into and closed.
bool parseReadyFd(const std::string& text, int& fd) {
    // Nine digits stay below the largest int, so atoi cannot overflow.
    if (!isDecimal(text, 9)) {
        return false;
    }
    fd = std::atoi(text.c_str());
    // F_GETFD only reads the descriptor's flags: it changes nothing and gives -1 when the number
    // is not open.
    return fd >= 3 && fcntl(fd, F_GETFD) != -1;
}

// Sets the option from its value (empty for a flag); false, with the reason, for a bad value.
using Apply = std::function<bool(HostOptions&, const std::string& value, std::string& error)>;

// One option: its name, the name of its value in the usage (none for a flag), its help (lines
// after the first start under it) and what it does.
struct HostOptionEntry {
    const char* name;
    // Null also tells parseOne to refuse a value; otherwise one is required.
    const char* valueName;
    // Null keeps the option out of the usage text, though it still works, as for -h.
    const char* help;
    Apply apply;
};

// The member pointer lets one function serve every plain flag. A flag can only be switched on; the
// default false in HostOptions is the only way to have it off.
Apply setFlag(bool HostOptions::*field) {
    return [field](HostOptions& options, const std::string&, std::string&) {
        options.*field = true;
        return true;
    };
}

// Storing either value makes the optional hold something, which is how an explicit "no gate"
// differs from an option that was not given. Both gate options write this one field.
Apply setGating(bool gated) {
    return [gated](HostOptions& options, const std::string&, std::string&) {
        options.gateLinkOuts = gated;
        return true;
    };
}

// Stores the text unchecked. The configuration address and the ad plan are checked later, in
// parseHostOptions.
Apply setText(std::string HostOptions::*field) {
    return [field](HostOptions& options, const std::string& value, std::string&) {
        options.*field = value;
        return true;
    };
}

// The name is kept as a pointer, so it has to outlive the table; the string literals passed in do.
Apply setOneOrTwo(int HostOptions::*field, const char* name) {
    return [field, name](HostOptions& options, const std::string& value, std::string& error) {
        if (value != "1" && value != "2") {
            error = std::string(name) + " wants 1 or 2";
            return false;
        }
        // The whole value was compared above, so "01" and "12" never get here and the single digit
        // converts directly: '2' - '0' is 2.
        options.*field = value[0] - '0';
        return true;
    };
}

bool applySize(HostOptions& options, const std::string& value, std::string& error) {
    if (!parseSize(value, options.width, options.height)) {
        error = "--size wants WIDTHxHEIGHT in pixels, such as 576x768";
        return false;
    }
    return true;
}

bool applyGateSeed(HostOptions& options, const std::string& value, std::string& error) {
    if (!parseSeed(value, options.gateSeed)) {
        error = "--gate-seed wants a decimal number from 0 to 4294967295";
        return false;
    }
    // Tells a given seed of 0 from no seed at all, since gateSeed is 0 in both cases.
    options.hasGateSeed = true;
    return true;
}

bool applyMinInterstitialSeconds(HostOptions& options, const std::string& value,
                                 std::string& error) {
    // The digit check comes first, so atoi sees at most 99999. The upper limit is one day in
    // seconds. A sign is refused, so the -1 that stands for the build's setting cannot be typed,
    // and 0 is a real value.
    if (!isDecimal(value, 5) || std::atoi(value.c_str()) > 86400) {
        error = "--min-interstitial-seconds wants a whole number from 0 to 86400";
        return false;
    }
    options.minInterstitialSeconds = std::atoi(value.c_str());
    return true;
}

bool applyReadyFd(HostOptions& options, const std::string& value, std::string& error) {
    if (!parseReadyFd(value, options.readyFd)) {
        error = "--ready-fd wants an open file descriptor number from 3 up";
        return false;
    }
    return true;
}

bool applyLogLevel(HostOptions& options, const std::string& value, std::string& error) {
    if (!petal::parseLogLevel(value, options.logLevel)) {
        error = "--log-level wants error, warn, info or debug";
        return false;
    }
    return true;
}

bool applyStartScene(HostOptions& options, const std::string& value, std::string& error) {
    if (!StartScenes::isKnown(value)) {
        error = "--start-scene wants one of " + StartScenes::names();
        return false;
    }
    options.startScene = value;
    return true;
}

// Writes the same field as --log-level, so whichever of the two comes later decides.
bool applyQuiet(HostOptions& options, const std::string&, std::string&) {
    options.logLevel = petal::LogLevel::Error;
    return true;
}

const std::vector<HostOptionEntry>& optionTable() {
    // Built on the first call and unchanged afterwards, so the entry pointers findOption returns
    // stay valid. The order here is the order of the usage text.
    static const std::vector<HostOptionEntry> table = {
        {"--size", "WxH", "window size in pixels (default 576x768)", applySize},
        {"--headless", nullptr, "run off-screen, without a window or sound",
         setFlag(&HostOptions::headless)},
        {"--script", "FILE", "play FILE on the virtual clock, then exit",
         setText(&HostOptions::scriptPath)},
        {"--shots-dir", "DIR", "where a script's relative shot and dump files go",
         setText(&HostOptions::shotsDir)},
        {"--data-dir", "DIR", "the game's writable folder (settings, caches)",
         setText(&HostOptions::dataDir)},
        {"--gallery-dir", "DIR", "where saved photographs go (default: DATA/gallery)",
         setText(&HostOptions::galleryDir)},
        {"--trace", "FILE", "write host calls, host callbacks and log lines to FILE",
         setText(&HostOptions::tracePath)},
        {"--resources", "DIR", "the folder holding Images/ (default: found automatically)",
         setText(&HostOptions::resourcesDir)},
        {"--log-level", "LEVEL",
         "error, warn, info (the default) or debug: the log lines written to\n"
         "standard error (the trace keeps every line)",
         applyLogLevel},
        {"--start-scene", "NAME",
         "play one scene at once (title, mode-selection, soap, steam,\n"
         "acne, face-mask, makeup, dressup, end) after the launch",
         applyStartScene},
        {"--quiet", nullptr, "error lines only (--log-level error)", applyQuiet},
        {"--watch", nullptr,
         "read pictures changed on disk again into the running scene\n"
         "(twice a second: run make art and watch them change)",
         setFlag(&HostOptions::watch)},
        {"--offline", nullptr, "report no network to the game (NetworkIsPresent answers 0)",
         setFlag(&HostOptions::offline)},
        {"--config-url", "URL",
         "ask the configuration service at URL (such as\n"
         "http://127.0.0.1:8080) once the game has started",
         setText(&HostOptions::configUrl)},
        {"--ca-file", "FILE", "trust the certificate authorities in FILE (PEM) for https",
         setText(&HostOptions::caFile)},
        {"--signed-in", "EMAIL", "play a games-service sign-in as EMAIL with a made-up token",
         setText(&HostOptions::signedInAs)},
        {"--server-ad-priorities", nullptr,
         "let the service's ad placements configure the ad mediation",
         setFlag(&HostOptions::serverAdPriorities)},
        {"--ads", "PLAN",
         "simulate ad networks, e.g. heyzap=fills,chartboost=slow,\n"
         "admob=fails:1 (fills, fails, slow = fills after 3 s; :SECONDS\n"
         "sets the delay; all=... for every network)",
         setText(&HostOptions::ads)},
        {"--gate-link-outs", nullptr, "a parental gate in front of every way out of the game",
         setGating(true)},
        {"--no-gate-link-outs", nullptr,
         "no gate: every way out opens at once (the build's setting\n"
         "decides when neither is given; it gates by default)",
         setGating(false)},
        {"--gate-seed", "N", "the same parental-gate questions in every run", applyGateSeed},
        {"--min-interstitial-seconds", "N",
         "at least N seconds between two interstitials (in place of\n"
         "the build's setting; a configuration document may set its own)",
         applyMinInterstitialSeconds},
        {"--launch-through-loading", nullptr,
         "start at the loading scene, which asks the configuration\n"
         "service and moves on to the title",
         setFlag(&HostOptions::launchThroughLoading)},
        {"--play-game-promo", nullptr, "the loading scene leads through the play-game promotion",
         setFlag(&HostOptions::playGamePromo)},
        {"--brand", "N", "the publisher's art: 1 Kiwo Apps, 2 Lumzo Games",
         setOneOrTwo(&HostOptions::brand, "--brand")},
        {"--banner-position", "N", "the icon banner's edge: 1 top, 2 bottom",
         setOneOrTwo(&HostOptions::bannerPosition, "--banner-position")},
        {"--installed", "PKG[,PKG...]",
         "packages the device has installed (their games are not shown)",
         setText(&HostOptions::installed)},
        {"--ready-fd", "N",
         "write \"ready\" to file descriptor N once the first frame is\n"
         "drawn, then close it (for tools timing or waiting for the start)",
         applyReadyFd},
        {"--version", nullptr, "print the version and exit", setFlag(&HostOptions::version)},
        {"--help", nullptr, "this text", setFlag(&HostOptions::help)},
        {"-h", nullptr, nullptr, setFlag(&HostOptions::help)},
    };
    return table;
}

const HostOptionEntry* findOption(const std::string& name) {
    for (const HostOptionEntry& option : optionTable()) {
        // Only the whole name matches; abbreviations are unknown options.
        if (name == option.name) {
            return &option;
        }
    }
    return nullptr;
}

// "--name value" and "--name=value"; a flag takes no value.
bool parseOne(int argc, const char* const argv[], int& i, HostOptions& options,
              std::string& error) {
    std::string name = argv[i];
    std::string value;
    bool hasValue = false;
    const std::size_t equals = name.find('=');
    // Only the first equals sign splits, so "--ads=heyzap=fills" gives the name "--ads" and the
    // value "heyzap=fills". A single-dash argument is not split: "-h=1" is looked up whole and is
    // unknown.
    if (name.rfind("--", 0) == 0 && equals != std::string::npos) {
        // The value has to be copied out before the next line cuts the name short.
        value = name.substr(equals + 1);
        name = name.substr(0, equals);
        hasValue = true;
    }
    const HostOptionEntry* option = findOption(name);
    if (option == nullptr) {
        error = "unknown option " + name;
        return false;
    }
    if (option->valueName == nullptr) {
        // An empty value counts too: "--headless=" is refused.
        if (hasValue) {
            error = name + " takes no value";
            return false;
        }
        return option->apply(options, value, error);
    }
    // Moving the caller's index past the value keeps the loop from reading it as an option. The
    // next argument is taken whatever it looks like, so a value may begin with a dash.
    if (!hasValue && i + 1 < argc) {
        value = argv[++i];
        hasValue = true;
    }
    // Covers an option at the end of the line as well as "--data-dir=" and an empty argument, so
    // the apply functions of options with a value never see an empty one.
    if (!hasValue || value.empty()) {
        error = name + " needs a value";
        return false;
    }
    return option->apply(options, value, error);
}

}  // namespace

bool parseHostOptions(int argc, const char* const argv[], HostOptions& options,
                      std::string& error) {
    // Starts at 1 because argv[0] is the program's name. parseOne may advance i once more for a
    // separate value.
    for (int i = 1; i < argc; ++i) {
        if (!parseOne(argc, argv, i, options, error)) {
            return false;
        }
    }
    // Only the address that was left after the whole line is checked. The prefixes are compared in
    // lower case only, and a text shorter than the prefix simply does not match.
    if (!options.configUrl.empty() && options.configUrl.compare(0, 7, "http://") != 0 &&
        options.configUrl.compare(0, 8, "https://") != 0) {
        error = "--config-url wants an http:// or https:// address";
        return false;
    }
    // The plan is parsed here just to find errors early; the result is dropped and the options
    // keep the text.
    SimulatedAdNetworks::Plan ads;
    return options.ads.empty() || SimulatedAdNetworks::parsePlan(options.ads, ads, error);
}

std::string hostUsage() {
    std::string usage = "usage: velora [options]\n";
    for (const HostOptionEntry& option : optionTable()) {
        if (option.help == nullptr) {
            continue;
        }
        std::string head = std::string("  ") + option.name;
        if (option.valueName != nullptr) {
            head += std::string(" ") + option.valueName;
        }
        // The added 1 guarantees a space before the help. "  --size WxH" has 12 characters and
        // gets 10 spaces; "  --server-ad-priorities" has 24, so its help starts on the next line,
        // at the same column.
        head += head.size() + 1 > kHelpColumn ? "\n" + std::string(kHelpColumn, ' ')
                                              : std::string(kHelpColumn - head.size(), ' ');
        std::string help = option.help;
        // Indents the help's later lines. The search goes on after the newline just handled, so
        // each one is indented once although the text grows.
        for (std::size_t at = help.find('\n'); at != std::string::npos;
             at = help.find('\n', at + 1)) {
            help.insert(at + 1, kHelpColumn, ' ');
        }
        usage += head + help + "\n";
    }
    return usage +
           "environment:\n"
           "  VELORA_LOOPBACK_ONLY=1\n"
           "                      send HTTP requests to loopback hosts only; others are refused\n"
           "                      and logged (the tests set it)\n";
}
