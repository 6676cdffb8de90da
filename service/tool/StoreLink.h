#pragma once

#include <string>

// Whether a promoted game's link leads to a store page, the only kind the game opens: "market://"
// and something after it, or "https://" to one of the build's store hosts (exactly as listed, no
// port, no user part) followed by nothing, '/', '?' or '#'. A link holding a space or a control
// character never does.
class StoreLink {
public:
    static bool isStoreAddress(const std::string& link);
    // The build's store hosts, for messages: "play.google.com, apps.apple.com".
    static std::string hostList();
};
