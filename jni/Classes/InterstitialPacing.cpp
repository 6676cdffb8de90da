/*
 * Keeps the interval in force, the build's value it falls back to, and the time of the last
 * interstitial in file-wide variables. allowsAnother only reads them, so a show starts the wait
 * once recordShown is called. configure can replace the interval at any moment without touching
 * the recorded time.
 */
#include "InterstitialPacing.h"

#include "VeloraSettings.h"
#include "petal/Log.h"

namespace {

int buildSeconds = VeloraSettings::kMinInterstitialSeconds;
int currentSeconds = buildSeconds;
bool anyShown = false;
double lastShownAt = 0;

}  // namespace

bool InterstitialPacing::allowsAnother(double now) {
    if (currentSeconds <= 0 || !anyShown) {
        return true;
    }
    // With an interval of 30 and a show at 100, a call at 129.5 is refused and one at 130 is
    // allowed.
    return now - lastShownAt >= currentSeconds;
}

void InterstitialPacing::recordShown(double now) {
    anyShown = true;
    lastShownAt = now;
}

int InterstitialPacing::minimumSeconds() {
    return currentSeconds;
}

void InterstitialPacing::setBuildSeconds(int seconds) {
    buildSeconds = seconds;
    currentSeconds = seconds;
}

int InterstitialPacing::documentSeconds(const json_t* document) {
    const json_t* member = json_object_get(document, kDocumentMember);
    if (member == nullptr) {
        return kNotSet;
    }
    if (!json_is_integer(member)) {
        return kMalformed;
    }
    const json_int_t seconds = json_integer_value(member);
    // The range is tested on the wide json_int_t before the cast, so 2147483648 gives kMalformed
    // instead of a wrapped int.
    return seconds >= 0 && seconds <= kMaxSeconds ? static_cast<int>(seconds) : kMalformed;
}

void InterstitialPacing::configure(const json_t* document) {
    const int seconds = documentSeconds(document);
    if (seconds == kMalformed) {
        petal::log("%s ignored: not a whole number from 0 to %d", kDocumentMember, kMaxSeconds);
    }
    // kNotSet and kMalformed are both negative and select the build's value; 0 is a real setting
    // and turns the wait off.
    currentSeconds = seconds >= 0 ? seconds : buildSeconds;
}

void InterstitialPacing::reset() {
    setBuildSeconds(VeloraSettings::kMinInterstitialSeconds);
    anyShown = false;
    lastShownAt = 0;
}
