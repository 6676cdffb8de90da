#pragma once

#include <array>
#include <string>
#include <vector>

#include "HostBridge.h"
#include "HostMethodRow.h"

// Every host method of the host services (games service, analytics, rating, gallery, sharing,
// notifications, reachability) and the host activity's openURL, in one table. The services call
// through it, the Java contract tests check it against the Java host classes and the host
// contract document is written from it.
class ServiceHostMethods {
public:
    enum Id : std::size_t {
        GameCenterLogin,
        GameCenterSignIn,
        GameCenterSignOut,
        GameCenterIsSignedIn,
        GameCenterUserEmailAddress,
        GameCenterUserAuthToken,
        GameCenterShowAchievements,
        GameCenterPostAchievement,
        GameCenterClearAllAchievements,
        GameCenterShowScores,
        GameCenterPostScore,
        GameCenterClearAllScores,
        GameCenterIsGameInstalled,
        AnalyticsStartServices,
        AnalyticsSendScreenMeasurement,
        AnalyticsSendEvent,
        FlurryStartSession,
        FlurryLogEvent,
        RateApp,
        AutoRateApp,
        SaveScreenshotToGallery,
        PostFacebookStory,
        ViralShare,
        ViralNewsletter,
        SetupLocalNotifications,
        NetworkStatus,
        OpenUrl,
        kCount
    };

    static const HostMethodRow& get(Id id);
    static const std::array<HostMethodRow, kCount>& all();

    static void callVoid(Id id, const std::vector<HostArg>& args = {});
    static bool callBool(Id id, const std::vector<HostArg>& args = {});
    static int callInt(Id id, const std::vector<HostArg>& args = {});
    // Into the caller's buffer, as HostBridge::callString.
    static const std::string& callString(std::string& buffer, Id id,
                                         const std::vector<HostArg>& args = {});
    // As HostBridge::callSecretString: the answer is a secret from the moment it arrives.
    static const std::string& callSecretString(std::string& buffer, Id id,
                                               const std::vector<HostArg>& args = {});
};
