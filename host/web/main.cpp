// The web host: the desktop host's game, services and script runner in a browser page. The
// command line comes from the page's query string, the writable folder lives in the browser's
// persistent storage, and every frame waits for the browser's next animation frame.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "DesktopHost.h"
#include "HostOptions.h"
#include "QueryOptions.h"
#include "WebPage.h"

namespace {

// Where the page's packaged files are (Images/ and the scripts), and the folders it writes.
const char* const kPackageFolder = "/app";
const char* const kScriptFolder = "/app/scripts";
const char* const kPersistentFolder = "/persist";
const char* const kDefaultDataDir = "/persist/velora";
const char* const kDefaultShotsDir = "/shots";
const char* const kFetchedScript = "/tmp/fetched.script";
// The longest a script's frame waits for transfers (their own timeouts end them sooner).
const std::chrono::minutes kTransferBound(3);

bool hasOption(const std::vector<std::string>& arguments, const std::string& name) {
    for (const std::string& each : arguments) {
        if (each == name || each.rfind(name + "=", 0) == 0) {
            return true;
        }
    }
    return false;
}

// A script given as a path of the page's origin ("script=/tests/x.script") is fetched first.
bool fetchScript(std::vector<std::string>& arguments) {
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == "--script" && arguments[i + 1].rfind(kScriptFolder, 0) != 0) {
            if (!webpage::fetchToFile(arguments[i + 1], kFetchedScript)) {
                std::fprintf(stderr, "velora: cannot fetch the script %s\n",
                             arguments[i + 1].c_str());
                return false;
            }
            arguments[i + 1] = kFetchedScript;
        }
    }
    return true;
}

// The page's own options: "fast" plays a script's frames as fast as the page draws them
// instead of one per animation frame; "loopback-only" is the desktop's VELORA_LOOPBACK_ONLY=1
// (the browser tests use both).
bool takeOption(std::vector<std::string>& arguments, const std::string& name) {
    auto found = std::find(arguments.begin(), arguments.end(), name);
    if (found == arguments.end()) {
        return false;
    }
    arguments.erase(found);
    return true;
}

int play() {
    std::vector<std::string> arguments =
        hostArgumentsFromQuery(webpage::queryString(), kScriptFolder);
    const bool paced = !takeOption(arguments, "--fast");
    if (takeOption(arguments, "--loopback-only")) {
        setenv("VELORA_LOOPBACK_ONLY", "1", 1);
    }
    if (!hasOption(arguments, "--size")) {
        int width = 0, height = 0;
        webpage::viewportSize(width, height);
        arguments.insert(arguments.begin(),
                         {"--size", std::to_string(width) + "x" + std::to_string(height)});
    }
    if (!hasOption(arguments, "--data-dir")) {
        arguments.insert(arguments.begin(), {"--data-dir", kDefaultDataDir});
    }
    if (!hasOption(arguments, "--shots-dir")) {
        arguments.insert(arguments.begin(), {"--shots-dir", kDefaultShotsDir});
    }
    arguments.insert(arguments.begin(), {"velora", "--resources", kPackageFolder});
    if (!fetchScript(arguments)) {
        return 2;
    }
    std::vector<const char*> argv;
    for (const std::string& each : arguments) {
        argv.push_back(each.c_str());
    }
    HostOptions options;
    std::string error;
    if (!parseHostOptions(static_cast<int>(argv.size()), argv.data(), options, error)) {
        std::fprintf(stderr, "velora: %s\n", error.c_str());
        return 2;
    }
    webpage::mountPersistentFolder(kPersistentFolder);
    std::error_code ignored;
    std::filesystem::create_directories(kDefaultShotsDir, ignored);
    const int width = options.width, height = options.height;
    const bool scripted = !options.scriptPath.empty();
    DesktopHost host(std::move(options));
    // Fitted once the game's window exists (it sizes the canvas itself when it opens).
    bool fitted = false;
    host.setFrameHook([&fitted, width, height, paced, scripted] {
        if (!fitted) {
            webpage::fitCanvas(width, height);
            fitted = true;
        }
        // A script's frame starts once the transfers in flight are done, as on the desktop, so a
        // service's answers arrive at the same frame of every run.
        if (scripted) {
            webpage::waitForTransfers(kTransferBound);
        }
        webpage::waitForNextFrame(paced);
    });
    return host.run();
}

}  // namespace

int main() {
    const int status = play();
    std::printf("velora: finished with status %d\n", status);
    std::fflush(stdout);
    webpage::reportExit(status);
    return status;
}
