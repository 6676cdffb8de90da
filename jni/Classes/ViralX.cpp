#include "ViralX.h"

#include "HostBridge.h"

void ViralX::viralShare(const std::string& text1, const std::string& text2,
                        const std::string& text3) {
    HostBridge::callVoid(HostBridge::kAdsHandler, "viralShare",
                         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                         {text1, text2, text3});
}

void ViralX::viralNewsletter() {
    HostBridge::callVoid(HostBridge::kAdsHandler, "viralNewsletter", "()V");
}
