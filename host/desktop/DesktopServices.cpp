/*
 * Serves the game's host calls on a desktop or in a web page: opening addresses, saving
 * photographs, reporting the network and answering which packages are installed. Calls arrive
 * through HostBridge on the functions bound here, and what happened goes out through the reporter
 * callback. Slow work outlives the call that began it: browser openers run as child processes and
 * pictures are handed to a writer. The host therefore calls reapOpeners() after each frame to
 * collect ended children and failed writes, and the destructor finishes the photographs.
 */
#include "DesktopServices.h"

#include <ifaddrs.h>
#include <net/if.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "StoreAddress.h"
#include "VeloraSettings.h"
#include "petal/HttpClient.h"
#else
#include <spawn.h>
#endif
#include <sys/time.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "petal/Director.h"

extern char** environ;

namespace {

const char* const kStringToVoid = "(Ljava/lang/String;)V";

// A call without arguments counts as one with empty text, so the handlers need no check of their
// own.
std::string firstText(const std::vector<HostArg>& args) {
    return args.empty() ? std::string() : args[0].text;
}

}  // namespace

bool DesktopServices::isWebAddress(const std::string& url) {
    std::string scheme = url.substr(0, url.find(':'));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool web = scheme == "http" || scheme == "https";
    return web && url.compare(scheme.size(), 3, "://") == 0;
}

