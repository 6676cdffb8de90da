#pragma once

#include <functional>
#include <vector>

// Whether the parent has accepted the privacy notice of this build's policy version. Okay
// stores true under "KiwoPrivacyPolicy" and the version accepted under "KiwoPrivacyPolicyVersion";
// settings that hold only the first (written by a build before versions) count as version 1. A
// build whose version is newer asks again, once.
//
// While the notice is unanswered, the ad networks, the configuration request and analytics wait
// (VELORA_ADS_AFTER_NOTICE, ON by default): whenAccepted keeps what starts them, in order, until
// okay; analytics sent meanwhile are dropped.
class PrivacyConsent {
public:
    using Start = std::function<void()>;

    static constexpr const char* kAcceptedKey = "KiwoPrivacyPolicy";
    static constexpr const char* kVersionKey = "KiwoPrivacyPolicyVersion";

    static bool isAccepted();
    // This build's policy version (VELORA_PRIVACY_POLICY_VERSION unless set).
    static int policyVersion();
    static void setPolicyVersion(int version);
    // Stores the acceptance of this build's version (flushed at once), then runs what waited.
    static void accept();
    // Runs `start` now unless starts wait for the notice; else once it is accepted.
    static void whenAccepted(Start start);
    // True while starts and analytics wait for the notice.
    static bool isWaiting();
    // Whether they wait (VELORA_ADS_AFTER_NOTICE unless set).
    static void setWaitsForNotice(bool waits);
    // Forgets what waits and goes back to the build's settings (tests).
    static void reset();

private:
    static std::vector<Start>& waiting();
};
