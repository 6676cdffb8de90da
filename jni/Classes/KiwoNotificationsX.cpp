#include "KiwoNotificationsX.h"

#include "HostBridge.h"

void KiwoNotificationsX::NN_setupLocalNotifications(const std::string& text1,
                                                    const std::string& text2, int number) {
    HostBridge::callVoid(HostBridge::kAdsHandler, "NN_setupLocalNotifications",
                         "(Ljava/lang/String;Ljava/lang/String;I)V", {text1, text2, number});
}
