// The bridge against a real JVM whose host classes lack every method the library calls, and
// against calls that cannot be made: each operation gives its neutral result, leaves no Java
// exception pending and reports the call as not found.

#define VELORA_JAVA_CLASS_PATH VELORA_JAVA_BARE_CLASSES
#include "JavaVmFixture.h"

#include <functional>

#include "FacebookX.h"
#include "FlurryX.h"
#include "GameCenter.h"
#include "GameManager.h"
#include "GoogleAnalyticsX.h"
#include "HostBridge.h"
#include "KiwoNotificationsX.h"
#include "KiwoReachabilityX.h"
#include "RateX.h"
#include "ScreenshotX.h"
#include "ViralX.h"

namespace {

// Results are compared as text, so one table can hold operations that return nothing, a bool, an
// int or a string.
std::string shown(bool value) {
    return value ? "true" : "false";
}

// One row of the table: the call runs when the loop reaches it, not when the table is built, so
// its trace falls between that row's clear and its checks.
struct NeutralCase {
    const char* name;
    std::function<std::string()> call;  // the operation's result, written as text
    // The neutral text depends on the return type: "false" for a bool, "0" for an int, a single
    // space for a string and "" for a call that returns nothing.
    std::string result;
    // True once the Java method was reached, even if it then threw or returned null.
    bool found;  // as the trace reports it
};

// For a void operation the text comparison always holds, so such a row rests on the exception and
// trace checks.
std::string none(const std::function<void()>& call) {
    call();
    return "";
}

// Adds nothing to the fixture, which starts the JVM, supplies env() and fails the test on any JVM
// output.
class HostBridgeNeutralTest : public JavaVmTest {};

TEST_F(HostBridgeNeutralTest, AHostWithoutTheMethodsGivesNeutralResults) {
    std::vector<std::pair<std::string, bool>> traced;
    // The hook writes into the local vector by reference, so it must not be called after this
    // function has returned.
    HostBridge::setTraceHook(
        [&](const HostCall& call, bool found) { traced.emplace_back(call.method, found); });
    const NeutralCase cases[] = {
        {"login", [] { return none(GameCenter::login); }, "", false},
        {"isSignedIn",
         [] {
             // The flag is false just for this one call and true for the rows after it.
             GameManager::sharedGameManager()->isGamesServiceDisabled = false;
             const bool signedIn = GameCenter::isSignedIn();
             GameManager::sharedGameManager()->isGamesServiceDisabled = true;
             return shown(signedIn);
         },
         "false", false},
        {"email", [] { return GameCenter::getUserEmailAddress(); }, " ", false},
        {"token", [] { return GameCenter::getUserGPAuthToken(); }, " ", false},
        {"achievements", [] { return shown(GameCenter::showAchievements()); }, "false", false},
        {"postScore", [] { return none([] { GameCenter::postScore("b", 1); }); }, "", false},
        {"isGameInstalled", [] { return shown(GameCenter::isGameInstalled("com.x")); }, "false",
         false},
        {"GA_sendEvent", [] { return none([] { GoogleAnalyticsX::GA_sendEvent("a", "b", "c"); }); },
         "", false},
        {"flurry", [] { return none([] { FlurryX::fetchAdsForSpace("VIDEO_AD_SPACE"); }); }, "",
         false},
        {"rateApp", [] { return none([] { RateX::rateApp(""); }); }, "", false},
        {"screenshot",
         [] { return none([] { ScreenshotX::saveScreenshotToGallery("velora", 1, 1); }); }, "",
         false},
        {"facebook", [] { return none([] { FacebookX::FB_postWithLatestImage("x"); }); }, "",
         false},
        {"viralShare", [] { return none([] { ViralX::viralShare("a", "b", "c"); }); }, "", false},
        {"notifications",
         [] { return none([] { KiwoNotificationsX::NN_setupLocalNotifications("a", "b", 1); }); },
         "", false},
        {"reachability", [] { return std::to_string(KiwoReachabilityX::ReturnNetworkStatus()); },
         "0", false},
        {"openURL", [] { return none([] { HostBridge::openURL("market://x"); }); }, "", false},
        {"a missing class",
         [] { return shown(HostBridge::callBool("com/kiwoapps/Missing", "isSignedIn", "()Z")); },
         "false", false},
        {"a class path written with dots",
         [] {
             // JNI class paths use slashes. Integer.parseInt exists and would give 5, so the 0
             // comes from the dotted path alone.
             return std::to_string(HostBridge::callInt("java.lang.Integer", "parseInt",
                                                       "(Ljava/lang/String;)I", {"5"}));
         },
         "0", false},
        {"an empty class path",
         [] {
             std::string buffer;
             return HostBridge::callString(buffer, "", "x", "()Ljava/lang/String;");
         },
         " ", false},
        {"null names",
         [] { return std::to_string(HostBridge::callInt(nullptr, nullptr, nullptr)); }, "0", false},
        {"a static method under another signature",
         [] {
             // A JNI signature includes the return type, so asking for Z does not match parseInt,
             // which returns I.
             return shown(HostBridge::callBool("java/lang/Integer", "parseInt",
                                               "(Ljava/lang/String;)Z", {"5"}));
         },
         "false", false},
        {"an instance method",
         [] {
             // getPriority exists, but a static lookup does not find an instance method.
             return std::to_string(HostBridge::callInt("java/lang/Thread", "getPriority", "()I"));
         },
         "0", false},
        {"a result the operation cannot give",
         [] {
             // The signature is right, yet it returns an int where callBool needs a boolean, so
             // the call is refused and "1" never becomes true.
             return shown(HostBridge::callBool("java/lang/Integer", "parseInt",
                                               "(Ljava/lang/String;)I", {"1"}));
         },
         "false", false},
        {"arguments that do not fit the signature",
         [] {
             // The number 5 stands where the signature wants a String; passed on, it would be
             // taken for an object reference.
             return std::to_string(HostBridge::callInt("java/lang/Integer", "parseInt",
                                                       "(Ljava/lang/String;)I", {5}));
         },
         "0", false},
        {"a malformed signature",
         [] {
             // The signature lacks its closing parenthesis.
             return std::to_string(HostBridge::callInt("java/lang/Integer", "parseInt",
                                                       "(Ljava/lang/String;I", {"5"}));
         },
         "0", false},
        {"a host method that throws",
         [] {
             // "five" makes parseInt throw NumberFormatException: the method counts as found, the
             // exception is cleared and the result falls back to 0.
             return std::to_string(HostBridge::callInt("java/lang/Integer", "parseInt",
                                                       "(Ljava/lang/String;)I", {"five"}));
         },
         "0", true},
        {"a host method that answers",
         [] {
             // The counter-check: a good call brings back a value that is not neutral, so the
             // zeros above are not simply what callInt gives every time.
             return std::to_string(HostBridge::callInt("java/lang/Integer", "parseInt",
                                                       "(Ljava/lang/String;)I", {"-42"}));
         },
         "-42", true},
        {"a null returned string",
         [] {
             // The buffer starts with other text, so a null from Java must yield the single space
             // and not what was there before.
             std::string buffer = "old";
             return HostBridge::callString(buffer, "java/lang/System", "getProperty",
                                           "(Ljava/lang/String;)Ljava/lang/String;",
                                           {"no.such.property"});
         },
         " ", true},
    };
    for (const NeutralCase& c : cases) {
        SCOPED_TRACE(c.name);
        traced.clear();
        EXPECT_EQ(c.call(), c.result);
        // Checked after each call, so a leftover exception is pinned to its own row; it would also
        // upset the JNI calls of the next one.
        EXPECT_FALSE(env()->ExceptionCheck());
        // Each operation reports exactly once, refused calls included. This one asserts because
        // the next line reads the first entry.
        ASSERT_EQ(traced.size(), 1u);
        EXPECT_EQ(traced[0].second, c.found);
    }
    HostBridge::setTraceHook(nullptr);
}

}  // namespace
