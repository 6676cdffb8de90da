/*
 * Both methods are single void calls to the host's service methods, so callers learn nothing of
 * the outcome.
 */
#include "ViralX.h"

#include "ServiceHostMethods.h"

void ViralX::viralShare(const std::string& text1, const std::string& text2,
                        const std::string& text3) {
    ServiceHostMethods::callVoid(ServiceHostMethods::ViralShare, {text1, text2, text3});
}

void ViralX::viralNewsletter() {
    ServiceHostMethods::callVoid(ServiceHostMethods::ViralNewsletter);
}
