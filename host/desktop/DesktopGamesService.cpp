/*
 * Answers the game's sign-in questions through HostBridge with a fixed e-mail address and a token
 * drawn once at construction. The registered functions capture this object, so it must live until
 * they are unregistered; DesktopHost does that in its destructor, before its members go.
 */
#include "DesktopGamesService.h"

#include <random>

#include "HostBridge.h"

namespace {

const char* const kText = "()Ljava/lang/String;";

std::string madeUpToken() {
    std::random_device entropy;
    std::mt19937_64 random(entropy());
    const char* const digits = "0123456789abcdef";
    std::string token = "desktop.";
    for (int i = 0; i < 32; ++i) {
        token += digits[random() % 16];
    }
    return token;
}

}  // namespace

DesktopGamesService::DesktopGamesService(std::string email)
    : email_(std::move(email)), token_(madeUpToken()) {}

void DesktopGamesService::registerMethods() {
    // Registered as a secret before any method that could hand the token out exists.
    HostBridge::addSecret(token_);
    HostBridge::registerMethod(HostBridge::kGameCenter, "isSignedIn", "()Z",
                               [](const std::vector<HostArg>&) { return HostValue::ofBool(true); });
    HostBridge::registerMethod(
        HostBridge::kGameCenter, "getUserEmailAddress", kText,
        [this](const std::vector<HostArg>&) { return HostValue::ofText(email_); });
    HostBridge::registerMethod(
        HostBridge::kGameCenter, "getUserGPAuthToken", kText,
        [this](const std::vector<HostArg>&) { return HostValue::ofText(token_); });
}
