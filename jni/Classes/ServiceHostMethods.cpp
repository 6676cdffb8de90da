/*
 * Keeps one constant table row per host method and turns an Id into a call through HostBridge.
 * Each call helper looks its row up with get and passes the class, method name and signature on
 * with the caller's arguments. The helpers differ in the answer they expect, so the caller picks
 * the one that fits the row's signature. The build checks that the table's order follows the enum.
 */
#include "ServiceHostMethods.h"

namespace {

constexpr const char* kAds = HostBridge::kAdsHandler;
constexpr const char* kGames = HostBridge::kGameCenter;
constexpr const char* kNoArgs = "()V";
constexpr const char* kText = "(Ljava/lang/String;)V";
constexpr const char* kTextAndInt = "(Ljava/lang/String;I)V";
constexpr const char* kThreeTexts = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
// Information for the reader of a row; get and the call helpers do not look at it, so it stops no
// call.
constexpr const char* kNever = "not called by the game";
constexpr const char* kSignedInStart =
    "the game manager's start of the configuration service, only while the games service is "
    "enabled (it is disabled at start, and nothing enables it)";

using S = ServiceHostMethods;

// A row holds the id, the C++ method, the Java class and method, the signature, the arguments in
// words and when it is called. The Java name can differ from the C++ one: isGameInstalled calls
// isApplicationInstalled. Names and signatures are strings the C++ compiler cannot match against
// the Java classes, so a rename there has to be repeated here.
constexpr std::array<HostMethodRow, S::kCount> kMethods = {{
    {S::GameCenterLogin, "GameCenter::login", kGames, "login", kNoArgs, "", kNever},
    {S::GameCenterSignIn, "GameCenter::signIn", kGames, "signIn", kNoArgs, "", kNever},
    {S::GameCenterSignOut, "GameCenter::signOut", kGames, "signOut", kNoArgs, "", kNever},
    {S::GameCenterIsSignedIn, "GameCenter::isSignedIn", kGames, "isSignedIn", "()Z", "",
     kSignedInStart},
    {S::GameCenterUserEmailAddress, "GameCenter::getUserEmailAddress", kGames,
     "getUserEmailAddress", "()Ljava/lang/String;", "", kSignedInStart},
    {S::GameCenterUserAuthToken, "GameCenter::getUserGPAuthToken", kGames, "getUserGPAuthToken",
     "()Ljava/lang/String;", "", kSignedInStart},
    {S::GameCenterShowAchievements, "GameCenter::showAchievements", kGames, "showAchievements",
     "()Z", "", kNever},
    {S::GameCenterPostAchievement, "GameCenter::postAchievement", kGames, "postAchievement",
     kTextAndInt, "the achievement id, the value", kNever},
    {S::GameCenterClearAllAchievements, "GameCenter::clearAllAchievements", kGames,
     "clearAllAchievements", kNoArgs, "", kNever},
    {S::GameCenterShowScores, "GameCenter::showScores", kGames, "showScores", "()Z", "", kNever},
    {S::GameCenterPostScore, "GameCenter::postScore", kGames, "postScore", kTextAndInt,
     "the board id, the score", kNever},
    {S::GameCenterClearAllScores, "GameCenter::clearAllScores", kGames, "clearAllScores", kNoArgs,
     "", kNever},
    {S::GameCenterIsGameInstalled, "GameCenter::isGameInstalled", kGames, "isApplicationInstalled",
     "(Ljava/lang/String;)Z", "the package name", kNever},
    {S::AnalyticsStartServices, "GoogleAnalyticsX::GA_initServices", kAds, "GAStartServices", kText,
     "the tracking id", kNever},
    {S::AnalyticsSendScreenMeasurement, "GoogleAnalyticsX::GA_sendScreenMeasurement", kAds,
     "GASendScreenMeasure", kText, "the screen name", "the promotion scenes, as they open"},
    {S::AnalyticsSendEvent, "GoogleAnalyticsX::GA_sendEvent", kAds, "GASendEvent", kThreeTexts,
     "the category, the action, the label",
     "the ad mediation (each interstitial requested and shown), the icon banner and the "
     "promotion scenes (each store page opened)"},
    {S::FlurryStartSession, "FlurryX::startSession", kAds, "flurryStartSession", kText, "the key",
     kNever},
    {S::FlurryLogEvent, "FlurryX::logEvent", kAds, "flurryLogEvent", kText, "the event name",
     kNever},
    {S::RateApp, "RateX::rateApp", kAds, "rateApp", kText, "a text (empty from the title)",
     "the title's feedback button"},
    {S::AutoRateApp, "RateX::autoRateApp", kAds, "autoRateApp", kText, "a text", kNever},
    {S::SaveScreenshotToGallery, "ScreenshotX::saveScreenshotToGallery", kAds,
     "saveScreenshotToGallery", kText, "the name \"velora\" (width and height are not passed)",
     "the end scene, once its photograph is drawn"},
    {S::PostFacebookStory, "FacebookX::FB_postWithLatestImage", kAds, "postFBStory", kText,
     "a text", kNever},
    {S::ViralShare, "ViralX::viralShare", kAds, "viralShare", kThreeTexts, "three texts", kNever},
    {S::ViralNewsletter, "ViralX::viralNewsletter", kAds, "viralNewsletter", kNoArgs, "", kNever},
    {S::SetupLocalNotifications, "KiwoNotificationsX::NN_setupLocalNotifications", kAds,
     "NN_setupLocalNotifications", "(Ljava/lang/String;Ljava/lang/String;I)V",
     "two texts, a number", kNever},
    {S::NetworkStatus, "KiwoReachabilityX::ReturnNetworkStatus", kAds, "NetworkIsPresent", "()I",
     "", "the ad mediation's reachability query and the configuration service (2 is reachable)"},
    {S::OpenUrl, "HostBridge::openURL", HostBridge::kActivity, "openURL", kText,
     "the web or store address",
     "every link out: the title's more fun, the privacy notice's link, the icon banner, the "
     "promotion scenes and the house ads (behind the parental gate when link-outs are gated)"},
}};

// get uses the id as an index, so rows out of order would reach the wrong host method: RateApp is
// 18 and AutoRateApp 19, and with their rows exchanged rateApp would call autoRateApp.
static_assert(everyRowInItsPlace(kMethods),
              "one whole row per id (up to when it is called), in the order of the ids");

}  // namespace

