#pragma once

// What the cross-promotion tests share: a device whose installed packages the test names, the
// URLs the game opened and the analytics events it recorded, and the kit's state put back after
// each test.

#include <set>
#include <string>
#include <vector>

#include "CrossPromo.h"
#include "CrossPromoX.h"
#include "GameManager.h"
#include "HostBridge.h"
#include "KiwoParentalGateX.h"
#include "PrivacyConsent.h"
#include "SceneTestSupport.h"
#include "VeloraSettings.h"
#include "petal/Array.h"

namespace petal {
namespace test {

class CrossPromoFixture : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The described flow: nothing waits for the privacy notice.
        PrivacyConsent::setWaitsForNotice(false);
        // Link-outs open at once unless a test gates them.
        KiwoParentalGateX::setLinkOutsGated(false);
        test::recordOpenedURLs(opened);
        HostBridge::registerMethod(HostBridge::kAdsHandler, "isApplicationInstalled",
                                   "(Ljava/lang/String;)Z",
                                   [this](const std::vector<HostArg>& args) {
                                       return HostValue::ofBool(installed.count(args[0].text) > 0);
                                   });
        HostBridge::setTraceHook([this](const HostCall& call, bool) {
            if (call.method == "GASendEvent") {
                events.push_back(call.args[0].text + " " + call.args[1].text + " " +
                                 call.args[2].text);
            } else if (call.method == "GASendScreenMeasure") {
                screens.push_back(call.args[0].text);
            }
        });
    }
    void TearDown() override {
        PrivacyConsent::reset();
        KiwoParentalGateX::setLinkOutsGated(VeloraSettings::kGateLinkOuts);
        HostBridge::setTraceHook(nullptr);
        HostBridge::unregisterAllMethods();
        GameManager* manager = GameManager::sharedGameManager();
        manager->publisherBrand = PublisherBrand::KiwoApps;
        manager->orientation = Orientation::Portrait;
        manager->bannerPosition = BannerPosition::Top;
        manager->showPlayGamePromo = false;
        manager->isHouseAdBannerOn = false;
        manager->isConfigRequestPending = true;
        promotion->CPX_setGamesItemsOnResponse(nullptr);
        promotion->CPX_releaseLoading();
        SceneTest::TearDown();
    }

    // Every built-in game installed but those at `notInstalled` (indexes into the list).
    void installAllBut(const std::vector<std::size_t>& notInstalled) {
        RefPtr<Array> games = promotion->getGameItemsFromLocal();
        installed.clear();
        for (std::size_t index = 0; index < games->count(); ++index) {
            installed.insert(static_cast<CrossPromo*>(games->objectAtIndex(index))->packageName());
        }
        for (std::size_t index : notInstalled) {
            installed.erase(static_cast<CrossPromo*>(games->objectAtIndex(index))->packageName());
        }
    }

    // A server-style list of built-in games whose icons are at `icons` (one per entry).
    static Array* listWithIcons(const std::vector<std::string>& icons) {
        Array* list = Array::create();
        int32_t priority = 1;
        for (const std::string& icon : icons) {
            const std::string package = "com.example.game" + std::to_string(priority);
            list->addObject(CrossPromo::create(priority, "Game " + std::to_string(priority),
                                               "http://promo.example.com/" + icon, icon,
                                               "market://details?id=" + package,
                                               "key-" + std::to_string(priority), package));
            ++priority;
        }
        return list;
    }

    CrossPromoX* promotion = CrossPromoX::sharedCrossPromoX();
    GameManager* manager = GameManager::sharedGameManager();
    std::set<std::string> installed;
    std::vector<std::string> opened;
    std::vector<std::string> events;
    std::vector<std::string> screens;
};

}  // namespace test
}  // namespace petal
