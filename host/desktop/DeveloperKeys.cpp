/*
 * Maps two key events to the statistics panel and the screenshot, and lets all others through with
 * false. takeShot can also be called without a key.
 */
#include "DeveloperKeys.h"

#include <ctime>

#include "petal/Director.h"

namespace {

std::string shotName(int count) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return std::string("shot-") + stamp + "-" + std::to_string(count) + ".png";
}

}  // namespace

bool DeveloperKeys::handle(petal::GLView::Event event) {
    petal::Director* director = petal::Director::sharedDirector();
    switch (event) {
        case petal::GLView::Event::KeyF3:
            director->setDisplayStats(!director->isDisplayStats());
            return true;
        case petal::GLView::Event::KeyF12:
            takeShot();
            return true;
        default:
            return false;
    }
}

// The count goes up before the name is built, and also when the shot fails, so two shots within
// one second still get different names. A failure returns an empty path.
std::string DeveloperKeys::takeShot() {
    std::string why;
    const std::string path = shots_.pathFor(shotName(++taken_), why);
    if (path.empty() || !petal::Director::sharedDirector()->saveFrameToPNG(path)) {
        report_("screenshot not written" + (why.empty() ? std::string() : ": " + why));
        return "";
    }
    report_("screenshot written to " + path);
    return path;
}
