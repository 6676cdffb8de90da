#pragma once

#include "petal/MenuItem.h"

namespace petal {
class LayerColor;
class Node;
}  // namespace petal

// What both promotion scenes share: their background by brand and orientation, and the title
// card (this game's icon, its name and the play button) in a transparent box of 0.6 × 0.2 of the
// background whose lower-left corner is at (0.2, 0.535) of it.
struct PromoTitleCard {
    static constexpr const char* kIconPicture = "Icon-144.png";
    static constexpr const char* kTitle = "Velora";
    static constexpr const char* kTitleFont = "Images/CrossPromoX/Vani.ttf";
    static constexpr const char* kPlayPicture = "CrossPromoX/cpx_scene_play_button.png";
    static constexpr const char* kScreenName = "CrossPromoX Scene";

    // Brand 1 Kiwo, else Lumzo; orientation 2 landscape, else portrait.
    static const char* backgroundPicture();
    // The card on `background`; the play button calls `onPlay`.
    static petal::LayerColor* addTo(petal::Node* background, petal::MenuCallback onPlay);
    // A fully transparent box of (w, h) × the background's size at (x, y) × it, on it.
    static petal::LayerColor* addBox(petal::Node* background, double x, double y, double w,
                                     double h);
    // A font size in points for the window's content scale.
    static float fontSize(float size);
};
