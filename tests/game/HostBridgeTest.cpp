// The bridge without a Java VM, as on the desktop host: calls go to the in-process table of
// host methods, the trace sees every call with its secrets redacted, and the host callbacks
// reach their receiver.

#include "HostBridge.h"
#include "JavaVmBridge.h"

#include <gtest/gtest.h>

#include "HostCallbacks.h"
#include "JavaText.h"
#include "VeloraSettings.h"

namespace {

// JNI spells class names with slashes instead of dots. The bridge matches this text as part of the
// triple of class, method and signature, and the trace prints it unchanged.
constexpr const char* kAds = "com/kiwoapps/AdNetworks/AdsHandler";

class HostBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs its
        // calls when a Java VM is attached.
        ASSERT_EQ(JavaVmBridge::getJavaVM(), nullptr);
        // Notes each call in order and adds " [missing]" when the bridge found no method to run.
        // The hook captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        HostBridge::setTraceHook([this](const HostCall& call, bool found) {
            traced.push_back(call.describe() + (found ? "" : " [missing]"));
        });
    }
    void TearDown() override {
        HostBridge::setTraceHook(nullptr);
        // Registered methods outlive the test, and some of them refer to its local variables, so
        // they must not stay in the table.
        HostBridge::unregisterAllMethods();
    }

    std::vector<std::string> traced;
};

TEST_F(HostBridgeTest, RegisteredMethodsReceiveTheArgumentsAndAnswer) {
    std::vector<HostArg> received;
    HostBridge::registerMethod(kAds, "initHZInterstitial", "(Ljava/lang/String;I)V",
                               [&](const std::vector<HostArg>& args) {
                                   // Copied so that the arguments can be examined after the call
                                   // has returned.
                                   received = args;
                                   return HostValue::none();
                               });
    HostBridge::registerMethod(kAds, "isApplicationInstalled", "(Ljava/lang/String;)Z",
                               [](const std::vector<HostArg>& args) {
                                   // Reading args[0] without checking the size relies on the
                                   // bridge, which refuses a call whose arguments don't fit the
                                   // signature before the method runs.
                                   return HostValue::ofBool(args[0].text == "com.yes");
                               });
    HostBridge::registerMethod(kAds, "NetworkIsPresent", "()I",
                               [](const std::vector<HostArg>&) { return HostValue::ofInt(2); });
    HostBridge::registerMethod(kAds, "name", "()Ljava/lang/String;",
                               [](const std::vector<HostArg>&) { return HostValue::ofText("n"); });
    // Declares a String but answers with no value; callString turns that into a single space, not
    // into empty text.
    HostBridge::registerMethod(kAds, "nothing", "()Ljava/lang/String;",
                               [](const std::vector<HostArg>&) { return HostValue::none(); });

    HostBridge::callVoid(kAds, "initHZInterstitial", "(Ljava/lang/String;I)V",
                         {"main_menu", 123456789});
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].text, "main_menu");
    EXPECT_EQ(received[1].kind, HostArg::Kind::Int);
    EXPECT_EQ(received[1].number, 123456789);
    EXPECT_TRUE(
        HostBridge::callBool(kAds, "isApplicationInstalled", "(Ljava/lang/String;)Z", {"com.yes"}));
    EXPECT_FALSE(
        HostBridge::callBool(kAds, "isApplicationInstalled", "(Ljava/lang/String;)Z", {"com.no"}));
    EXPECT_EQ(HostBridge::callInt(kAds, "NetworkIsPresent", "()I"), 2);
    std::string buffer;
    EXPECT_EQ(HostBridge::callString(buffer, kAds, "name", "()Ljava/lang/String;"), "n");
    EXPECT_EQ(HostBridge::callString(buffer, kAds, "nothing", "()Ljava/lang/String;"), " ");
}

