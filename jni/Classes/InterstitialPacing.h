#pragma once

#include <jansson.h>

// A minimum interval between two interstitials of any network, on the clock the caller passes
// (the ad mediation passes the director's, on which paused time does not count). 0 lets every ready
// interstitial show. The build's value (VELORA_MIN_INTERSTITIAL_SECONDS, default 0) holds unless
// the configuration document sets its own in the optional top-level member
// "minInterstitialSeconds".
class InterstitialPacing {
public:
    static constexpr const char* kDocumentMember = "minInterstitialSeconds";
    // The largest interval a document may ask for (what the document checker accepts).
    static constexpr int kMaxSeconds = 2147483647;
    static constexpr int kNotSet = -1;
    static constexpr int kMalformed = -2;

    // False while the last interstitial shown, at `now` seconds, is more recent than the interval.
    static bool allowsAnother(double now);
    static void recordShown(double now);

    static int minimumSeconds();
    // The build's value (the desktop host's --min-interstitial-seconds); a document's replaces it.
    static void setBuildSeconds(int seconds);
    // What a document says: its whole number of seconds from 0 to kMaxSeconds, kNotSet when it
    // has no such member, kMalformed when the member is something else.
    static int documentSeconds(const json_t* document);
    // A document read: its interval, or the build's when it sets none (a malformed one is logged
    // and ignored).
    static void configure(const json_t* document);
    // The build's value again and no interstitial shown (tests).
    static void reset();
};
