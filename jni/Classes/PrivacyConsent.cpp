/*
 * Decides whether work may start by comparing the version stored at the last okay with this
 * build's, and queues work that may not. whenAccepted fills the queue while isWaiting is true, and
 * accept empties it. The version and the switch live in memory only; the okay lives in
 * UserDefault.
 */
#include "PrivacyConsent.h"

#include <utility>

#include "VeloraSettings.h"
#include "petal/Log.h"
#include "petal/UserDefault.h"

namespace {

int buildVersion = VeloraSettings::kPrivacyPolicyVersion;
bool waitsForNotice = VeloraSettings::kAdsAfterNotice;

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
    petal::log("Privacy notice accepted (policy version %d)", buildVersion);
    std::vector<Start> starts;
    // The okay is stored by now, so a start that calls whenAccepted runs its work at once.
    // Swapping first keeps the loop on its own list, whatever the starts do to the queue.
    starts.swap(waiting());
    for (Start& start : starts) {
        start();
    }
}

void PrivacyConsent::whenAccepted(Start start) {
    if (!isWaiting()) {
        start();
        return;
    }
    waiting().push_back(std::move(start));
}

bool PrivacyConsent::isWaiting() {
    return waitsForNotice && !isAccepted();
}

void PrivacyConsent::setWaitsForNotice(bool waits) {
    // Turning the switch off does not run starts already queued; accept still does that.
    waitsForNotice = waits;
}

// The stored okay is left as it is.
void PrivacyConsent::reset() {
    waiting().clear();
    waitsForNotice = VeloraSettings::kAdsAfterNotice;
    buildVersion = VeloraSettings::kPrivacyPolicyVersion;
}

std::vector<PrivacyConsent::Start>& PrivacyConsent::waiting() {
    static std::vector<Start>* starts = new std::vector<Start>();
    return *starts;
}