namespace {

// Accepts 1 to 32 letters, digits, underscores or hyphens. Dots and slashes are refused, so a name
// taken into a file name cannot add a folder or an extension.
bool isPlainWord(const std::string& text) {
    return !text.empty() && text.size() <= 32 &&
           std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

bool anyNetworkInterfaceUp() {
#ifdef __EMSCRIPTEN__
    return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;  // a page sees no interfaces
#endif
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        return false;
    }
    bool up = false;
    // Stops at the first interface that is up, running, not loopback and has an IPv4 or IPv6
    // address. An entry may have no address at all, hence the null test before the family is read.
    for (const ifaddrs* entry = list; entry != nullptr && !up; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        const bool addressed =
            entry->ifa_addr != nullptr &&
            (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
        up = addressed && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return up;
}

}  // namespace

DesktopServices::DesktopServices(std::string galleryDir, bool opensBrowser, bool offline,
                                 Reporter report)
    : galleryDir_(std::move(galleryDir)),
      opensBrowser_(opensBrowser),
      offline_(offline),
      report_(std::move(report)) {}

// Waits for the pictures still being written and reports failures, so the reporter must still be
// usable when this object is destroyed.
DesktopServices::~DesktopServices() {
    finishPhotographs();
}

void DesktopServices::registerMethods() {
    using namespace std::placeholders;
    HostBridge::registerMethod(HostBridge::kActivity, "openURL", kStringToVoid,
                               std::bind(&DesktopServices::openURL, this, _1));
    HostBridge::registerMethod(HostBridge::kAdsHandler, "saveScreenshotToGallery", kStringToVoid,
                               std::bind(&DesktopServices::saveScreenshotToGallery, this, _1));
    HostBridge::registerMethod(HostBridge::kAdsHandler, "NetworkIsPresent", "()I",
                               std::bind(&DesktopServices::networkIsPresent, this, _1));
    HostBridge::registerMethod(HostBridge::kAdsHandler, "rateApp", kStringToVoid,
                               std::bind(&DesktopServices::rateApp, this, _1));
}

// Replaces the set from a comma-separated list, skipping empty items. For "a.b,,c.d" the commas
// are at 3 and 4: "a.b" is stored, the item starting at 4 is empty, and the last one runs from 5
// to the end at 8. Start then becomes 9 and the loop ends. The query method is registered only
// here, so without this call this class does not answer it.
void DesktopServices::setInstalledPackages(const std::string& list) {
    installed_.clear();
    std::string::size_type start = 0;
    while (start <= list.size()) {
        const std::string::size_type comma = std::min(list.find(',', start), list.size());
        if (comma > start) {
            installed_.insert(list.substr(start, comma - start));
        }
        start = comma + 1;
    }
    HostBridge::registerMethod(
        HostBridge::kAdsHandler, "isApplicationInstalled", "(Ljava/lang/String;)Z",
        std::bind(&DesktopServices::isApplicationInstalled, this, std::placeholders::_1));
}

HostValue DesktopServices::isApplicationInstalled(const std::vector<HostArg>& args) {
    return HostValue::ofBool(installed_.count(firstText(args)) > 0);
}

HostValue DesktopServices::openURL(const std::vector<HostArg>& args) {
#ifdef __EMSCRIPTEN__
    // A web page has no store application: a store address opens the store's web page.
    const std::string url = storeWebAddress(firstText(args), VeloraSettings::kWebStoreUrl);
#else
    const std::string url = firstText(args);
#endif
    report_("openURL " + url);
    // Any address is reported, but only http and https ones go on to the browser.
    if (opensBrowser_ && isWebAddress(url)) {
        openInBrowser(url);
    }
    return HostValue::none();
}

// The address is one argument of xdg-open, started without a shell.
void DesktopServices::openInBrowser(const std::string& url) {
#ifdef __EMSCRIPTEN__
    // In a web page: a new tab, which learns nothing of the game's page; none while only
    // loopback hosts may be reached (under tests).
    if (petal::HttpClient::isLoopbackOnly()) {
        report_("openURL: no tab opened while only loopback hosts are reached");
        return;
    }
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
    return;
#else
    // argv takes pointers to mutable characters, so both texts are local copies that last until
    // the spawn returns.
    std::string program = "xdg-open";
    std::string address = url;
    char* const argv[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number itself, which is why strerror gets the result and not
    // errno.
    const int failure = posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ);
    if (failure != 0) {
        report_(std::string("openURL: xdg-open could not be started: ") + std::strerror(failure));
        return;
    }
    // Kept so that reapOpeners() can collect the child; an ended child nobody waits for stays as a
    // zombie.
    openers_.push_back(child);
#endif
}

void DesktopServices::reapOpeners() {
    reportFailedPhotographs();
    openers_.erase(std::remove_if(openers_.begin(), openers_.end(),
                                  [](pid_t child) {
                                      int status = 0;
                                      // With WNOHANG, waitpid gives 0 while the child runs, so it
                                      // stays listed. Its pid (ended) or -1 (nothing to wait for)
                                      // removes it.
                                      return waitpid(child, &status, WNOHANG) != 0;
                                  }),
                   openers_.end());
}

std::string DesktopServices::photoFileName(const std::string& name) {
    timeval now{};
    gettimeofday(&now, nullptr);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    char millis[8];
    // Microseconds are cut to three padded digits: 42,000 gives "-042".
    std::snprintf(millis, sizeof millis, "-%03d", static_cast<int>(now.tv_usec / 1000));
    return (isPlainWord(name) ? name : std::string("photo")) + "-" + stamp + millis + ".png";
}

HostValue DesktopServices::saveScreenshotToGallery(const std::vector<HostArg>& args) {
    std::error_code error;
    std::filesystem::create_directories(galleryDir_, error);
    const std::string base = photoFileName(firstText(args));
    std::filesystem::path path = std::filesystem::path(galleryDir_) / base;
    // A queued picture may not be on disk yet, so the paths already handed out are checked as well
    // as the folder. On a clash the 4 characters of ".png" are cut and a number from 2 up is
    // added: "-042.png" becomes "-042-2.png".
    for (int copy = 2; std::filesystem::exists(path, error) || photoPaths_.count(path.string());
         ++copy) {
        path = std::filesystem::path(galleryDir_) /
               (base.substr(0, base.size() - 4) + "-" + std::to_string(copy) + ".png");
    }
    if (captureHook_) {
        // The hook brackets the capture so that the host can hide what should not be in the
        // picture, such as the simulated ad cards. The second call must come before the early
        // return below, or they would stay hidden.
        captureHook_(true);
    }
    petal::FrameCapture picture = petal::Director::sharedDirector()->captureFrame();
    if (captureHook_) {
        captureHook_(false);
    }
    if (picture.empty()) {
        report_("saveScreenshotToGallery: could not write " + path.string());
        return HostValue::none();
    }
    photoPaths_.insert(path.string());
    // The writer takes over the picture; a failed write shows up later, through
    // reportFailedPhotographs().
    photoWriter_.write(path.string(), std::move(picture));
    report_("saveScreenshotToGallery " + path.string());
    return HostValue::none();
}

void DesktopServices::finishPhotographs() {
    // Finishing comes first, so that failures of the last writes are included in the report.
    photoWriter_.finish();
    reportFailedPhotographs();
}

void DesktopServices::reportFailedPhotographs() {
    for (const std::string& path : photoWriter_.takeFailures()) {
        report_("saveScreenshotToGallery: could not write " + path);
    }
}

HostValue DesktopServices::networkIsPresent(const std::vector<HostArg>&) {
    // The conditional covers the whole "and": 2 needs both a host not set offline and an interface
    // that is up. When offline, the interfaces are not even looked at.
    return HostValue::ofInt(!offline_ && anyNetworkInterfaceUp() ? 2 : 0);
}

HostValue DesktopServices::rateApp(const std::vector<HostArg>& args) {
    report_("rateApp \"" + firstText(args) + "\"");
    return HostValue::none();
}
