// The bridge against a real JVM running the Java host classes: every host operation reaches
// the right Java method with the right arguments, and every native callback declared in Java
// reaches the library.

#define VELORA_JAVA_CLASS_PATH VELORA_JAVA_HOST_CLASSES
#include "JavaVmFixture.h"

#include <cstdarg>
#include <functional>
#include <optional>
#include <thread>

#include "FacebookX.h"
#include "FlurryX.h"
#include "GameCenter.h"
#include "GameManager.h"
#include "GoogleAnalyticsX.h"
#include "HostBridge.h"
#include "HostCallbacks.h"
#include "HostContract.h"
#include "JavaText.h"
#include "JavaVmBridge.h"
#include "KiwoNotificationsX.h"
#include "KiwoReachabilityX.h"
#include "LogCapture.h"
#include "RateX.h"
#include "ScreenshotX.h"
#include "VeloraSettings.h"
#include "ViralX.h"
#include "petal/Director.h"
#include "petal/GLView.h"

namespace {

// The Java class that records the calls and also holds the answers: its static fields bool,
// number, text and fail are written by answer() below.
constexpr const char* kRecord = "org/petal/lib/HostCallRecord";

// What the Java host answers during one case.
struct Answers {
    // The defaults true, 7 and "answer" all differ from what the bridge gives when a call fails
    // (false, 0 and a single space), so a result that never came from Java cannot pass for a real
    // one.
    bool boolean = true;
    int number = 7;
    // No value makes the Java host return a null reference, which is not the same as an empty
    // text.
    std::optional<std::u16string> text = u"answer";
    // When set, the host methods throw instead of returning, after they have recorded the call.
    bool fail = false;
};

// Adds two channels to the JVM fixture: answer() sets what the Java host will return, and
// takeCalls() reads what it was asked. Both work on static Java state, which outlives a single
// test.
class HostBridgeJvmTest : public JavaVmTest {
protected:
    void SetUp() override {
        JavaVmTest::SetUp();
        // Drops calls left over from an earlier test, so the first comparison sees this test's
        // calls alone.
        takeCalls();
    }

    // Overwrites all four fields, so nothing of an earlier answer is mixed in. The values stay
    // until the next call of this method, also across tests; a test that sets fail has to put the
    // defaults back.
    static void answer(const Answers& answers) {
        jclass record = findClass(kRecord);
        env()->SetStaticBooleanField(record, env()->GetStaticFieldID(record, "bool", "Z"),
                                     answers.boolean);
        env()->SetStaticIntField(record, env()->GetStaticFieldID(record, "number", "I"),
                                 answers.number);
        jstring text = nullptr;
        // Without a text the reference stays null, and storing it makes the Java field null.
        if (answers.text) {
            // NewString takes UTF-16 units and a length, so a lone surrogate or a NUL gets through
            // unchanged. NewStringUTF expects modified UTF-8 and a terminating NUL and could not
            // carry such texts.
            text = env()->NewString(reinterpret_cast<const jchar*>(answers.text->data()),
                                    static_cast<jsize>(answers.text->size()));
        }
        env()->SetStaticObjectField(
            record, env()->GetStaticFieldID(record, "text", "Ljava/lang/String;"), text);
        env()->SetStaticBooleanField(record, env()->GetStaticFieldID(record, "fail", "Z"),
                                     answers.fail);
        // The static Java field now holds the string, so giving up the local reference does not
        // free it.
        env()->DeleteLocalRef(text);
        env()->DeleteLocalRef(record);
    }

