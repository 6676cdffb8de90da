// petal-demo: Petal's own demo scene. In a window where there is a display; without one (or
// with --headless) it plays a few seconds of virtual time off-screen and writes frames as PNGs.
//   petal-demo [--headless] [--out DIR] [--seconds S]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "DemoScenes.h"
#include "petal/Application.h"
#include "petal/Director.h"
#include "petal/GLView.h"
#include "petal/Log.h"

namespace {

struct Options {
    bool headless = false;
    std::string out = "out/demo";
    double seconds = 7;
};

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0)
            options.headless = true;
        else if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc)
            options.out = argv[++i];
        else if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc)
            options.seconds = std::atof(argv[++i]);
    }
    return options;
}

class DemoApplication : public petal::Application {
public:
    bool applicationDidFinishLaunching() override {
        petal::Director* director = petal::Director::sharedDirector();
        petal::GLView* view = petal::GLView::sharedOpenGLView();
        director->setOpenGLView(view);
        if (!view->isOpen())
            return false;
        director->setContentScaleFactor(1024.f / view->getFrameSize().height);
        director->setAnimationInterval(1.0 / 60);
        director->runWithScene(petal::demo::GardenLayer::scene(false));
        return true;
    }
};

// Real time, paced by the frame interval, until the window closes or the back key ends it.
void playInWindow() {
    petal::Director* director = petal::Director::sharedDirector();
    petal::GLView* view = petal::GLView::sharedOpenGLView();
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    Clock::time_point last = Clock::now();
    while (view->pollEvents() && !director->isEnded()) {
        Clock::time_point now = Clock::now();
        double elapsed = Seconds(now - last).count();
        last = now;
        director->mainLoop(static_cast<float>(std::min(elapsed, 0.1)));
        double spare = director->getAnimationInterval() - Seconds(Clock::now() - now).count();
        if (spare > 0)
            std::this_thread::sleep_for(Seconds(spare));
    }
}

// A touch in the middle of the window, as a finger would give it.
void tapCentre() {
    petal::GLView* view = petal::GLView::sharedOpenGLView();
    int id = 1;
    float x = view->getFrameSize().width / 2;
    float y = view->getFrameSize().height / 2;
    view->handleTouchesBegin(1, &id, &x, &y);
    view->handleTouchesEnd(1, &id, &x, &y);
}

// Virtual time; a frame written every half second, and a tap now and then.
int playOffscreen(const Options& options) {
    petal::Director* director = petal::Director::sharedDirector();
    director->setDrawEnabled(false);
    std::error_code error;
    std::filesystem::create_directories(options.out, error);
    int frames = static_cast<int>(options.seconds * 60);
    int shots = 0;
    for (int frame = 1; frame <= frames && !director->isEnded(); ++frame) {
        if (frame % 80 == 50)
            tapCentre();
        director->mainLoop(1.f / 60);
        if (frame % 30 != 0)
            continue;
        char name[32];
        std::snprintf(name, sizeof name, "/demo-%03d.png", frame / 30);
        if (director->saveFrameToPNG(options.out + name))
            ++shots;
    }
    std::printf("petal-demo: %d frames written to %s (renderer %s)\n", shots, options.out.c_str(),
                petal::GLView::sharedOpenGLView()->getRendererName().c_str());
    return shots > 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options = parse(argc, argv);
    if (options.headless)
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    petal::GLView::sharedOpenGLView()->setWindowTitle("Petal demo");
    DemoApplication application;
    if (application.run() != 0) {
        petal::log("petal-demo: no rendering surface");
        return 1;
    }
    if (petal::GLView::sharedOpenGLView()->isOffscreen())
        return playOffscreen(options);
    playInWindow();
    return 0;
}