TEST_F(HostBridgeTest, TheTripleMustMatchAndTheArgumentsFitOrTheResultIsNeutral) {
    // Both methods raise the same counter, so a final value of 0 shows that none of the eight
    // calls below reached a method.
    int calls = 0;
    HostBridge::registerMethod(kAds, "NetworkIsPresent", "()I", [&](const std::vector<HostArg>&) {
        ++calls;
        return HostValue::ofInt(2);
    });
    HostBridge::registerMethod(kAds, "rateApp", "(Ljava/lang/String;)V",
                               [&](const std::vector<HostArg>&) {
                                   ++calls;
                                   return HostValue::none();
                               });
    // Starts with other text to show that a refused call answers with a space and not with what
    // the buffer held before.
    std::string buffer = "old";
    EXPECT_EQ(HostBridge::callInt("com/other/Class", "NetworkIsPresent", "()I"), 0);
    EXPECT_EQ(HostBridge::callInt(kAds, "networkIsPresent", "()I"), 0);
    // This call and the next name the registered triple exactly, but ask for text and for a
    // boolean while the signature returns an int. They are refused as well, with a space and with
    // false.
    EXPECT_EQ(HostBridge::callString(buffer, kAds, "NetworkIsPresent", "()I"), " ");
    EXPECT_FALSE(HostBridge::callBool(kAds, "NetworkIsPresent", "()I"));
    // Four ways not to fit one String parameter: no argument, an int, one argument too many, and a
    // boolean.
    HostBridge::callVoid(kAds, "rateApp", "(Ljava/lang/String;)V", {});
    HostBridge::callVoid(kAds, "rateApp", "(Ljava/lang/String;)V", {7});
    HostBridge::callVoid(kAds, "rateApp", "(Ljava/lang/String;)V", {"a", "b"});
    HostBridge::callVoid(kAds, "rateApp", "(Ljava/lang/String;)V", {HostArg::booleanValue(true)});
    EXPECT_EQ(calls, 0);
    // Four calls above have a wrong name or result type and four have wrong arguments. Refused
    // calls are traced too, each with the missing mark.
    EXPECT_EQ(traced.size(), 8u);
    for (const std::string& line : traced) {
        EXPECT_NE(line.find("[missing]"), std::string::npos) << line;
    }
}

TEST_F(HostBridgeTest, TheTraceShowsEveryCallWithSecretsRedacted) {
    HostBridge::registerMethod(kAds, "rateApp", "(Ljava/lang/String;)V",
                               [](const std::vector<HostArg>&) { return HostValue::none(); });
    // An empty string still appears as a pair of quotes, so it can be told apart from a call
    // without arguments.
    HostBridge::callVoid(kAds, "rateApp", "(Ljava/lang/String;)V", {""});
    // The app ID is shown as it is, while secretText hides its argument because of the mark,
    // whatever the text says.
    HostBridge::callVoid(VeloraSettings::kTapjoyActivityClass, "requestTapjoy",
                         "(Ljava/lang/String;Ljava/lang/String;)V",
                         {VeloraSettings::kTapjoyAppId, HostArg::secretText("marked")});
    // The signature is redacted although this test never registers it as a secret. The whole
    // argument is replaced, so the harmless "sig=" disappears as well.
    HostBridge::callVoid(kAds, "chartboost", "(Ljava/lang/String;)V",
                         {std::string("sig=") + VeloraSettings::kChartboostAppSignature});
    // Applies to calls made from now on: an argument that merely contains the token, such as
    // "Bearer token-123", is hidden completely.
    HostBridge::addSecret("token-123");
    HostBridge::addSecret(" ");
    // 5000000000 is larger than a 32-bit int can hold (2147483647), so the signature has J and the
    // value is passed as a long. The trace prints numbers without quotes.
    HostBridge::callVoid(kAds, "send", "(Ljava/lang/String;J)V",
                         {"Bearer token-123", HostArg::longValue(5000000000LL)});
    const std::vector<std::string> expected = {
        "com/kiwoapps/AdNetworks/AdsHandler.rateApp(Ljava/lang/String;)V \"\"",
        std::string(VeloraSettings::kTapjoyActivityClass) +
            ".requestTapjoy(Ljava/lang/String;Ljava/lang/String;)V \"" +
            VeloraSettings::kTapjoyAppId + "\", <redacted> [missing]",
        "com/kiwoapps/AdNetworks/AdsHandler.chartboost(Ljava/lang/String;)V <redacted> [missing]",
        "com/kiwoapps/AdNetworks/AdsHandler.send(Ljava/lang/String;J)V <redacted>, 5000000000 "
        "[missing]",
    };
    EXPECT_EQ(traced, expected);
}

