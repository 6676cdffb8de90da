#pragma once

#include <array>

namespace petal {
class Node;
class Sprite;
}  // namespace petal

// What the facial scenes put on the girl: the towel round her, and the four pimples and six stray
// hairs on her face (the last two hairs smaller and tilted), all at fractions of the background.
class FacialDecor {
public:
    static constexpr const char* kTowelPicture = "2_FacialMode/1_SoapScene/towel.png";
    static constexpr const char* kPimpleLeftPicture = "2_FacialMode/3_AcnneScene/pimple_left.png";
    static constexpr const char* kPimpleRightPicture = "2_FacialMode/3_AcnneScene/pimple_right.png";
    static constexpr const char* kPimpleFrontPicture = "2_FacialMode/3_AcnneScene/pimple_front.png";
    static constexpr const char* kPimpleBottomPicture =
        "2_FacialMode/3_AcnneScene/pimple_bottom.png";
    static constexpr const char* kHairPicture = "2_FacialMode/3_AcnneScene/hair_left_eye.png";
    static constexpr int kTowelZOrder = 1;
    static constexpr int kTowelTag = 1;

    // Owned by the scene graph.
    struct Blemishes {
        petal::Sprite* pimpleLeft;
        petal::Sprite* pimpleRight;
        petal::Sprite* pimpleFront;
        petal::Sprite* pimpleBottom;
        std::array<petal::Sprite*, 6> hairs;
    };

    // The towel on the girl's layer at (0.015 L, 0.45 L), L being the layer's height, in place
    // of one she wears already.
    static petal::Sprite* addTowel(petal::Node* girl);
    // The pimples (left, right, front, bottom) then the hairs, added to `background` in that
    // order.
    static Blemishes addBlemishes(petal::Sprite* background, int pimpleZOrder, int hairZOrder);
};
