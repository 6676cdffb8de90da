#include "FacebookX.h"

#include "HostBridge.h"

void FacebookX::FB_postWithLatestImage(const std::string& text) {
    HostBridge::callVoid(HostBridge::kAdsHandler, "postFBStory", "(Ljava/lang/String;)V", {text});
}
