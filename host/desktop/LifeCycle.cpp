#include "LifeCycle.h"

#include <SDL.h>

#include "petal/Application.h"

void LifeCycle::enterBackground() {
    petal::Application* application = petal::Application::sharedApplication();
    if (inBackground_ || application == nullptr) {
        return;
    }
    inBackground_ = true;
    report_("applicationDidEnterBackground");
    application->applicationDidEnterBackground();
}

void LifeCycle::enterForeground() {
    petal::Application* application = petal::Application::sharedApplication();
    if (!inBackground_ || application == nullptr) {
        return;
    }
    inBackground_ = false;
    report_("applicationWillEnterForeground");
    application->applicationWillEnterForeground();
}

void LifeCycle::windowEvent(int event) {
    switch (event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            enterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            enterForeground();
            break;
        default:
            break;
    }
}
