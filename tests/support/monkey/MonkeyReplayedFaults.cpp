// The Monkey's replayed faults: the sequences of faults seen in play, the tools dragged at the
// window's edges and under the icon banner, and the touches off the privacy notice and the
// parental gate, each with its own check.
#include "Monkey.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "AcnneScene.h"
#include "BaseScene.h"
#include "DesktopServices.h"
#include "DressupScene.h"
#include "FaceMaskScene.h"
#include "FacialDecor.h"
#include "GameManager.h"
#include "HeapInUse.h"
#include "HostBridge.h"
#include "HostCallbacks.h"
#include "HouseIconsBannerLayer.h"
#include "KiwoParentalGateX.h"
#include "KiwoPrivacyPolicyX.h"
#include "LifeCycle.h"
#include "MainMenuScene.h"
#include "MakeupScene.h"
#include "ModeSelectionScene.h"
#include "OffscreenTest.h"
#include "PetalRenderer.h"
#include "PopupLayer.h"
#include "PrivacyConsent.h"
#include "SimulatedAdNetworks.h"
#include "SoapScene.h"
#include "SteamScene.h"
#include "TempDirectory.h"
#include "WardrobeScene.h"
#include "petal/Director.h"
#include "petal/FileUtils.h"
#include "petal/GLView.h"
#include "petal/LabelTTF.h"
#include "petal/Log.h"
#include "petal/MenuItem.h"
#include "petal/MenuItemImage.h"
#include "petal/MenuItemLabel.h"
#include "petal/Ref.h"
#include "petal/RefPtr.h"
#include "petal/Scene.h"
#include "petal/SimpleAudioEngine.h"
#include "petal/Sprite.h"
#include "petal/TextureCache.h"
#include "petal/Transition.h"

namespace test = petal::test;

