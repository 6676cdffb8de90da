#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace monkey {

// One seed's game: the simulated ad networks' plan, the window, and whether it plays the
// publisher's flow.
struct Plan {
    unsigned seed;
    const char* ads;  // the simulated networks' plan
    int width;
    int height;
    // The publisher's flow: every run starts at the loading scene and the play-game promotion,
    // on a cached configuration document that gives the banner slot to house ads, so the icon
    // banner is on every scene that admits it.
    bool crossPromotion = false;
};

// The game's scenes, every one of which a seed must visit.
inline const std::vector<std::string> kAllScenes = {
    "MainMenuScene", "ModeSelectionScene", "SoapScene",    "SteamScene",  "AcnneScene",
    "FaceMaskScene", "MakeupScene",        "DressupScene", "EndGameScene"};

// Besides the game's scenes, the publisher's flow must reach these.
inline const std::vector<std::string> kCrossPromotionSights = {"LoadingScene", "PlayGameScene",
                                                               "HouseIconsBannerLayer"};

inline std::ostream& operator<<(std::ostream& out, const Plan& plan) {
    return out << "seed " << plan.seed << ", " << plan.width << "x" << plan.height << ", "
               << plan.ads << (plan.crossPromotion ? ", cross-promotion" : "");
}

}  // namespace monkey