    // The calls the Java host received since the last take, as UTF-16.
    static std::vector<std::u16string> takeCalls() {
        jclass record = findClass(kRecord);
        jmethodID take = env()->GetStaticMethodID(record, "take", "()[Ljava/lang/String;");
        // The cast relies on the String array promised by the signature above.
        auto calls = static_cast<jobjectArray>(env()->CallStaticObjectMethod(record, take));
        EXPECT_FALSE(env()->ExceptionCheck());
        env()->DeleteLocalRef(record);
        return utf16Strings(calls);
    }
};

// Turns a bool into text, so operations of different result types fit the one string comparison in
// the case table.
std::string shown(bool value) {
    return value ? "true" : "false";
}

// One host operation: the answers to set, the call to make, the text Java should record and the
// result C++ should get back. Operations without a result return an empty string.
struct CallCase {
    const char* name;
    Answers answers;
    std::function<std::string()> call;  // the operation's result, written as text
    std::u16string received;            // what the Java host recorded; empty: no call
    std::string result;
};

TEST_F(HostBridgeJvmTest, JniOnLoadRecordsTheVirtualMachine) {
    EXPECT_EQ(JavaVmBridge::getJavaVM(), JavaVmHost::shared().vm);
    // A JNIEnv belongs to one thread. The pointers can be compared because getEnv is called on the
    // very thread that env() belongs to.
    EXPECT_EQ(JavaVmBridge::getEnv(), env());
}

// The Java host classes declare the whole contract: every host method the library calls, with
// its signature, and every native it exports.
TEST_F(HostBridgeJvmTest, TheJavaHostDeclaresTheWholeContract) {
    const auto declared = [](const char* classPath, const char* name, const char* signature) {
        jclass cls = env()->FindClass(classPath);
        // The null check comes first and stops the expression, so a missing class gives false and
        // never reaches GetStaticMethodID.
        const bool found =
            cls != nullptr && env()->GetStaticMethodID(cls, name, signature) != nullptr;
        // A failed lookup leaves an error pending in the JVM; it is cleared so that the next row
        // can be looked up.
        env()->ExceptionClear();
        env()->DeleteLocalRef(cls);
        return found;
    };
    for (const HostMethodRow& method : HostContract::hostMethods()) {
        EXPECT_TRUE(declared(method.classPath, method.name, method.signature))
            << method.classPath << "." << method.name << method.signature;
    }
    // Natives are static methods too, so the same lookup serves. It proves only that Java declares
    // them; whether the library implements them shows when they are called, in the callback test
    // below.
    for (const NativeRow& native : HostContract::natives()) {
        EXPECT_TRUE(declared(native.classPath, native.name, native.signature))
            << native.classPath << "." << native.name << native.signature;
    }
}

TEST_F(HostBridgeJvmTest, EveryHostOperationReachesItsJavaMethod) {
    const Answers given;
    Answers refusing;
    // Makes boolean operations answer false, which shows that the result is passed on and not
    // assumed to be true.
    refusing.boolean = false;
    Answers nullText;
    // Java returns null here; the token case expects the bridge to turn that into a single space.
    nullText.text.reset();
    Answers email;
    email.text = u"player@example.com";
    Answers offline;
    offline.number = 2;
    Answers oddText;
    // The flower is a valid surrogate pair, while 0xD800 is half a pair standing alone. It is
    // appended as a number because a string literal may not name a lone surrogate. On the way back
    // the pair becomes four UTF-8 bytes and the lone half becomes U+FFFD, bytes EF BF BD.
    oddText.text = std::u16string(u"ok \U0001F338 ") + char16_t(0xD800) + u"x";

    // The cases run in this order against one JVM and one set of singletons, so a case that
    // changes shared state must put it back before it returns.
    const CallCase cases[] = {
        {"login", given,
         [] {
             GameCenter::login();
             return std::string();
         },
         u"GameCenter.login()", ""},
        {"signIn", given,
         [] {
             GameCenter::signIn();
             return std::string();
         },
         u"GameCenter.signIn()", ""},
        {"signOut", given,
         [] {
             GameCenter::signOut();
             return std::string();
         },
         u"GameCenter.signOut()", ""},
        {"isSignedIn while the games service is disabled", given,
         [] { return shown(GameCenter::isSignedIn()); }, u"", "false"},
        {"isSignedIn", given,
         [] {
             // With the flag set, isSignedIn answers false without asking Java, as the case above
             // expects. Lowering it lets this call through.
             GameManager::sharedGameManager()->isGamesServiceDisabled = false;
             // Kept in a local so that the flag can be raised again before the lambda returns.
             const bool signedIn = GameCenter::isSignedIn();
             GameManager::sharedGameManager()->isGamesServiceDisabled = true;
             return shown(signedIn);
         },
         u"GameCenter.isSignedIn()", "true"},
        {"email", email, [] { return GameCenter::getUserEmailAddress(); },
         u"GameCenter.getUserEmailAddress()", "player@example.com"},
        {"token is null", nullText, [] { return GameCenter::getUserGPAuthToken(); },
         u"GameCenter.getUserGPAuthToken()", " "},
        {"achievements", given, [] { return shown(GameCenter::showAchievements()); },
         u"GameCenter.showAchievements()", "true"},
        {"achievements refused", refusing, [] { return shown(GameCenter::showAchievements()); },
         u"GameCenter.showAchievements()", "false"},
        {"postAchievement", given,
         [] {
             GameCenter::postAchievement("first_bath", 100);
             return std::string();
         },
         u"GameCenter.postAchievement(first_bath, 100)", ""},
        {"clearAllAchievements", given,
         [] {
             GameCenter::clearAllAchievements();
             return std::string();
         },
         u"GameCenter.clearAllAchievements()", ""},
        {"scores", given, [] { return shown(GameCenter::showScores()); },
         u"GameCenter.showScores()", "true"},
        {"postScore", given,
         [] {
             // A negative score shows that the sign survives the way to Java.
             GameCenter::postScore("board", -5);
             return std::string();
         },
         u"GameCenter.postScore(board, -5)", ""},
        {"clearAllScores", given,
         [] {
             GameCenter::clearAllScores();
             return std::string();
         },
         u"GameCenter.clearAllScores()", ""},
        {"isGameInstalled", given,
         [] { return shown(GameCenter::isGameInstalled("com.kiwoapps.other")); },
         u"GameCenter.isApplicationInstalled(com.kiwoapps.other)", "true"},
        {"GA_initServices", given,
         [] {
             GoogleAnalyticsX::GA_initServices("UA-1-1");
             return std::string();
         },
         u"AdsHandler.GAStartServices(UA-1-1)", ""},
        {"GA_sendScreenMeasurement", given,
         [] {
             GoogleAnalyticsX::GA_sendScreenMeasurement("Promo");
             return std::string();
         },
         u"AdsHandler.GASendScreenMeasure(Promo)", ""},
        {"GA_sendEvent", given,
         [] {
             GoogleAnalyticsX::GA_sendEvent("CrossPromoX", "Banner>MarketAppURL", "com.x");
             return std::string();
         },
         u"AdsHandler.GASendEvent(CrossPromoX, Banner>MarketAppURL, com.x)", ""},
        {"flurry session", given,
         [] {
             FlurryX::startSession("KEY");
             return std::string();
         },
         u"AdsHandler.flurryStartSession(KEY)", ""},
        {"flurry event", given,
         [] {
             FlurryX::logEvent("bath");
             return std::string();
         },
         u"AdsHandler.flurryLogEvent(bath)", ""},
        {"flurry ads", given,
         [] {
             FlurryX::initializeAds();
             return std::string();
         },
         u"AdsHandler.flurryAdsInitializeAds()", ""},
        {"flurry fetch", given,
         [] {
             FlurryX::fetchAdsForSpace("VIDEO_AD_SPACE");
             return std::string();
         },
         u"AdsHandler.flurryAdsFetchAdsForSpace(VIDEO_AD_SPACE)", ""},
        {"flurry display", given,
         [] {
             FlurryX::displayAdsForSpace("VIDEO_AD_SPACE");
             return std::string();
         },
         u"AdsHandler.flurryAdsDisplayAdsForSpace(VIDEO_AD_SPACE)", ""},
        {"flurry remove", given,
         [] {
             // The Java method behind this operation is named quite differently from the C++ one,
             // so the expected text cannot be worked out from the adapter's name.
             FlurryX::removeAdsForSapce("VIDEO_AD_SPACE");
             return std::string();
         },
         u"AdsHandler.flurryAdsForSpaceJNI(VIDEO_AD_SPACE)", ""},
        {"rateApp with an empty text", given,
         [] {
             // An empty text does not suppress the call. The record shows nothing between the
             // brackets.
             RateX::rateApp("");
             return std::string();
         },
         u"AdsHandler.rateApp()", ""},
        {"autoRateApp", given,
         [] {
             RateX::autoRateApp("later");
             return std::string();
         },
         u"AdsHandler.autoRateApp(later)", ""},
        {"screenshot passes the name only", given,
         [] {
             // The width and height stay on the C++ side; the name is the one argument Java
             // records.
             ScreenshotX::saveScreenshotToGallery("velora", 768, 1024);
             return std::string();
         },
         u"AdsHandler.saveScreenshotToGallery(velora)", ""},
        {"facebook", given,
         [] {
             FacebookX::FB_postWithLatestImage("look");
             return std::string();
         },
         u"AdsHandler.postFBStory(look)", ""},
        {"viralShare", given,
         [] {
             ViralX::viralShare("a", "b", "c");
             return std::string();
         },
         u"AdsHandler.viralShare(a, b, c)", ""},
        {"viralNewsletter", given,
         [] {
             ViralX::viralNewsletter();
             return std::string();
         },
         u"AdsHandler.viralNewsletter()", ""},
        {"notifications", given,
         [] {
             KiwoNotificationsX::NN_setupLocalNotifications("t", "m", 24);
             return std::string();
         },
         u"AdsHandler.NN_setupLocalNotifications(t, m, 24)", ""},
        {"reachability", offline,
         [] { return std::to_string(KiwoReachabilityX::ReturnNetworkStatus()); },
         u"AdsHandler.NetworkIsPresent()", "2"},
        {"openURL", given,
         [] {
             // The space and the colon must arrive as they are, neither escaped nor cut off.
             HostBridge::openURL("market://search?q=pub:Kiwo Apps");
             return std::string();
         },
         u"PetalActivity.openURL(market://search?q=pub:Kiwo Apps)", ""},
        {"Tapjoy on the main activity", given,
         [] {
             // Goes straight to the bridge without an adapter, so the signature is written out
             // here and must match the argument list in number, order and type.
             HostBridge::callVoid(VeloraSettings::kTapjoyActivityClass, "requestTapjoy",
                                  "(Ljava/lang/String;Ljava/lang/String;)V", {"id", "key"});
             return std::string();
         },
         u"VeloraActivity.requestTapjoy(id, key)", ""},
        {"text and int", given,
         [] {
             HostBridge::callVoid(HostBridge::kAdsHandler, "initHZInterstitial",
                                  "(Ljava/lang/String;I)V", {"main_menu", 123456789});
             return std::string();
         },
         u"AdsHandler.initHZInterstitial(main_menu, 123456789)", ""},
        {"a long beyond 32 bits", given,
         [] {
             // longValue keeps all 64 bits. Passed through a 32-bit int, 9000000001 would arrive
             // as 410065409.
             HostBridge::callVoid(HostBridge::kAdsHandler, "IM_InitBanner",
                                  "(Ljava/lang/String;J)V",
                                  {"app", HostArg::longValue(9000000001LL)});
             return std::string();
         },
         u"AdsHandler.IM_InitBanner(app, 9000000001)", ""},
        {"an int widened to a long", given,
         [] {
             // A plain int given for a J parameter has to be widened with its sign. Widened as
             // unsigned, -200000004 would arrive as 4094967292.
             HostBridge::callVoid(HostBridge::kAdsHandler, "IM_InitInterstitial",
                                  "(Ljava/lang/String;J)V", {"app", -200000004});
             return std::string();
         },
         u"AdsHandler.IM_InitInterstitial(app, -200000004)", ""},
        {"installed check refused", refusing,
         [] {
             return shown(HostBridge::callBool(HostBridge::kAdsHandler, "isApplicationInstalled",
                                               "(Ljava/lang/String;)Z", {"com.x"}));
         },
         u"AdsHandler.isApplicationInstalled(com.x)", "false"},
        {"texts beyond the basic plane", given,
         [] {
             // Characters of two, four and three UTF-8 bytes. The four-byte one lies beyond U+FFFF
             // and must reach Java as a surrogate pair.
             GoogleAnalyticsX::GA_sendEvent("\xC3\x9C", "\xF0\x9F\x8C\xB8", "\xE6\x97\xA5");
             return std::string();
         },
         u"AdsHandler.GASendEvent(\u00DC, \U0001F338, \u65E5)", ""},
        {"malformed UTF-8 is replaced", given,
         [] {
             // FF can never start a character, C3 lacks its second byte because a space follows,
             // and E2 82 breaks off before its third. The expected text has one U+FFFD for each of
             // these four bytes, and the space and the word between them survive.
             FlurryX::logEvent("bad\xFF\xC3 end\xE2\x82");
             return std::string();
         },
         u"AdsHandler.flurryLogEvent(bad\uFFFD\uFFFD end\uFFFD\uFFFD)", ""},
        {"a NUL inside a text", given,
         [] {
             // The length 3 is needed, since a string built from the literal alone would end at
             // the NUL. The expected text is joined from pieces for the same reason.
             FlurryX::logEvent(std::string("a\0b", 3));
             return std::string();
         },
         std::u16string(u"AdsHandler.flurryLogEvent(a") + u'\0' + u"b)", ""},
        {"an odd returned string", oddText, [] { return GameCenter::getUserEmailAddress(); },
         u"GameCenter.getUserEmailAddress()", "ok \xF0\x9F\x8C\xB8 \xEF\xBF\xBDx"},
    };
    for (const CallCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the call, because the Java host reads its answer while the call runs.
        answer(c.answers);
        EXPECT_EQ(c.call(), c.result);
        // An empty text means that no call is expected, so it becomes an empty list and not a list
        // holding one empty text.
        const auto expected = c.received.empty() ? std::vector<std::u16string>{}
                                                 : std::vector<std::u16string>{c.received};
        // Comes after c.call(), and empties the record for the next case. Comparing whole lists
        // also catches a call made twice.
        EXPECT_EQ(takeCalls(), expected);
    }
}

TEST_F(HostBridgeJvmTest, AnExceptionInTheHostIsClearedAndGivesTheNeutralResult) {
    LogCapture log;
    Answers failing;
    failing.fail = true;
    answer(failing);
    // The four calls cover the four kinds of result: false for a bool, 0 for an int, a single
    // space for a text and nothing for a void call.
    EXPECT_FALSE(GameCenter::showScores());
    EXPECT_EQ(KiwoReachabilityX::ReturnNetworkStatus(), 0);
    EXPECT_EQ(GameCenter::getUserEmailAddress(), " ");
    RateX::rateApp("x");
    // A pending exception would make the next JNI call invalid, so the bridge has to clear it
    // itself.
    EXPECT_FALSE(env()->ExceptionCheck());
    // The calls count although they threw: all four reached Java, so the neutral results do not
    // come from calls that were skipped.
    EXPECT_EQ(takeCalls().size(), 4u);
    EXPECT_EQ(log.count("threw an exception"), 4);
    // The fail field is static in Java and would make the host calls of later tests throw as well.
    answer(Answers{});
}

TEST_F(HostBridgeJvmTest, StringBuffersStayValidUntilTheNextCallOfTheSameOperation) {
    Answers first;
    first.text = u"first@example.com";
    answer(first);
    // Bound as a reference on purpose: a copy would keep its text whatever the bridge did with its
    // buffer.
    const std::string& email = GameCenter::getUserEmailAddress();
    Answers other;
    other.text = u"token";
    answer(other);
    EXPECT_EQ(GameCenter::getUserGPAuthToken(), "token");
    // Fetching the token must leave this text alone, which fails if the two operations share one
    // buffer.
    EXPECT_EQ(email, "first@example.com");
    // A second call of the same operation does overwrite the buffer, so from here on email reads
    // "token" too. Callers who need the old text have to copy it first.
    EXPECT_EQ(GameCenter::getUserEmailAddress(), "token");
    // Same address, so the buffer is reused and not allocated anew by each call.
    EXPECT_EQ(&email, &GameCenter::getUserEmailAddress());
    takeCalls();
}

TEST_F(HostBridgeJvmTest, ManyCallsLeaveNoLocalReferenceBehind) {
    // -Xcheck:jni warns as soon as more local references are alive than a frame holds, so
    // one leaked reference per call shows within the loop.
    for (int i = 0; i < 200; ++i) {
        GoogleAnalyticsX::GA_sendEvent("a", "b", "c");
        GameCenter::getUserEmailAddress();
        // The two calls that cannot succeed are here because error paths must release their
        // references too: this one finds no class, the next finds the class but no method and also
        // carries a text argument.
        HostBridge::callVoid("com/kiwoapps/Missing", "nothing", "()V");
        HostBridge::callVoid(HostBridge::kAdsHandler, "missing", "(Ljava/lang/String;)V", {"x"});
    }
    // Two of the four calls in the loop reach Java, so 200 rounds give 400 entries; the two with a
    // missing class or method record nothing.
    EXPECT_EQ(takeCalls().size(), 400u);
}

// Writes each callback as one line of text, name and arguments, so tests can compare both content
// and order with a plain list of strings.
class RecordingReceiver : public HostCallbackReceiver {
public:
    std::vector<std::string> received;