namespace monkey {

// ---- the sequences of faults seen in play

bool Monkey::stillIn(const BaseScene* layer) const {
    petal::Director* director = petal::Director::sharedDirector();
    return currentLayer() == layer && director->getNextScene() == nullptr &&
           !dynamic_cast<petal::TransitionScene*>(director->getRunningScene());
}

void Monkey::tapNode(petal::Node* node) {
    tapAt(insideOf(test::worldBox(node)));
}

bool Monkey::replayFault() {
    BaseScene* layer = currentLayer();
    if (!stillIn(layer))
        return false;
    if (auto* steam = dynamic_cast<SteamScene*>(layer); steam && rubAfterSteamCleared(steam))
        return true;
    if (auto* dressup = dynamic_cast<DressupScene*>(layer);
        dressup && chance(0.4) && tapCrownOverButton(dressup))
        return true;
    if (auto* menu = dynamic_cast<MainMenuScene*>(layer))
        return chance(0.5) ? tapOffTheNotice(menu) : tapOffTheGate(menu);
    if (auto* wardrobe = dynamic_cast<WardrobeScene*>(layer)) {
        if (chance(0.3) && tapOpenPanel(wardrobe))
            return true;
        if (chance(0.5))
            return chooseOneAfterAnother(wardrobe);
        return closeGridWhileTableSinks(wardrobe);
    }
    return cancelStroke(layer);
}

// A category opened while the table sinks, its grid closed by its own button: the scene must
// answer touches again.
bool Monkey::closeGridWhileTableSinks(WardrobeScene* wardrobe) {
    if (wardrobe->getPopup() || !wardrobe->isTouchEnabled())
        return false;
    say("replay: a grid opened while the table sinks, closed by its own button");
    tapNode(wardrobe->getFlower());
    frames(35);
    std::vector<petal::MenuItem*> onTable = buttons(wardrobe->getTable());
    const auto isCross = [](petal::MenuItem* item) {
        return !test::findSprites(WardrobeScene::kCrossPicture, item).empty();
    };
    const auto cross = std::find_if(onTable.begin(), onTable.end(), isCross);
    if (cross == onTable.end() || !stillIn(wardrobe))
        return true;
    tapNode(*cross);
    frames(3);
    onTable = buttons(wardrobe->getTable());
    onTable.erase(std::remove_if(onTable.begin(), onTable.end(), isCross), onTable.end());
    if (onTable.empty() || !stillIn(wardrobe))
        return true;
    tapAt(insideOf(test::worldBox(pick(onTable))));
    PopupLayer* popup = wardrobe->getPopup();
    if (!popup || !stillIn(wardrobe))
        return true;
    frames(180 + below(30));
    petal::Sprite* close = test::findSprite("Common/cross.png", popup);
    if (!close || !stillIn(wardrobe) || wardrobe->getPopup() != popup)
        return true;
    tapNode(close->getParent());
    frames(40);
    if (stillIn(wardrobe) && !wardrobe->isTouchEnabled())
        fault(visitScene_ + " answers no touch after a grid was closed by its own button");
    return true;
}

// Raises the table and taps one of its categories (the one showing `picture`, when given).
PopupLayer* Monkey::openCategory(WardrobeScene* wardrobe, const char* picture) {
    tapNode(wardrobe->getFlower());
    frames(35);
    std::vector<petal::MenuItem*> categories;
    for (petal::MenuItem* item : buttons(wardrobe->getTable())) {
        const bool cross = !test::findSprites(WardrobeScene::kCrossPicture, item).empty();
        if (!cross && (!picture || !test::findSprites(picture, item).empty()))
            categories.push_back(item);
    }
    if (categories.empty() || !stillIn(wardrobe))
        return nullptr;
    tapNode(pick(categories));
    return stillIn(wardrobe) ? wardrobe->getPopup() : nullptr;
}

// Choices one after another in one visit, each grid opened after the last one left: the panels
// that left must go (the live-object bound on the next arrival sees any that stay).
bool Monkey::chooseOneAfterAnother(WardrobeScene* wardrobe) {
    if (wardrobe->getPopup() || !wardrobe->isTouchEnabled())
        return false;
    const int choices = 2 + below(3);
    say("replay: %d choices one after another", choices);
    for (int choice = 0; choice < choices && !over(); ++choice) {
        PopupLayer* popup = openCategory(wardrobe);
        if (!popup)
            return true;
        frames(185);
        if (!stillIn(wardrobe) || wardrobe->getPopup() != popup || !popup->gridCells)
            return true;
        std::vector<petal::MenuItem*> cells;
        const Rect view(popup->scrollView->convertToWorldSpace(Point()),
                        popup->scrollView->getViewSize());
        for (petal::MenuItem* item : buttons(popup)) {
            const Rect box = test::worldBox(item);
            if (popup->gridCells->containsObject(item) &&
                view.containsPoint(Point(box.getMidX(), box.getMidY())))
                cells.push_back(item);
        }
        if (cells.empty())
            return true;
        tapNode(pick(cells));
        frames(40);
    }
    return true;
}

// Taps on an open grid's rim and margin: nothing beneath may answer.
bool Monkey::tapOpenPanel(WardrobeScene* wardrobe) {
    PopupLayer* popup = wardrobe->getPopup();
    if (!popup && wardrobe->isTouchEnabled()) {
        popup = openCategory(wardrobe);
        frames(185);
        if (!stillIn(wardrobe) || wardrobe->getPopup() != popup)
            return true;
    }
    if (!popup || !popup->getParent() || popup->isLeaving() || popup->numberOfRunningActions())
        return false;
    say("replay: taps on the open grid's rim and margin");
    petal::RefPtr<PopupLayer> kept(popup);
    const petal::Size frame = popup->gridBackground->getContentSize();
    for (const Point& local : {Point(3, 0.5f * frame.height), Point(0.5f * frame.width, 8),
                               Point(frame.width - 3, 0.3f * frame.height)}) {
        tapAt(popup->gridBackground->convertToWorldSpace(local));
        if (!stillIn(wardrobe) || kept->getParent() != wardrobe || kept->isLeaving()) {
            fault("a tap on the open grid's panel in " + visitScene_ +
                  " reached what lies beneath");
            break;
        }
    }
    return true;
}

// The crown dropped on the home or next button, then tapped: the crown answers, not the button.
bool Monkey::tapCrownOverButton(DressupScene* dressup) {
    petal::Sprite* crown = dressup->getCrownSprite();
    if (dressup->getPopup() || !dressup->isTouchEnabled())
        return false;
    if (!test::isShown(crown)) {
        PopupLayer* popup = openCategory(dressup, DressupScene::kCrownButtonPicture);
        frames(185);
        if (!popup || !stillIn(dressup) || dressup->getPopup() != popup || !popup->gridCells ||
            popup->gridCells->count() == 0)
            return true;
        tapNode(static_cast<petal::Node*>(popup->gridCells->objectAtIndex(0)));
        frames(40);
        if (!stillIn(dressup) || !test::isShown(crown) || !dressup->isTouchEnabled())
            return true;
    }
    std::vector<petal::MenuItem*> targets;
    for (petal::MenuItem* item : buttons(dressup)) {
        if (!test::findSprites(BaseScene::kHomePicture, item).empty() ||
            !test::findSprites(WardrobeScene::kNextPicture, item).empty())
            targets.push_back(item);
    }
    if (targets.empty())
        return false;
    const Rect button = test::worldBox(pick(targets));
    const Point onButton(button.getMidX(), button.getMidY());
    const Rect crownBox = test::worldBox(crown);
    const Point from(crownBox.getMidX(), crownBox.getMidY());
    say("replay: the crown dropped on a button at %.0f %.0f, then tapped", onButton.x, onButton.y);
    down(0, from);
    frames(1);
    stroke(from, onButton, 6);
    up(0, onButton);
    frames(2);
    if (!stillIn(dressup))
        return true;
    tapAt(onButton);
    frames(5);
    if (!stillIn(dressup))
        fault("a tap on the crown over a button in DressupScene pressed the button");
    return true;
}

// Strokes over the face once the steam has cleared: the wipe leaves once.
bool Monkey::rubAfterSteamCleared(SteamScene* steam) {
    if (!steam->isSteamerStarted() && steam->isTouchEnabled()) {
        say("replay: the steamer started, to wipe the steam away");
        tapNode(steam->getSteamerButton());
        frames(11 * 60 + 15);
        if (!stillIn(steam))
            return true;
    }
    petal::Sprite* wipe = steam->getWipe();
    petal::Sprite* cloud = steam->getSteam();
    if (!cloud || !wipe || !test::isShown(wipe) || !onScreen(test::worldBox(wipe)) ||
        !steam->isTouchEnabled() || wipe->numberOfRunningActions() > 0)
        return false;
    say("replay: strokes over the face after the steam cleared");
    if (cloud->isVisible()) {
        // Wiped away first, in one long stroke over the cloud.
        Point at = insideOf(test::worldBox(wipe));
        down(0, at);
        frames(1);
        const Rect over = test::worldBox(cloud);
        for (int step = 0; step < 160 && cloud->isVisible() && !this->over(); ++step) {
            at = insideOf(over);
            move(0, at);
            frames(1);
        }
        up(0, at);
        if (!stillIn(steam) || cloud->isVisible())
            return true;
    }
    for (int strokes = 1 + below(4); strokes > 0 && !over(); --strokes) {
        Point at = insideOf(test::worldBox(wipe));
        down(0, at);
        frames(1);
        for (int step = 5 + below(20); step > 0 && !over(); --step) {
            at = nearTheGirl();
            move(0, at);
            frames(1);
        }
        up(0, at);
        if (!stillIn(steam))
            return true;
        if (wipe->numberOfRunningActions() > 1) {
            fault("the steam scene's wipe runs " + std::to_string(wipe->numberOfRunningActions()) +
                  " actions after the steam cleared");
            break;
        }
    }
    return true;
}

// A facial tool's stroke cancelled by the system: the next touch, begun away from every tool,
// must not drag it.
bool Monkey::cancelStroke(BaseScene* layer) {
    static const std::vector<std::string> held = {
        SoapScene::kSoapPicture,         SoapScene::kBottlePicture,
        SoapScene::kWipePicture,         AcnneScene::kPimplePluckerPicture,
        AcnneScene::kHairPluckerPicture, FaceMaskScene::kBrushPicture,
        FaceMaskScene::kSpongePicture};
    std::vector<petal::Sprite*> shown;
    for (const std::string& picture : held) {
        for (petal::Sprite* sprite : test::findSprites(picture, layer)) {
            if (test::isShown(sprite) && onScreen(test::worldBox(sprite)))
                shown.push_back(sprite);
        }
    }
    if (shown.empty())
        return false;
    petal::RefPtr<petal::Sprite> tool(pick(shown));
    Point at = insideOf(test::worldBox(tool));
    say("replay: a stroke cancelled, then a touch away from the tools");
    down(0, at);
    frames(1);
    for (int step = 3 + below(10); step > 0 && !over(); --step) {
        at = nearTheGirl();
        move(0, at);
        frames(1);
    }
    cancel(0, at);
    frames(70);  // tools going back to their places, or on to the next step, get there
    Point away;
    bool found = false;
    for (int attempt = 0; attempt < 20 && !found; ++attempt) {
        away = randomPoint();
        found = std::none_of(shown.begin(), shown.end(), [&](petal::Sprite* sprite) {
            return test::worldBox(sprite).containsPoint(away);
        });
    }
    if (!found || !stillIn(layer) || !tool->getParent())
        return true;
    const Point before = tool->getPosition();
    down(0, away);
    frames(1);
    for (int step = 3 + below(10); step > 0 && !over(); --step) {
        away = away + Point(uniform(-40, 40), uniform(-40, 40));
        move(0, away);
        frames(1);
    }
    up(0, away);
    frames(1);
    if (stillIn(layer) && tool->getParent() && tool->getPosition() != before)
        fault("a tool in " + visitScene_ + " followed a touch begun away from it after a cancel");
    return true;
}

// ---- dragged tools at the window's edges and under the icon banner

Rect Monkey::visibleRoom(const BaseScene* layer) const {
    const Rect background = test::worldBox(layer->getBackground());
    const float left = std::max(0.f, background.getMinX());
    const float right = std::min(size_.width, background.getMaxX());
    return Rect(left, 0, right - left, size_.height);
}

Rect Monkey::bannerStrip(BaseScene* layer) const {
    HouseIconsBannerLayer* banner = test::findFirst<HouseIconsBannerLayer>(layer);
    if (!banner || !test::isShown(banner) || banner->numberOfRunningActions() > 0)
        return Rect();
    return test::worldBox(banner);
}

bool Monkey::gripOn(petal::Sprite* tool, const std::vector<petal::Sprite*>& others,
                    Point& grip) const {
    std::vector<Rect> covers;
    for (petal::MenuItem* item : buttons())
        covers.push_back(test::worldBox(item));
    for (petal::Sprite* other : others) {
        if (other != tool)
            covers.push_back(test::worldBox(other));
    }
    const Rect box = test::worldBox(tool);
    for (float fx : {0.5f, 0.3f, 0.7f}) {
        for (float fy : {0.5f, 0.3f, 0.7f}) {
            const Point at(box.origin.x + fx * box.size.width, box.origin.y + fy * box.size.height);
            if (std::none_of(covers.begin(), covers.end(),
                             [&at](const Rect& cover) { return cover.containsPoint(at); })) {
                grip = at;
                return true;
            }
        }
    }
    return false;
}

Point Monkey::pastAnEdge(const Rect& strip) {
    const float w = size_.width, h = size_.height;
    const float past = static_cast<float>(uniform(0, 60));
    switch (below(strip.size.height > 0 ? 9 : 8)) {
        case 0:
            return Point(-past, uniform(0, h));
        case 1:
            return Point(w + past, uniform(0, h));
        case 2:
            return Point(uniform(0, w), h + past);
        case 3:
            return Point(uniform(0, w), -past);
        case 4:
            return Point(-past, -past);
        case 5:
            return Point(w + past, h + past);
        case 6:
            return Point(-past, h + past);
        case 7:
            return Point(w + past, -past);
        default:
            return insideOf(strip);
    }
}

void Monkey::dragToolAnywhere() {
    if (chance(0.25) && dragPastTheEdge(currentLayer()))
        return;
    dragTool();
}

// A tool dragged past an edge of the window, into a corner or under the icon banner: while the
// finger holds it, the whole tool stays in the room the window shows and clear of the banner,
// and once let go it can be picked up again where it lies.
bool Monkey::dragPastTheEdge(BaseScene* layer) {
    if (!layer)
        return false;
    static const std::vector<std::string> dragged = {
        SoapScene::kSoapPicture,           SoapScene::kBottlePicture,
        SoapScene::kWipePicture,  // also the steamer's wipe and the face mask's sponge
        AcnneScene::kPimplePluckerPicture, AcnneScene::kHairPluckerPicture,
        FaceMaskScene::kBrushPicture,      DressupScene::kCrownPicture};
    std::vector<petal::Sprite*> shown;
    for (const std::string& picture : dragged) {
        for (petal::Sprite* sprite : test::findSprites(picture, layer)) {
            if (test::isShown(sprite) && onScreen(test::worldBox(sprite)))
                shown.push_back(sprite);
        }
    }
    if (shown.empty() || !stillIn(layer) || !layer->isTouchEnabled())
        return false;
    petal::RefPtr<petal::Sprite> tool(pick(shown));
    Point grip;
    if (!gripOn(tool, shown, grip))
        return false;
    const Rect strip = bannerStrip(layer);
    const Point target = pastAnEdge(strip);
    say("replay: a tool dragged from %.0f %.0f past the edge to %.0f %.0f", grip.x, grip.y,
        target.x, target.y);
    const Point before = tool->getPosition();
    down(0, grip);
    frames(1);
    stroke(grip, target, 6 + below(10));
    if (!stillIn(layer) || !tool->getParent()) {
        up(0, target);
        return true;
    }
    // Only a tool that followed the finger is held (it may not be its step's tool yet).
    const bool followed = tool->getPosition() != before && tool->numberOfRunningActions() == 0;
    const Rect held = test::worldBox(tool);
    const Rect room = visibleRoom(layer);
    if (followed &&
        (held.getMinX() < room.getMinX() - 0.5f || held.getMaxX() > room.getMaxX() + 0.5f ||
         held.getMinY() < room.getMinY() - 0.5f || held.getMaxY() > room.getMaxY() + 0.5f))
        fault("a tool dragged in " + visitScene_ + " left the room the window shows");
    const Rect under = strip.intersection(held);
    if (followed && strip.size.height > 0 && under.size.width > 0.5f && under.size.height > 0.5f)
        fault("a tool dragged in " + visitScene_ + " went under the icon banner");
    up(0, target);
    frames(45);  // a tool that goes back to its place gets there
    if (!followed || !stillIn(layer) || !tool->getParent() || !test::isShown(tool) ||
        tool->numberOfRunningActions() > 0 || !layer->isTouchEnabled())
        return true;
    // Picked up again where it lies, it follows the finger once more.
    Point again;
    if (!gripOn(tool, shown, again))
        return true;
    const Point lying = tool->getPosition();
    const Point middle(room.getMidX(), room.getMidY());
    down(0, again);
    frames(1);
    stroke(again, again + (middle - again) * 0.3f, 4);
    if (stillIn(layer) && tool->getParent() && tool->getPosition() == lying)
        fault("a tool dragged past the edge in " + visitScene_ + " could not be picked up again");
    up(0, again + (middle - again) * 0.3f);
    frames(1 + below(10));
    return true;
}

// ---- the privacy notice and the parental gate, modal over the whole window

bool Monkey::pointMissing(const std::vector<Rect>& avoid, bool columns, Point& found,
                          const std::vector<Rect>& aims) {
    for (int attempt = 0; attempt < 30; ++attempt) {
        const Point at = aims.empty() ? randomPoint() : insideOf(pick(aims));
        const bool hits = std::any_of(avoid.begin(), avoid.end(), [&](const Rect& box) {
            const float margin = 6;
            const bool inColumn = at.x > box.getMinX() - margin && at.x < box.getMaxX() + margin;
            return columns
                       ? inColumn
                       : inColumn && at.y > box.getMinY() - margin && at.y < box.getMaxY() + margin;
        });
        if (!hits) {
            found = at;
            return true;
        }
    }
    return false;
}

// Taps and strokes anywhere but on the notice's okay and link, some while it drops in (beside
// their columns then), most on the title's own buttons beneath it (play lies under its text):
// the title must not answer (no new scene, the notice still there), and back must neither skip
// it nor quit.
bool Monkey::tapOffTheNotice(MainMenuScene* menu) {
    // A notice still waiting for its okay takes touches; any other, parked above the window,
    // is replaced by a fresh one, which waits for its okay.
    auto* notice = dynamic_cast<KiwoPrivacyPolicyX*>(menu->getPrivacyNotice());
    if (notice == nullptr || !notice->isTouchEnabled()) {
        if (menu->getPrivacyButton() == nullptr || !test::isShown(menu->getPrivacyButton()))
            return false;
        say("replay: the privacy button, to have the notice up");
        tapNode(menu->getPrivacyButton());
        petal::Node* fresh = menu->getPrivacyNotice();
        if (fresh == nullptr || fresh == notice || !stillIn(menu))
            return true;
        notice = static_cast<KiwoPrivacyPolicyX*>(fresh);
    }
    say("replay: taps, strokes and back off the privacy notice's buttons");
    petal::RefPtr<KiwoPrivacyPolicyX> kept(notice);
    std::vector<Rect> beneath = {test::worldBox(menu->getTitle())};
    for (petal::MenuItem* item : buttons(menu->getBackground()))
        beneath.push_back(test::worldBox(item));
    for (int touch = 4 + below(8); touch > 0 && !over(); --touch) {
        const bool dropping = kept->numberOfRunningActions() > 0;
        Point at;
        if (!pointMissing({test::worldBox(kept->getOkayButton()), test::worldBox(kept->getLink())},
                          dropping, at, chance(0.7) ? beneath : std::vector<Rect>()))
            continue;
        if (chance(0.15)) {
            petal::GLView::sharedOpenGLView()->handleKey(petal::KeypadKey::Back);
            frames(1 + below(5));
        } else if (chance(0.6)) {
            tapAt(at);
        } else {
            down(0, at);
            frames(1);
            const Point to = at + Point(uniform(-60, 60), uniform(-200, 200));
            stroke(at, to, 4 + below(8));
            up(0, to);
            frames(1 + below(5));
        }
        if (ended_)
            return true;
        if (!stillIn(menu) || kept->getParent() != menu || menu->getPrivacyNotice() != kept) {
            fault("a touch or back off the privacy notice's buttons reached the title beneath");
            return true;
        }
    }
    return true;
}

// A gate before more fun (link-outs gated for this sequence): once it is at rest, taps and
// strokes beside its keys, on its panel and off it, change nothing (no digit, the gate still
// there, still the title); then back closes it as Cancel does and the child stays on the title.
bool Monkey::tapOffTheGate(MainMenuScene* menu) {
    auto* notice = dynamic_cast<KiwoPrivacyPolicyX*>(menu->getPrivacyNotice());
    if ((notice != nullptr && notice->isTouchEnabled()) || menu->getMoreFunButton() == nullptr ||
        !test::isShown(menu->getMoreFunButton()) || test::findFirst<KiwoParentalGateX>())
        return false;
    const bool gated = KiwoParentalGateX::areLinkOutsGated();
    KiwoParentalGateX::setLinkOutsGated(true);
    tapNode(menu->getMoreFunButton());
    KiwoParentalGateX::setLinkOutsGated(gated);
    petal::RefPtr<KiwoParentalGateX> gate(test::findFirst<KiwoParentalGateX>());
    if (!gate || !stillIn(menu))
        return true;
    frames(100);
    if (!stillIn(menu) || !gate->getParent() || !gate->getDoneKey()->isEnabled())
        return true;
    say("replay: taps and strokes off the parental gate's keys, then back");
    std::vector<Rect> keys = {test::worldBox(gate->getCancelKey()),
                              test::worldBox(gate->getDoneKey())};
    for (int digit = 0; digit <= 9; ++digit)
        keys.push_back(test::worldBox(gate->getKey(digit)));
    const std::string answer = gate->getAnswerLabel()->getString();
    const Rect panel = test::worldBox(gate->getPanel());
    for (int touch = 4 + below(8); touch > 0 && !over(); --touch) {
        Point at;
        if (chance(0.5)) {
            at = insideOf(panel);  // the panel, beside the keys when it misses them
            if (std::any_of(keys.begin(), keys.end(), [&](const Rect& key) {
                    return Rect(key.origin.x - 6, key.origin.y - 6, key.size.width + 12,
                                key.size.height + 12)
                        .containsPoint(at);
                }))
                continue;
        } else if (!pointMissing(keys, false, at)) {
            continue;
        }
        if (chance(0.7)) {
            tapAt(at);
        } else {
            down(0, at);
            frames(1);
            const Point to = at + Point(uniform(-40, 40), uniform(-40, 40));
            stroke(at, to, 3 + below(5));
            up(0, to);
            frames(1);
        }
        if (!stillIn(menu) || gate->getParent() == nullptr ||
            gate->getAnswerLabel()->getString() != answer) {
            fault("a touch off the parental gate's keys reached what lies beneath or a key");
            return true;
        }
    }
    if (over())
        return true;
    petal::GLView::sharedOpenGLView()->handleKey(petal::KeypadKey::Back);
    frames(100);
    // A run whose time ends during the gate's flight proves nothing either way.
    if (over())
        return true;
    if (!stillIn(menu))
        fault("back on the parental gate left the title screen");
    else if (gate->getParent() != nullptr)
        fault("back did not close the parental gate");
    return true;
}

}  // namespace monkey
