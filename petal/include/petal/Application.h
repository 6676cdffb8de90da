#pragma once

namespace petal {

// The game's application object. The host creates one, then calls run(), which calls
// applicationDidFinishLaunching; the host forwards going to the background and coming back.
// The host owns the frame loop (GLView::pollEvents + Director::mainLoop).
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The most recently created application still alive, or null.
    static Application* sharedApplication();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    // Calls applicationDidFinishLaunching and returns 0 on success, 1 on failure.
    int run();
};

}  // namespace petal