    void interstitialReady(int network, const std::string& placement) override {
        add("interstitialReady(" + std::to_string(network) + ", " + placement + ")");
    }
    void interstitialFailedToLoad(int network, const std::string& placement) override {
        add("interstitialFailedToLoad(" + std::to_string(network) + ", " + placement + ")");
    }
    void bannerLoaded(int network) override {
        add("bannerLoaded(" + std::to_string(network) + ")");
    }
    void bannerFailedToLoad(int network) override {
        add("bannerFailedToLoad(" + std::to_string(network) + ")");
    }
    void rewardUser() override { add("rewardUser()"); }
    void showNativeMessageBox(const std::string& title, const std::string& message) override {
        add("showNativeMessageBox(" + title + ", " + message + ")");
    }
    void checkApplicationInstalled(int installed) override {
        add("checkApplicationInstalled(" + std::to_string(installed) + ")");
    }
    void signInStatus(int status) override { add("signInStatus(" + std::to_string(status) + ")"); }

private:
    void add(std::string line) { received.push_back(std::move(line)); }
};

// Describes one Java-to-C++ call. The runner puts args first and texts after them, so it suits
// signatures whose strings come last. A text without a value is passed as a Java null.
struct CallbackCase {
    const char* className;
    const char* method;
    const char* signature;
    std::vector<jvalue> args;  // strings are made by the case runner from `texts`
    std::vector<std::optional<std::u16string>> texts;
    std::string received;  // by the receiver; for cloud data, by the trace
};

jvalue intValue(jint value) {
    jvalue v{};
    v.i = value;
    return v;
}

TEST_F(HostBridgeJvmTest, EveryNativeCallbackDeclaredInJavaReachesTheLibrary) {
    RecordingReceiver receiver;
    // The receiver is a local object and the library gets its address, so it is unregistered at
    // the end of the test.
    HostCallbacks::setReceiver(&receiver);
    std::vector<std::string> traced;
    // Joins the callback's name and its arguments with spaces, as in: cloudDataReceived 3 "saved".
    // For cloud data this line is the only evidence, as the receiver is not told.
    HostCallbacks::setTraceHook([&](const std::string& name, const std::vector<HostArg>& args) {
        std::string line = name;
        for (const HostArg& arg : args) {
            line += " " + arg.traceText();
        }
        traced.push_back(line);
    });
    const char* ads = HostBridge::kAdsHandler;
    const std::u16string flower = u"\U0001F338";
    // The numbers 99 and -1 must come through unchanged, and null strings must arrive as empty
    // texts. The flower leaves Java as two UTF-16 units and is expected as four UTF-8 bytes.
    const CallbackCase cases[] = {
        {ads,
         "interstitialReady",
         "(ILjava/lang/String;)V",
         {intValue(6)},
         {u"game_start"},
         "interstitialReady(6, game_start)"},
        {ads,
         "interstitialReady",
         "(ILjava/lang/String;)V",
         {intValue(99)},
         {u"no_placement"},
         "interstitialReady(99, no_placement)"},
        {ads,
         "interstitialReady",
         "(ILjava/lang/String;)V",
         {intValue(5)},
         {std::nullopt},
         "interstitialReady(5, )"},
        {ads,
         "interstitialFailedToLoad",
         "(ILjava/lang/String;)V",
         {intValue(5)},
         {u"game_end"},
         "interstitialFailedToLoad(5, game_end)"},
        {ads, "bannerLoaded", "(I)V", {intValue(8)}, {}, "bannerLoaded(8)"},
        {ads, "bannerFailedToLoad", "(I)V", {intValue(-1)}, {}, "bannerFailedToLoad(-1)"},
        {ads, "rewardUser", "()V", {}, {}, "rewardUser()"},
        {ads,
         "showNativeMessageBox",
         "(Ljava/lang/String;Ljava/lang/String;)V",
         {},
         {u"Title", flower},
         "showNativeMessageBox(Title, \xF0\x9F\x8C\xB8)"},
        {ads,
         "showNativeMessageBox",
         "(Ljava/lang/String;Ljava/lang/String;)V",
         {},
         {std::nullopt, std::nullopt},
         "showNativeMessageBox(, )"},
        {ads,
         "checkApplicationInstalled",
         "(I)V",
         {intValue(1)},
         {},
         "checkApplicationInstalled(1)"},
        {ads, "signInStatus", "(I)V", {intValue(2)}, {}, "signInStatus(2)"},
        {HostBridge::kGameCenter,
         "cloudDataReceived",
         "(ILjava/lang/String;)V",
         {intValue(3)},
         {u"saved"},
         "cloudDataReceived 3 \"saved\""},
        {HostBridge::kGameCenter,
         "cloudDataReceived",
         "(ILjava/lang/String;)V",
         {intValue(0)},
         {std::nullopt},
         "cloudDataReceived 0 \"\""},
    };
    for (const CallbackCase& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.received);
        receiver.received.clear();
        traced.clear();
        jclass cls = findClass(c.className);
        jmethodID method = env()->GetStaticMethodID(cls, c.method, c.signature);
        ASSERT_NE(method, nullptr);
        // The case is const, so the strings are added to a copy of its arguments.
        std::vector<jvalue> args = c.args;
        for (const auto& text : c.texts) {
            jvalue v{};
            v.l = text ? env()->NewString(reinterpret_cast<const jchar*>(text->data()),
                                          static_cast<jsize>(text->size()))
                       : nullptr;
            args.push_back(v);
        }
        // The A form takes its arguments as an array, which lets one loop call methods of any
        // signature.
        env()->CallStaticVoidMethodA(cls, method, args.data());
        // A native method that the library does not export raises UnsatisfiedLinkError on its
        // first call. It is printed before the test stops, because the message names the method.
        if (env()->ExceptionCheck()) {
            env()->ExceptionDescribe();
            FAIL() << "the JVM found no native implementation";
        }
        // Starts behind the case's own arguments: those are plain ints, and only the strings made
        // above are references that can be deleted.
        for (size_t k = c.args.size(); k < args.size(); ++k) {
            env()->DeleteLocalRef(args[k].l);
        }
        env()->DeleteLocalRef(cls);
        // The callback has already run when the Java method returns, because it was made on the
        // rendering thread, so its effects can be checked at once.
        ASSERT_EQ(traced.size(), 1u);
        if (std::string(c.method) == "cloudDataReceived") {
            // Cloud data is traced but not passed to the receiver, so the two outcomes need
            // different checks.
            EXPECT_TRUE(receiver.received.empty());
            EXPECT_EQ(traced[0], c.received);
        } else {
            EXPECT_EQ(receiver.received, std::vector<std::string>{c.received});
        }
    }
    HostCallbacks::setReceiver(nullptr);
    HostCallbacks::setTraceHook(nullptr);
}

