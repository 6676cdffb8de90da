/*
 * Passes both texts and the number, in that order, to the host in one ServiceHostMethods call.
 */
#include "KiwoNotificationsX.h"

#include "ServiceHostMethods.h"

void KiwoNotificationsX::NN_setupLocalNotifications(const std::string& text1,
                                                    const std::string& text2, int number) {
    ServiceHostMethods::callVoid(ServiceHostMethods::SetupLocalNotifications,
                                 {text1, text2, number});
}
