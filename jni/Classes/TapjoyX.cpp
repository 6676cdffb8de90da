/*
 * Passes the connect request to the host as one void call, returning nothing.
 */
#include "TapjoyX.h"

#include "AdHostMethods.h"

void TapjoyX::requestTapjoyConnect(const std::string& applicationId, const std::string& secretKey) {
    AdHostMethods::callVoid(AdHostMethods::TapjoyRequestConnect,
                            {applicationId, HostArg::secretText(secretKey)});
}
