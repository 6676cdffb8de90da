#include "ScreenshotX.h"

#include "HostBridge.h"

void ScreenshotX::saveScreenshotToGallery(const std::string& name, int width, int height) {
    HostBridge::callVoid(HostBridge::kAdsHandler, "saveScreenshotToGallery",
                         "(Ljava/lang/String;)V", {name});
}
