#pragma once

#include <string>

// The address a web page opens for `url`: a store address ("market://details?id=P",
// "market://search?q=pub:N") becomes the store's web page, `webStore` followed by what comes
// after "market://" ("https://play.google.com/store/apps/details?id=P"); any other is unchanged.
std::string storeWebAddress(const std::string& url, const std::string& webStore);
