/*
 * Asks the host to save a picture; the second overload narrows the Director's capture area around
 * that request.
 */
#include "ScreenshotX.h"

#include "ServiceHostMethods.h"
#include "petal/Director.h"

void ScreenshotX::saveScreenshotToGallery(const std::string& name, int, int) {
    ServiceHostMethods::callVoid(ServiceHostMethods::SaveScreenshotToGallery, {name});
}

void ScreenshotX::saveScreenshotToGallery(const std::string& name, const petal::Rect& area) {
    petal::Director* director = petal::Director::sharedDirector();
    const petal::Rect previous = director->getCaptureArea();
    director->setCaptureArea(area);
    saveScreenshotToGallery(name, static_cast<int>(area.size.width),
                            static_cast<int>(area.size.height));
    // Put back after the request, or later captures would still be cut to this area.
    director->setCaptureArea(previous);
}
