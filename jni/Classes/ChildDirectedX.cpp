/*
 * Passes the build's audience setting, or one given by a caller, to the host as a single boolean.
 */
#include "ChildDirectedX.h"

#include "AdHostMethods.h"
#include "VeloraSettings.h"

void ChildDirectedX::tellHost() {
    setChildDirected(VeloraSettings::kChildDirected);
}

void ChildDirectedX::setChildDirected(bool childDirected) {
    AdHostMethods::callVoid(AdHostMethods::SetChildDirected,
                            {HostArg::booleanValue(childDirected)});
}
