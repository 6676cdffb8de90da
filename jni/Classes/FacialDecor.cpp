/*
 * Dresses the girl for the facial scenes, placing every picture by fractions of its parent's size
 * so that the layout scales with it. No state is kept here: the sprites belong to the node they
 * are added to, and callers get plain pointers to them.
 */
#include "FacialDecor.h"

#include "Lengths.h"
#include "petal/Sprite.h"

namespace {

constexpr float kSmallHairScale = 0.7f;
constexpr float kSmallHairRotation = 10;

// The place is a fraction of the background: x = 0.35 on one 1000 wide gives 350.
petal::Sprite* addAt(petal::Sprite* background, const char* picture, double x, double y,
                     int zOrder) {
    const petal::Size& size = background->getContentSize();
    petal::Sprite* sprite = petal::Sprite::create(picture);
    sprite->setPosition(at(x * size.width), at(y * size.height));
    background->addChild(sprite, zOrder);
    return sprite;
}

}  // namespace

// The soap scene's girl is the player's own layer, kept from visit to visit: a towel she already
// wears gives way to the new one, or every visit would add one more.
petal::Sprite* FacialDecor::addTowel(petal::Node* girl) {
    // Removal has to come before the adding: both towels carry kTowelTag, so afterwards the tag
    // would no longer tell them apart.
    girl->removeChildByTag(kTowelTag);
    const double layerHeight = girl->getContentSize().height;
    petal::Sprite* towel = petal::Sprite::create(kTowelPicture);
    towel->setPosition(at(0.015 * layerHeight), at(0.45 * layerHeight));
    girl->addChild(towel, kTowelZOrder, kTowelTag);
    return towel;
}

FacialDecor::Blemishes FacialDecor::addBlemishes(petal::Sprite* background, int pimpleZOrder,
                                                 int hairZOrder) {
    Blemishes added{};
    added.pimpleLeft = addAt(background, kPimpleLeftPicture, 0.35, 0.35, pimpleZOrder);
    added.pimpleRight = addAt(background, kPimpleRightPicture, 0.65, 0.35, pimpleZOrder);
    added.pimpleFront = addAt(background, kPimpleFrontPicture, 0.5, 0.6, pimpleZOrder);
    added.pimpleBottom = addAt(background, kPimpleBottomPicture, 0.5, 0.22, pimpleZOrder);

    // A row's index is also the hair's index in `hairs`. Rows 4 and 5 are the ones shrunk and
    // tilted below, so reordering the table changes which hairs are small.
    const double hairPlaces[6][2] = {{0.35, 0.52}, {0.6, 0.51},   {0.42, 0.515},
                                     {0.7, 0.51},  {0.37, 0.505}, {0.65, 0.505}};
    for (int i = 0; i < 6; ++i) {
        added.hairs[i] =
            addAt(background, kHairPicture, hairPlaces[i][0], hairPlaces[i][1], hairZOrder);
    }
    for (petal::Sprite* small : {added.hairs[4], added.hairs[5]}) {
        small->setRotation(kSmallHairRotation);
        small->setScale(kSmallHairScale);
    }
    return added;
}
