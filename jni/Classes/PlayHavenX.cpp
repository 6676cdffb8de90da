/*
 * Forwards both calls to the host with the placement as sole argument; neither hands a result back
 * to the caller.
 */
#include "PlayHavenX.h"

#include "AdHostMethods.h"

void PlayHavenX::PH_Initalize(const std::string&, const std::string&,
                              const std::string& placement) {
    AdHostMethods::callVoid(AdHostMethods::PlayHavenInitialize, {placement});
}

void PlayHavenX::PM_ShowInterstial(const std::string& placement) {
    AdHostMethods::callVoid(AdHostMethods::PlayHavenShowInterstitial, {placement});
}
