#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DesktopGamesService.h"
#include "DesktopServices.h"
#include "DeveloperKeys.h"
#include "HostOptions.h"
#include "LifeCycle.h"
#include "Script.h"
#include "SimulatedAdNetworks.h"
#include "Trace.h"
#include "petal/PictureWatcher.h"

// The desktop host: loads the game through its native entry points exactly as the Android host
// does (JNI_OnLoad without a Java VM, then the renderer-initialisation entry with the surface
// size), serves the host methods a desktop can, and runs either the interactive loop (a window,
// or off-screen until interrupted) or a script on the virtual clock.
class DesktopHost {
public:
    explicit DesktopHost(HostOptions options);
    ~DesktopHost();

    // The process's exit status: 0 on success, 1 when the host or the script failed, 2 for a
    // bad command line or script.
    int run();
    // Runs before every frame, interactive or scripted. The web host hands the browser its event
    // loop there until the next animation frame; a host with a hook does not sleep between frames,
    // and a script's frame leaves waiting for the transfers in flight to the hook.
    void setFrameHook(std::function<void()> beforeFrame) { beforeFrame_ = std::move(beforeFrame); }

private:
    bool prepare(std::string& error);
    void start();
    void openSurface();
    void startConfigurationClient();
    void applyCrossPromotionOptions();
    int runInteractive();
    int runScript(const std::vector<ScriptCommand>& commands);
    void frame(float dt);
    void watchPictures();
    void reportReady();
    bool handleWindowEvent(petal::GLView::Event event);
    void report(const std::string& message);
    void entry(const std::string& text);

    HostOptions options_;
    Trace trace_;
    LifeCycle lifeCycle_;
    std::unique_ptr<DesktopServices> services_;
    std::unique_ptr<SimulatedAdNetworks> ads_;
    std::unique_ptr<DesktopGamesService> gamesService_;
    std::unique_ptr<DeveloperKeys> developerKeys_;
    petal::PictureWatcher pictureWatcher_;
    std::chrono::steady_clock::time_point lastWatch_;
    bool quit_ = false;
    bool readyReported_ = false;
    std::function<void()> beforeFrame_;
};
