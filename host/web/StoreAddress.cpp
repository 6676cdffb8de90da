/*
 * Swaps a leading market scheme, matched case-sensitively, for the given web store prefix.
 */
#include "StoreAddress.h"

std::string storeWebAddress(const std::string& url, const std::string& webStore) {
    static const std::string kMarket = "market://";
    if (url.compare(0, kMarket.size(), kMarket) != 0) {
        return url;
    }
    return webStore + url.substr(kMarket.size());
}
