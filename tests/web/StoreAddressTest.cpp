#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoreAddress.h"

namespace {

TEST(StoreAddressTest, StoreAddressesOpenTheStoresWebPage) {
    const std::string store = "https://play.google.com/store/apps/";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"market://details?id=com.kiwoapps.moonberrybakery",
         "https://play.google.com/store/apps/details?id=com.kiwoapps.moonberrybakery"},
        {"market://search?q=pub:Kiwo", "https://play.google.com/store/apps/search?q=pub:Kiwo"},
        {"https://www.example.com/privacy", "https://www.example.com/privacy"},
        {"MARKET://details?id=x", "MARKET://details?id=x"},  // only the game's own spelling
        {"market:/details", "market:/details"},
        {"", ""},
    };
    for (const auto& [url, expected] : cases) {
        EXPECT_EQ(storeWebAddress(url, store), expected) << url;
    }
}

}  // namespace
