/*
 * Forwards background and foreground changes to the application, reporting each one first.
 * inBackground_ drops repeats, so the two calls alternate, starting with the background.
 */
#include "LifeCycle.h"

#include "petal/Application.h"

void LifeCycle::enterBackground() {
    petal::Application* application = petal::Application::sharedApplication();
    // Without an application the state stays as it is, so the same call works once there is one.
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

void LifeCycle::windowEvent(petal::GLView::Event event) {
    if (event == petal::GLView::Event::Hidden) {
        enterBackground();
    } else if (event == petal::GLView::Event::Shown) {
        enterForeground();
    }
}
