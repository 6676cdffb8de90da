#include "PrivacyConsent.h"

#include "VeloraSettings.h"
#include "petal/UserDefault.h"

namespace {

int buildVersion = VeloraSettings::kPrivacyPolicyVersion;

// The version a stored okay accepted: 0 for none, 1 for an okay stored before versions.
int acceptedVersion() {
    petal::UserDefault* settings = petal::UserDefault::sharedUserDefault();
    if (!settings->getBoolForKey(PrivacyConsent::kAcceptedKey)) {
        return 0;
    }
    return settings->getIntegerForKey(PrivacyConsent::kVersionKey, 1);
}

}  // namespace

bool PrivacyConsent::isAccepted() {
    return acceptedVersion() >= buildVersion;
}

int PrivacyConsent::policyVersion() {
    return buildVersion;
}

void PrivacyConsent::setPolicyVersion(int version) {
    buildVersion = version;
}

void PrivacyConsent::accept() {
    petal::UserDefault* settings = petal::UserDefault::sharedUserDefault();
    settings->setBoolForKey(kAcceptedKey, true);
    settings->setIntegerForKey(kVersionKey, buildVersion);
    settings->flush();
}
