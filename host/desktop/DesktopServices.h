#pragma once

#include <sys/types.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "HostBridge.h"
#include "PhotoWriter.h"

// The host methods a desktop can serve, registered in the bridge's in-process table:
// the activity's openURL (reported; http and https addresses opened with xdg-open when there is
// a window), and AdsHandler's saveScreenshotToGallery (the frame of the moment of the call as a
// PNG in the gallery folder, named by the time, written on a thread of its own), NetworkIsPresent
// (2 when a network interface is up, else 0) and rateApp (reported), and, once packages are
// named, isApplicationInstalled (true for those). Every other host method stays missing.
class DesktopServices {
public:
    using Reporter = std::function<void(const std::string& message)>;

    DesktopServices(std::string galleryDir, bool opensBrowser, bool offline, Reporter report);
    // Finishes the photographs.
    ~DesktopServices();

    void registerMethods();
    // The packages the device has installed ("a.b,c.d"); the installed-app query answers from
    // them from now on.
    void setInstalledPackages(const std::string& list);
    // Runs before (true) and after (false) the photograph's frame is drawn, so that the host's
    // own overlays, which are no part of the game's frame, can hide meanwhile.
    void setCaptureHook(std::function<void(bool capturing)> hook) {
        captureHook_ = std::move(hook);
    }
    // Collects xdg-open processes that have finished, and reports photographs that could not be
    // written.
    void reapOpeners();
    // Waits until every photograph is written, then reports those that could not be.
    void finishPhotographs();

    // A file name for a photograph: the host's name when it is a plain word (else "photo"),
    // the local time to the millisecond, and ".png".
    static std::string photoFileName(const std::string& name);
    // Only http and https addresses are handed to the desktop's opener.
    static bool isWebAddress(const std::string& url);

private:
    HostValue openURL(const std::vector<HostArg>& args);
    HostValue saveScreenshotToGallery(const std::vector<HostArg>& args);
    HostValue networkIsPresent(const std::vector<HostArg>& args);
    HostValue rateApp(const std::vector<HostArg>& args);
    HostValue isApplicationInstalled(const std::vector<HostArg>& args);
    void openInBrowser(const std::string& url);
    void reportFailedPhotographs();

    std::string galleryDir_;
    bool opensBrowser_;
    bool offline_;
    Reporter report_;
    std::function<void(bool capturing)> captureHook_;
    std::vector<pid_t> openers_;
    // Every photograph path handed out in this run, written or not yet.
    std::set<std::string> photoPaths_;
    std::set<std::string> installed_;
    PhotoWriter photoWriter_;
};
