/*
 * Gives unnamed nodes of a tree the names of the layer members that refer to them. A static table
 * pairs each name with a finder, which casts a node to one layer type and calls one getter on it.
 * The walk goes parent first and tries every visited node against the whole table. Names are
 * written into the live nodes themselves, so a later walk finds the earlier names in place and
 * leaves them alone.
 */
#include "SceneNames.h"

#include <functional>
#include <vector>

#include "AcnneScene.h"
#include "BaseScene.h"
#include "CharacterLayer.h"
#include "DressupScene.h"
#include "EndGameScene.h"
#include "FaceMaskScene.h"
#include "MainMenuScene.h"
#include "ModeSelectionScene.h"
#include "PlayGameScene.h"
#include "SoapScene.h"
#include "SteamScene.h"
#include "WardrobeScene.h"
#include "petal/LayerColor.h"
#include "petal/MenuItemImage.h"
#include "petal/MenuItemSprite.h"
#include "petal/Node.h"
#include "petal/ProgressTimer.h"
#include "petal/ScrollView.h"

namespace {

using Finder = std::function<petal::Node*(petal::Node*)>;

// The member a getter of the scene's layer returns, when `node` is such a layer.
template <class Layer, class Member>
Finder member(Member* (Layer::*getter)() const) {
    // The getter is captured by value, so the finder can be kept in the table and called at any
    // time. The cast gives null for a node of another type and for a null node, and the getter
    // then isn't called. It also matches classes derived from Layer, so one node can match entries
    // of several layer types. Member has to be a complete type derived from petal::Node for the
    // result to convert, hence the petal includes above.
    return [getter](petal::Node* node) -> petal::Node* {
        const auto* layer = dynamic_cast<const Layer*>(node);
        return layer != nullptr ? (layer->*getter)() : nullptr;
    };
}

struct NamedMember {
    const char* name;
    Finder find;
};

// Built once, on the first call, and shared by all later ones. Names needn't be unique: "wipe" is
// listed for both SoapScene and SteamScene, and "characterLayer" for four layers, so a name tells
// nodes apart within one layer rather than across a tree. Order matters when two entries reach the
// same node, because the earlier one names it and the later one finds the name taken.
const std::vector<NamedMember>& namedMembers() {
    static const std::vector<NamedMember> members = {
        {"background", member(&BaseScene::getBackground)},
        {"nextButton", member(&BaseScene::getNextButton)},
        {"backButton", member(&BaseScene::getBackButton)},
        {"iconBanner", member(&BaseScene::getIconBanner)},
        {"title", member(&MainMenuScene::getTitle)},
        {"playButton", member(&MainMenuScene::getPlayButton)},
        {"moreFunButton", member(&MainMenuScene::getMoreFunButton)},
        {"feedbackButton", member(&MainMenuScene::getFeedbackButton)},
        {"privacyButton", member(&MainMenuScene::getPrivacyButton)},
        {"privacyNotice", member(&MainMenuScene::getPrivacyNotice)},
        {"facialButton", member(&ModeSelectionScene::getFacialButton)},
        {"makeupButton", member(&ModeSelectionScene::getMakeupButton)},
        {"dressupButton", member(&ModeSelectionScene::getDressupButton)},
        {"characterLayer", member(&SoapScene::getCharacterLayer)},
        {"soap", member(&SoapScene::getSoap)},
        {"foam", member(&SoapScene::getFoam)},
        {"wipe", member(&SoapScene::getWipe)},
        {"water", member(&SoapScene::getWater)},
        {"bottle", member(&SoapScene::getBottle)},
        {"progressFrame", member(&SoapScene::getProgressFrame)},
        {"progressBar", member(&SoapScene::getProgressBar)},
        {"steamer", member(&SteamScene::getSteamer)},
        {"steamerButton", member(&SteamScene::getSteamerButton)},
        {"light", member(&SteamScene::getLight)},
        {"steam", member(&SteamScene::getSteam)},
        {"wipe", member(&SteamScene::getWipe)},
        {"pointingArrow", member(&SteamScene::getPointingArrow)},
        {"characterLayer", member(&AcnneScene::getCharacterLayer)},
        {"pimpleLeft", member(&AcnneScene::getPimpleLeft)},
        {"pimpleRight", member(&AcnneScene::getPimpleRight)},
        {"pimpleFront", member(&AcnneScene::getPimpleFront)},
        {"pimpleBottom", member(&AcnneScene::getPimpleBottom)},
        {"pimplePlucker", member(&AcnneScene::getPimplePlucker)},
        {"hairPlucker", member(&AcnneScene::getHairPlucker)},
        {"characterLayer", member(&FaceMaskScene::getCharacterLayer)},
        {"shelf", member(&FaceMaskScene::getShelf)},
        {"shelfCucumber", member(&FaceMaskScene::getShelfCucumber)},
        {"leftCucumber", member(&FaceMaskScene::getLeftCucumber)},
        {"rightCucumber", member(&FaceMaskScene::getRightCucumber)},
        {"faceMask", member(&FaceMaskScene::getFaceMask)},
        {"bowl", member(&FaceMaskScene::getBowl)},
        {"brush", member(&FaceMaskScene::getBrush)},
        {"brushColor", member(&FaceMaskScene::getBrushColor)},
        {"sponge", member(&FaceMaskScene::getSponge)},
        {"progressFrame", member(&FaceMaskScene::getProgressFrame)},
        {"progressBar", member(&FaceMaskScene::getProgressBar)},
        {"table", member(&WardrobeScene::getTable)},
        {"flower", member(&WardrobeScene::getFlower)},
        {"nextSpriteButton", member(&WardrobeScene::getNextSpriteButton)},
        {"crownSprite", member(&DressupScene::getCrownSprite)},
        {"characterLayer", member(&EndGameScene::getCharacterLayer)},
        {"frame", member(&EndGameScene::getFrame)},
        {"whiteLayer", member(&EndGameScene::getWhiteLayer)},
        {"homeButton", member(&EndGameScene::getHomeButton)},
        {"cameraButton", member(&EndGameScene::getCameraButton)},
        {"crownSprite", member(&EndGameScene::getCrownSprite)},
        {"scrollView", member(&PlayGameScene::getScrollView)},
    };
    return members;
}

void nameMembersOf(petal::Node* node) {
    for (const NamedMember& entry : namedMembers()) {
        // Null here means either that the node is not the entry's layer type or that the layer's
        // member is null at present. The node found gets its name through the layer, whether or
        // not the walk would reach it as a child.
        petal::Node* found = entry.find(node);
        if (found != nullptr && found->getName().empty()) {
            found->setName(entry.name);
        }
    }
}

}  // namespace

// A layer names its members before the walk goes down to the children, so when two layers hold the
// same node, the outer one decides its name. The null check lets a caller pass a missing scene and
// ends the call without effect. The recursion goes as deep as the tree.
void SceneNames::nameMembers(petal::Node* root) {
    if (root == nullptr) {
        return;
    }
    nameMembersOf(root);
    for (petal::Node* child : root->getChildren()) {
        nameMembers(child);
    }
}
