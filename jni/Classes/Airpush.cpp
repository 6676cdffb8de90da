/*
 * Passes both Airpush start requests to the host as void calls without arguments.
 */
#include "Airpush.h"

#include "AdHostMethods.h"

void Airpush::startAirpushSmartAds() {
    AdHostMethods::callVoid(AdHostMethods::AirpushStartSmartAds);
}

void Airpush::startAirpushAllAds() {
    AdHostMethods::callVoid(AdHostMethods::AirpushStartAllAds);
}