TEST_F(HostBridgeJvmTest, TheRendererEntryDeclaredInJavaStartsTheLibrary) {
    jclass renderer = findClass("org/petal/lib/PetalRenderer");
    jmethodID surfaceCreated = env()->GetStaticMethodID(renderer, "onSurfaceCreated", "(II)V");
    // Width first, then height; the view's frame size below must show them in that order.
    env()->CallStaticVoidMethod(renderer, surfaceCreated, 576, 768);
    if (env()->ExceptionCheck()) {
        env()->ExceptionDescribe();
        FAIL() << "the JVM found no native implementation";
    }
    env()->DeleteLocalRef(renderer);
    // Until the library has started there may be no view, so it is checked for null before its
    // size is read.
    petal::GLView* view = petal::Director::sharedDirector()->getOpenGLView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getFrameSize().width, 576.0f);
    EXPECT_EQ(view->getFrameSize().height, 768.0f);
    // The launch tells the host the ads' audience before it starts anything else.
    const std::vector<std::u16string> calls = takeCalls();
    // Stops the test here if nothing was recorded, since the next line reads calls[0].
    ASSERT_FALSE(calls.empty());
    // The expected text follows the setting, so the test holds for either value of it; what it
    // fixes is that this call comes first.
    EXPECT_EQ(calls[0], VeloraSettings::kChildDirected ? u"AdsHandler.setChildDirected(true)"
                                                       : u"AdsHandler.setChildDirected(false)");
}

