/*
 * Remembers the application constructed last; destroying an older one leaves that pointer alone.
 * run() returns 0 when launching succeeds, otherwise 1.
 */
#include "petal/Application.h"

namespace petal {

namespace {
Application* current = nullptr;
}

Application::Application() {
    current = this;
}

Application::~Application() {
    if (current == this)
        current = nullptr;
}

Application* Application::sharedApplication() {
    return current;
}

int Application::run() {
    return applicationDidFinishLaunching() ? 0 : 1;
}

}  // namespace petal
