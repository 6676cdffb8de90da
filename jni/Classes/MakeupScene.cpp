/*
 * Offers three makeup grids on the wardrobe table and puts each pick on the girl. A table button's
 * handler passes its row of kCategories to openCategory, and that row names both the item list and
 * the handler for a pick. The pick handler stores the item in the player, has the character layer
 * replace the matching sprite, adds sparkles there and ends in finishChoice. The choice is
 * therefore kept in the player, not in a field of this scene.
 */
#include "MakeupScene.h"

#include "CharacterLayer.h"
#include "DressupScene.h"
#include "FaceMaskScene.h"
#include "GameAccess.h"
#include "GameManager.h"
#include "Player.h"
#include "PopupLayer.h"
#include "ScenePictures.h"
#include "SoundManager.h"

namespace {

constexpr float kWobble = 10;

// The table's categories, left to right.
enum CategoryIndex { kBlush, kEyeShade, kLipstick };
// The rows stand in the order of CategoryIndex because the click handlers pick them by it:
// kEyeShade is 1, so the eye shade row has to stay second.
const WardrobeScene::Category<MakeupScene> kCategories[3] = {
    {MakeupScene::kBlushButtonPicture, kWobble, &GameManager::blushItems,
     &MakeupScene::onBlushButtonClicked, &MakeupScene::blushButtonClicked},
    {MakeupScene::kEyeShadeButtonPicture, -kWobble, &GameManager::eyeshadeItems,
     &MakeupScene::onEyeShadeButtonClicked, &MakeupScene::eyeShadeButtonClicked},
    {MakeupScene::kLipstickButtonPicture, kWobble, &GameManager::lipstickItems,
     &MakeupScene::onLipstickButtonClicked, &MakeupScene::lipstickButtonClicked},
};

}  // namespace

petal::Scene* MakeupScene::scene() {
    return sceneWith(create());
}

MakeupScene* MakeupScene::create() {
    return petal::createAutoreleased<MakeupScene>();
}

bool MakeupScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    // The neighbours' pictures decode while this scene plays.
    using S = ScenePictures::Scene;
    ScenePictures::prefetch({S::Dressup, S::FaceMask, S::ModeSelection});
    setTouchEnabled(false);
    setContents();
    player()->currentStage = Player::kMakeupStage;
    setTouchEnabled(true);
    setTouchMode(petal::TouchMode::AllAtOnce);
    return true;
}

void MakeupScene::setContents() {
    setBackground(kBackground);
    setNavButtons(false);
    placeBackButton();
    addCharacterLayer();
    addButtonsTop();
    addNextSpriteButton();
    startStartupWait();
}

void MakeupScene::addCharacterLayer() {
    addGirl();
    characterLayer->replaceHairSprite();
}

void MakeupScene::addButtonsTop() {
    WardrobeScene::addButtonsTop(this, kCategories);
}

void MakeupScene::onLipstickButtonClicked(petal::Ref*) {
    openCategory(this, kCategories[kLipstick]);
}

void MakeupScene::onEyeShadeButtonClicked(petal::Ref*) {
    openCategory(this, kCategories[kEyeShade]);
}

void MakeupScene::onBlushButtonClicked(petal::Ref*) {
    openCategory(this, kCategories[kBlush]);
}

void MakeupScene::lipstickButtonClicked(petal::Ref* item) {
    SoundManager::sharedSoundManager()->playButtonClick();
    // The cast is unchecked, so the item must be a Lipstick; the row's list, lipstickItems, is
    // what ensures it. The replace call below is given no item, so the choice is stored first.
    player()->lipstick = static_cast<Lipstick*>(item);
    characterLayer->replaceLipstickSprite();
    addSparkles(0.515, 0.3);
    finishChoice(true);
}

void MakeupScene::eyeShadeButtonClicked(petal::Ref* item) {
    SoundManager::sharedSoundManager()->playButtonClick();
    player()->eyeshade = static_cast<Eyeshade*>(item);
    characterLayer->replaceEyeShadesSprite();
    addSparkles(0.35, 0.5);
    addSparkles(0.65, 0.5);
    finishChoice(false);
}

void MakeupScene::blushButtonClicked(petal::Ref* item) {
    SoundManager::sharedSoundManager()->playButtonClick();
    player()->blush = static_cast<Blush*>(item);
    characterLayer->replaceBlushesSprite();
    addSparkles(0.3, 0.35);
    addSparkles(0.65, 0.35);
    finishChoice(false);
}

// The pick handlers call this last, after the girl's sprite is replaced. Only the lipstick handler
// passes true.
void MakeupScene::finishChoice(bool withSplashes) {
    // The click answered the button; a chime greets the choice landing on the girl.
    SoundManager::sharedSoundManager()->playSparkleSound();
    characterLayer->react();
    setTouchEnabled(true);
    const Player* look = player();
    // One chosen kind is enough to move on; the other two may still be null. The table goes down
    // whatever this test gives.
    if (look->blush || look->eyeshade || look->lipstick) {
        showNextSpriteButton();
        if (withSplashes) {
            addCameraSplashes();
        }
    }
    lowerTable();
}

void MakeupScene::nextBtnPressed() {
    goForward(DressupScene::scene());
}

void MakeupScene::prevBtnPressed() {
    goBack(FaceMaskScene::scene());
}