// A static void Java method called through `jni`, checked for a pending exception.
void callStatic(JNIEnv* jni, const char* classPath, const char* name, const char* signature, ...) {
    // The jni passed in must belong to the calling thread, because a JNIEnv cannot be used from
    // another one.
    jclass cls = jni->FindClass(classPath);
    jmethodID method = jni->GetStaticMethodID(cls, name, signature);
    va_list args;
    va_start(args, signature);
    jni->CallStaticVoidMethodV(cls, method, args);
    va_end(args);
    // EXPECT and not ASSERT, so that the clearing and the release below still happen after a
    // failure.
    EXPECT_FALSE(jni->ExceptionCheck()) << name;
    jni->ExceptionClear();
    jni->DeleteLocalRef(cls);
}

// Callbacks from a thread of the host's own (an ad library's) wait for the next frame and then
// run on the rendering thread in the order they came; one on the rendering thread runs at once.
TEST_F(HostBridgeJvmTest, CallbacksFromAnotherThreadRunAtTheNextFrameInOrder) {
    GameCenter::login();  // this thread is the rendering thread
    // Drops the login call, which served only to settle which thread is the rendering thread.
    takeCalls();
    RecordingReceiver receiver;
    HostCallbacks::setReceiver(&receiver);
    // Starts as the id of no thread. The hook overwrites it on each callback, so after the frame
    // it names the thread that ran the last one.
    std::thread::id ranOn;
    HostCallbacks::setTraceHook([&](const std::string&, const std::vector<HostArg>&) {
        ranOn = std::this_thread::get_id();
    });
    const char* ads = HostBridge::kAdsHandler;
    std::thread worker([ads] {
        JNIEnv* jni = nullptr;
        JavaVM* vm = JavaVmHost::shared().vm;
        // A new thread has no JNIEnv until it is attached, and the test thread's own must not be
        // used here.
        ASSERT_EQ(vm->AttachCurrentThread(reinterpret_cast<void**>(&jni), nullptr), JNI_OK);
        callStatic(jni, ads, "bannerLoaded", "(I)V", 8);
        jstring placement = jni->NewStringUTF("game_end");
        callStatic(jni, ads, "interstitialReady", "(ILjava/lang/String;)V", 6, placement);
        // The reference is released, and the thread detached, before the frame in which the
        // callback runs. The text game_end can still be right there only if it was copied while
        // the native method ran.
        jni->DeleteLocalRef(placement);
        callStatic(jni, ads, "rewardUser", "()V");
        // A thread has to detach from the JVM before it ends.
        vm->DetachCurrentThread();
    });
    worker.join();
    // With the worker finished, its three callbacks have been made, yet none may have reached the
    // receiver before a frame is drawn.
    EXPECT_TRUE(receiver.received.empty());

    // Drawing a frame runs the waiting callbacks, on this thread and before drawFrame returns.
    callStatic(env(), "org/petal/lib/PetalRenderer", "drawFrame", "()V");
    EXPECT_EQ(receiver.received,
              (std::vector<std::string>{"bannerLoaded(8)", "interstitialReady(6, game_end)",
                                        "rewardUser()"}));
    EXPECT_EQ(ranOn, std::this_thread::get_id());

    receiver.received.clear();
    // Made on the rendering thread, so the receiver must have it straight away, with no further
    // frame.
    callStatic(env(), ads, "bannerFailedToLoad", "(I)V", 8);
    EXPECT_EQ(receiver.received, std::vector<std::string>{"bannerFailedToLoad(8)"});
    HostCallbacks::setReceiver(nullptr);
    HostCallbacks::setTraceHook(nullptr);
    takeCalls();
}