const HostMethodRow& ServiceHostMethods::get(Id id) {
    // Valid ids run from 0 to kCount - 1, here 26. kCount is itself an Id but has no row, and the
    // index is not checked.
    return kMethods[id];
}

const std::array<HostMethodRow, ServiceHostMethods::kCount>& ServiceHostMethods::all() {
    return kMethods;
}

// For signatures ending in V. The arguments must match the signature in number, order and type,
// which is not checked here: a kThreeTexts row needs three strings, a kNoArgs row the default
// empty list.
void ServiceHostMethods::callVoid(Id id, const std::vector<HostArg>& args) {
    const HostMethodRow& method = get(id);
    HostBridge::callVoid(method.classPath, method.name, method.signature, args);
}

// For signatures ending in Z, such as that of GameCenterShowAchievements.
bool ServiceHostMethods::callBool(Id id, const std::vector<HostArg>& args) {
    const HostMethodRow& method = get(id);
    return HostBridge::callBool(method.classPath, method.name, method.signature, args);
}

// For signatures ending in I; NetworkStatus is the one such row.
int ServiceHostMethods::callInt(Id id, const std::vector<HostArg>& args) {
    const HostMethodRow& method = get(id);
    return HostBridge::callInt(method.classPath, method.name, method.signature, args);
}

// The caller should keep the buffer alive for as long as it uses the returned reference.
const std::string& ServiceHostMethods::callString(std::string& buffer, Id id,
                                                  const std::vector<HostArg>& args) {
    const HostMethodRow& method = get(id);
    return HostBridge::callString(buffer, method.classPath, method.name, method.signature, args);
}

// The e-mail address and token rows have the signature of an ordinary text answer, so the row does
// not tell the two string helpers apart; the caller has to choose this one for a secret.
const std::string& ServiceHostMethods::callSecretString(std::string& buffer, Id id,
                                                        const std::vector<HostArg>& args) {
    const HostMethodRow& method = get(id);
    return HostBridge::callSecretString(buffer, method.classPath, method.name, method.signature,
                                        args);
}
