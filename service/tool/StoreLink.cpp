/*
 * Accepts a link by its scheme and host, and lists the allowed hosts. Unprintable links are
 * refused first; then the market scheme needs some text after it, and https needs a host from
 * VeloraSettings::kStoreHosts.
 */
#include "StoreLink.h"

#include <algorithm>
#include <iterator>

#include "VeloraSettings.h"

namespace {

const std::string kMarket = "market://";
const std::string kHttps = "https://";

bool isPrintable(const std::string& link) {
    // unsigned char keeps UTF-8 bytes above 0x7f from turning negative and being refused.
    return std::all_of(link.begin(), link.end(),
                       [](unsigned char c) { return c > ' ' && c != 0x7f; });
}

bool isStoreHost(const std::string& host) {
    return std::any_of(std::begin(VeloraSettings::kStoreHosts),
                       std::end(VeloraSettings::kStoreHosts),
                       [&host](const char* storeHost) { return host == storeHost; });
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

bool StoreLink::isStoreAddress(const std::string& link) {
    if (!isPrintable(link)) {
        return false;
    }
    if (startsWith(link, kMarket)) {
        return link.size() > kMarket.size();
    }
    if (!startsWith(link, kHttps)) {
        return false;
    }
    // Without a delimiter hostEnd is npos, and substr then takes the rest of the link as the host.
    const std::size_t hostEnd = link.find_first_of("/?#", kHttps.size());
    return isStoreHost(link.substr(kHttps.size(), hostEnd - kHttps.size()));
}

std::string StoreLink::hostList() {
    std::string list;
    for (const char* host : VeloraSettings::kStoreHosts) {
        list += (list.empty() ? "" : ", ") + std::string(host);
    }
    return list;
}
