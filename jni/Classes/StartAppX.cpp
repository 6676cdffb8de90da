/*
 * Forwards each interstitial call to the host through AdHostMethods, naming the method by its id.
 */
#include "StartAppX.h"

#include "AdHostMethods.h"

void StartAppX::SA_initInterstial() {
    AdHostMethods::callVoid(AdHostMethods::StartAppInitInterstitial);
}

void StartAppX::SA_presentInterstial() {
    AdHostMethods::callVoid(AdHostMethods::StartAppPresentInterstitial);
}
