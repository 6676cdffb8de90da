/*
 * Picks the promotion background and lays out the title card on it. addTo gets its box from
 * addBox, then places icon, title and play button in fractions of that box, so their places follow
 * the background's size. The font size goes through fontSize instead, since it depends on the
 * window's content scale.
 */
#include "PromoTitleCard.h"

#include <string>
#include <utility>

#include "GameManager.h"
#include "Lengths.h"
#include "petal/Director.h"
#include "petal/LabelTTF.h"
#include "petal/LayerColor.h"
#include "petal/Menu.h"
#include "petal/MenuItemImage.h"
#include "petal/Sprite.h"

const char* PromoTitleCard::backgroundPicture() {
    const GameManager* game = GameManager::sharedGameManager();
    const bool landscape = game->orientation == Orientation::Landscape;
    if (game->publisherBrand == PublisherBrand::KiwoApps) {
        return landscape ? "CrossPromoX/cpx_scene_kiwo_landscape.png"
                         : "CrossPromoX/cpx_scene_kiwo_portrait.png";
    }
    return landscape ? "CrossPromoX/cpx_scene_lumzo_landscape.png"
                     : "CrossPromoX/cpx_scene_lumzo_portrait.png";
}

petal::LayerColor* PromoTitleCard::addBox(petal::Node* background, double x, double y, double w,
                                          double h) {
    const petal::Size size = background->getContentSize();
    // Alpha 0 keeps the box itself invisible; it serves as a parent from whose corner the
    // children's places count.
    petal::LayerColor* box = petal::LayerColor::create(petal::Color4B(0, 0, 0, 0),
                                                       at(w * size.width), at(h * size.height));
    box->setPosition(at(x * size.width), at(y * size.height));
    background->addChild(box);
    return box;
}

petal::LayerColor* PromoTitleCard::addTo(petal::Node* background, petal::MenuCallback onPlay) {
    // On a background of 1000 × 500 the box is 600 × 100 with its corner at (200, 267.5).
    petal::LayerColor* card = addBox(background, 0.2, 0.535, 0.6, 0.2);
    const double width = card->getContentSize().width;
    const double height = card->getContentSize().height;

    petal::Sprite* icon = petal::Sprite::create(kIconPicture);
    icon->setPosition(at(0.2 * width), at(0.5 * height));
    card->addChild(icon);

    petal::LabelTTF* title = petal::LabelTTF::create(kTitle, kTitleFont, fontSize(28),
                                                     petal::Size(at(0.5 * width), at(0.7 * height)),
                                                     petal::TextAlignment::Center);
    title->setColor(petal::Color3B(0, 0, 0));
    // With the anchor at the lower-left corner, the title's area spans 0.425 to 0.925 of the
    // card's width and 0.185 to 0.885 of its height.
    title->setAnchorPoint(petal::Point(0, 0));
    title->setPosition(at(0.425 * width), at(0.185 * height));
    card->addChild(title);

    petal::MenuItemImage* play =
        petal::MenuItemImage::create(kPlayPicture, kPlayPicture, std::string(), std::move(onPlay));
    play->setPosition(at(0.68 * width), at(0.25 * height));
    // The nullptr ends the variable list of items.
    petal::Menu* menu = petal::Menu::create(play, nullptr);
    // At the card's corner, so that the play button's place counts from there too.
    menu->setPosition(0, 0);
    card->addChild(menu);
    return card;
}

float PromoTitleCard::fontSize(float size) {
    // At a content scale of 2, size 28 becomes 14.
    return size / petal::Director::sharedDirector()->getContentScaleFactor();
}