// What the host does during a call, a callback it fires included, comes between the call and its
// return in the trace.
TEST_F(HostBridgeTest, TheTraceShowsACallBeforeWhatTheHostDoesDuringIt) {
    HostBridge::registerMethod(kAds, "showRewardedVideo", "(Ljava/lang/String;)Z",
                               [](const std::vector<HostArg>&) {
                                   // Fires a callback while the bridge call is still running,
                                   // which puts its line between the call and the return.
                                   HostCallbacks::bannerLoaded(3);
                                   return HostValue::ofBool(true);
                               });
    HostBridge::registerMethod(kAds, "secret", "()Ljava/lang/String;",
                               [](const std::vector<HostArg>&) {
                                   return HostValue::ofText(VeloraSettings::kPlayHavenSecret);
                               });
    // Writes to the same vector as the call trace and the return hook, so one list shows the order
    // of all three.
    HostCallbacks::setTraceHook([this](const std::string& name, const std::vector<HostArg>&) {
        traced.push_back("callback " + name);
    });
    HostBridge::setReturnHook([this](const HostCall& call, const std::string& result) {
        traced.push_back("return " + call.method + " " + result);
    });
    HostBridge::callBool(kAds, "showRewardedVideo", "(Ljava/lang/String;)Z", {"reward"});
    std::string buffer;
    HostBridge::callString(buffer, kAds, "secret", "()Ljava/lang/String;");
    // TearDown clears only the call trace and the methods. These two hooks capture the fixture as
    // well, so the test has to remove them itself.
    HostBridge::setReturnHook(nullptr);
    HostCallbacks::setTraceHook(nullptr);
    const std::vector<std::string> expected = {
        "com/kiwoapps/AdNetworks/AdsHandler.showRewardedVideo(Ljava/lang/String;)Z \"reward\"",
        "callback bannerLoaded",
        "return showRewardedVideo true",
        "com/kiwoapps/AdNetworks/AdsHandler.secret()Ljava/lang/String;",
        "return secret <redacted>",
    };
    EXPECT_EQ(traced, expected);
}

// Turns each callback into one line of text, so a table of strings can state both which callback
// arrived and with what values.
class RecordingReceiver : public HostCallbackReceiver {
public:
    std::vector<std::string> received;
    void interstitialReady(int n, const std::string& p) override { add("ready", n, p); }
    void interstitialFailedToLoad(int n, const std::string& p) override { add("failed", n, p); }
    void bannerLoaded(int n) override { add("bannerLoaded", n); }
    void bannerFailedToLoad(int n) override { add("bannerFailed", n); }
    void rewardUser() override { received.push_back("reward"); }
    void showNativeMessageBox(const std::string& t, const std::string& m) override {
        received.push_back("box " + t + "/" + m);
    }
    void checkApplicationInstalled(int i) override { add("installed", i); }
    void signInStatus(int s) override { add("signIn", s); }

private:
    // Leaves out the text and its space when there is none: "ready", 6 and "game_start" give
    // "ready 6 game_start", while "installed" and 0 give "installed 0".
    void add(const std::string& what, int n, const std::string& text = "") {
        received.push_back(what + " " + std::to_string(n) + (text.empty() ? "" : " " + text));
    }
};

