#pragma once

#include <string>

// Local notifications scheduled by the host.
class KiwoNotificationsX {
public:
    static void NN_setupLocalNotifications(const std::string& text1, const std::string& text2,
                                           int number);
};
