#pragma once

#include <cstdint>

#include "KiwoHouseAdsBGX.h"
#include "petal/Node.h"
#include "petal/ObserverPtr.h"
#include "petal/RefPtr.h"

namespace petal {
class Menu;
class Ref;
}  // namespace petal

// The publisher's own banner and interstitial, drawn from packaged pictures; touching either
// opens the publisher's page in the market (behind a parental gate when link-outs are gated).
//
// The banner touches the top edge, centred. While it is up this node is the director's
// notification node, and every frame it puts the banner into the running scene when the banner
// has no parent or its scene has left, so the banner reappears on each new scene the frame after
// a scene change. The check runs from the visit and, for frames that are not drawn (off-screen),
// from the update. The interstitial drops in from above over a dark background that takes every
// other touch. An interstitial still up when its scene leaves goes with it: background and menu
// are removed and forgotten, and the next scene takes touches as usual. Showing it again while
// it is up does nothing. One shared instance, created on first use and never destroyed.
class KiwoHouseAdsX : public petal::Node {
public:
    static constexpr const char* kBannerPicture = "KiwoHouseAds/Kiwo_House_Banner_Portrait.png";
    static constexpr const char* kInterstitialPicture =
        "KiwoHouseAds/Kiwo_House_Interstitial_Portrait.png";
    static constexpr const char* kClosePicture = "KiwoHouseAds/Kiwo_House_interstitial_close.png";
    static constexpr const char* kBadgePicture = "KiwoHouseAds/Googleplay.png";
    static constexpr const char* kPublisherPageURL = "market://search?q=pub:Kiwo Apps";
    static constexpr int kInterstitialTouchPriority = KiwoHouseAdsBGX::kTouchPriority - 1;
    static constexpr int kCloseTouchPriority = KiwoHouseAdsBGX::kTouchPriority - 2;
    static constexpr std::uint8_t kBackgroundOpacity = 140;
    static constexpr int kInterstitialZOrder = 1;
    static constexpr float kDropSeconds = 1.0f;

    static KiwoHouseAdsX* sharedKiwoHouseAdsX();

    // A second show while the banner is up keeps the first banner.
    void NHA_showHouseBannerAd();
    void NHA_hideHouseBannerAd();
    void NHA_showHouseInterstitialAd();
    void NHA_hideHouseInterstitialAd();

    void NHA_BannerClicked(petal::Ref* sender);
    // Opens the publisher's page, then hides the interstitial.
    void NHA_InterstitialClicked(petal::Ref* sender);
    void NHA_CrossClicked(petal::Ref* sender);
    void NHA_GotoStore();

    void visit(petal::Renderer& renderer, const petal::AffineTransform& parentTransform) override;
    void update(float dt) override;

    // Told by the interstitial's background when it leaves its scene.
    void interstitialBackgroundLeft(KiwoHouseAdsBGX* leaving);

    petal::Menu* getBannerMenu() const { return bannerMenu.get(); }
    petal::Menu* getInterstitialMenu() const { return interstitialMenu.get(); }
    KiwoHouseAdsBGX* getBackground() const { return background; }

private:
    KiwoHouseAdsX() = default;
    void attachBannerToRunningScene();

    petal::RefPtr<petal::Menu> bannerMenu;           // held while the banner is up
    petal::RefPtr<petal::Menu> interstitialMenu;     // held while the interstitial is up
    petal::ObserverPtr<KiwoHouseAdsBGX> background;  // owned by the scene it was added to
};
