#pragma once

// Whether the parent has accepted the privacy notice of this build's policy version. Okay
// stores true under "KiwoPrivacyPolicy" and the version accepted under "KiwoPrivacyPolicyVersion";
// settings that hold only the first (written by a build before versions) count as version 1. A
// build whose version is newer asks again, once.
class PrivacyConsent {
public:
    static constexpr const char* kAcceptedKey = "KiwoPrivacyPolicy";
    static constexpr const char* kVersionKey = "KiwoPrivacyPolicyVersion";

    static bool isAccepted();
    // This build's policy version (VELORA_PRIVACY_POLICY_VERSION unless set).
    static int policyVersion();
    static void setPolicyVersion(int version);
    // Stores the acceptance of this build's version, flushed at once.
    static void accept();
};