TEST(HostCallbacksTest, DispatchDeliversWellFormedCallbacksAndRefusesTheRest) {
    RecordingReceiver receiver;
    HostCallbacks::setReceiver(&receiver);
    struct Case {
        const char* name;
        std::vector<std::string> words;
        const char* received;  // null: refused
    };
    // The accepted cases show that an unknown placement name and a negative number pass through
    // unchanged. The refused ones are a word that isn't a number, a missing word, a digit followed
    // by a letter, a number too large for an int, an empty word, a word too many and an unknown
    // callback name.
    const Case cases[] = {
        {"interstitialReady", {"6", "game_start"}, "ready 6 game_start"},
        {"interstitialReady", {"6", "unknown_placement"}, "ready 6 unknown_placement"},
        {"interstitialFailedToLoad", {"-1", "game_end"}, "failed -1 game_end"},
        {"bannerLoaded", {"8"}, "bannerLoaded 8"},
        {"bannerFailedToLoad", {"2"}, "bannerFailed 2"},
        {"rewardUser", {}, "reward"},
        {"showNativeMessageBox", {"Hi", "there"}, "box Hi/there"},
        {"checkApplicationInstalled", {"0"}, "installed 0"},
        {"signInStatus", {"1"}, "signIn 1"},
        {"interstitialReady", {"six", "game_start"}, nullptr},
        {"interstitialReady", {"6"}, nullptr},
        {"bannerLoaded", {"8x"}, nullptr},
        {"bannerLoaded", {"99999999999"}, nullptr},
        {"bannerLoaded", {""}, nullptr},
        {"rewardUser", {"1"}, nullptr},
        {"noSuchCallback", {"1"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the record so that each case is compared with its own result only; a refused
        // callback must leave it empty.
        receiver.received.clear();
        EXPECT_EQ(HostCallbacks::dispatch(c.name, c.words), c.received != nullptr);
        EXPECT_EQ(receiver.received,
                  c.received ? std::vector<std::string>{c.received} : std::vector<std::string>{});
    }
    // The receiver is a local object, so the pointer to it has to be withdrawn before the test
    // ends.
    HostCallbacks::setReceiver(nullptr);
    // Without a receiver the answer is still true: it says that the callback was well formed, not
    // that somebody heard it.
    EXPECT_TRUE(HostCallbacks::dispatch("interstitialReady", {"6", "game_start"}));
    EXPECT_TRUE(HostCallbacks::dispatch("cloudDataReceived", {"1", "data"}));
}

TEST(JavaTextTest, MalformedTextBecomesReplacementCharacters) {
    // Each byte that can't be decoded becomes its own U+FFFD, and decoding goes on with the next
    // byte, so "\x80x" keeps its x and the cut-off pair E2 82 gives two. The text with a zero
    // inside is built with a length of 3, since it would otherwise end at the zero.
    const std::pair<std::string, std::u16string> toUtf16[] = {
        {"plain", u"plain"},
        {"\xC3\xA9\xE6\x97\xA5\xF0\x9F\x8C\xB8", u"\u00E9\u65E5\U0001F338"},
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"\xFF", u"\uFFFD"},
        {"\x80x", u"\uFFFDx"},
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // an encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
        {"\xE2\x82", u"\uFFFD\uFFFD"},                      // cut short
    };
    for (const auto& [utf8, utf16] : toUtf16) {
        EXPECT_EQ(JavaText::toUtf16(utf8), utf16);
    }
    const std::pair<std::u16string, std::string> toUtf8[] = {
        {u"\u00E9\U0001F338", "\xC3\xA9\xF0\x9F\x8C\xB8"},
        {std::u16string(1, char16_t(0xD83C)) + u"x", "\xEF\xBF\xBDx"},
        {u"x" + std::u16string(1, char16_t(0xDF38)), "x\xEF\xBF\xBD"},
    };
    for (const auto& [utf16, utf8] : toUtf8) {
        EXPECT_EQ(JavaText::toUtf8(utf16), utf8);
    }
}

}  // namespace