// Host calls belong to the rendering thread: one from a worker thread reaches no Java method, is
// logged, and leaves the worker as it was, not attached to the JVM.
TEST_F(HostBridgeJvmTest, AHostCallFromAnotherThreadIsRefusedAndAttachesNothing) {
    GameCenter::login();
    // Shows that the same call works from this thread, so the empty record later on is due to the
    // worker thread and not to a broken call.
    ASSERT_EQ(takeCalls(), std::vector<std::u16string>{u"GameCenter.login()"});

    LogCapture log;
    int traced = 0;
    HostBridge::setTraceHook([&](const HostCall&, bool) { ++traced; });
    // Begins as JNI_OK, so the check for JNI_EDETACHED can pass only if the worker really stored
    // its result.
    jint attachedAfter = JNI_OK;
    std::thread worker([&] {
        GameCenter::login();
        void* workerEnv = nullptr;
        // GetEnv only asks: unlike AttachCurrentThread it does not attach the thread, so the
        // question cannot change the answer.
        attachedAfter = JavaVmHost::shared().vm->GetEnv(&workerEnv, JNI_VERSION_1_4);
    });
    // After the join, the values the worker wrote can be read here without a data race.
    worker.join();
    HostBridge::setTraceHook(nullptr);

    EXPECT_TRUE(takeCalls().empty());
    EXPECT_EQ(attachedAfter, JNI_EDETACHED);
    // The refusal comes before the trace hook, so a refused call does not appear in a trace as if
    // it had been made.
    EXPECT_EQ(traced, 0);
    EXPECT_EQ(log.count("GameCenter.login refused: host calls belong to the rendering thread"), 1);

    // The refused call must not have made the worker the rendering thread: this thread can still
    // call the host.
    GameCenter::login();
    EXPECT_EQ(takeCalls(), std::vector<std::u16string>{u"GameCenter.login()"});
}

}  // namespace
