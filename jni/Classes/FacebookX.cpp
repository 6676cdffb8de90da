/*
 * Hands the text to the host as PostFacebookStory's single argument.
 */
#include "FacebookX.h"

#include "ServiceHostMethods.h"

void FacebookX::FB_postWithLatestImage(const std::string& text) {
    ServiceHostMethods::callVoid(ServiceHostMethods::PostFacebookStory, {text});
}
