#include "Monkey.h"

#include <cxxabi.h>
#include <unistd.h>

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

namespace {

constexpr std::size_t kMaxFaultsReported = 5;
constexpr unsigned kFramesPerDrawing = 60;
// Random play that finds no new scene for this long starts steering.
constexpr double kStuckSeconds = 15;
// Node counts: a scene that has just arrived has as many as on its first visit (give or take a
// crown), and while it runs it gains at most an item grid's worth (far below what anything
// piling up reaches).
constexpr int kMaxArrivalChange = 3;
constexpr std::size_t kMaxVisitGrowth = 180;
// Live objects on a scene's arrival: a visit again holds what the first held, give or take the
// girl's chosen look, a crown and the ad state (a panel left behind by one choice is about 50).
constexpr std::size_t kMaxArrivalLiveGrowth = 40;
// Memory growth from the first half of a run to the second, for runs long enough to tell.
constexpr double kMinRunForMemoryCheck = 80;
constexpr std::size_t kMaxHeapGrowth = 48u << 20;
constexpr std::size_t kMaxResidentGrowth = 64u << 20;

std::string demangle(const char* name) {
    int status = 0;
    char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string result = status == 0 ? readable : name;
    std::free(readable);
    return result;
}

std::size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// The running scene's nodes without the privacy notice and the parental gate: those come and go
// on their own (the notice drops in on the first title of a run only).
std::size_t sceneNodesWithoutOverlays() {
    std::size_t overlays = 0;
    for (petal::Node* node : test::allNodes()) {
        if (dynamic_cast<KiwoPrivacyPolicyX*>(node) || dynamic_cast<KiwoParentalGateX*>(node))
            overlays += test::allNodes(node).size();
    }
    return test::allNodes().size() - overlays;
}

}  // namespace

RunReport Monkey::play() {
    size_ = petal::Director::sharedDirector()->getWinSize();
    say("launch %gx%g", size_.width, size_.height);
    noteScene();
    while (!over())
        act();
    if (!report_.quit && !ended_)
        say("time is up in %s", currentScene().c_str());
    checkMemoryGrowth();
    return report_;
}

// The peaks of the run's second half against its first, the launch left out.
void Monkey::checkMemoryGrowth() {
    if (report_.played < kMinRunForMemoryCheck)
        return;
    const double start = 20, half = (report_.played + start) / 2;
    MemorySample first, second;
    for (const MemorySample& sample : memory_) {
        if (sample.time < start)
            continue;
        MemorySample& peak = sample.time < half ? first : second;
        peak.heap = std::max(peak.heap, sample.heap);
        peak.resident = std::max(peak.resident, sample.resident);
    }
    auto megabytes = [](std::size_t bytes) { return std::to_string(bytes >> 20) + " MB"; };
    if (second.heap > first.heap + kMaxHeapGrowth)
        fault("the heap grew from " + megabytes(first.heap) + " to " + megabytes(second.heap));
#if !defined(__SANITIZE_ADDRESS__)
    // (The sanitizer's quarantine keeps freed memory resident on purpose.)
    if (second.resident > first.resident + kMaxResidentGrowth)
        fault("the resident memory grew from " + megabytes(first.resident) + " to " +
              megabytes(second.resident));
#endif
}

void Monkey::frames(int count) {
    petal::Director* director = petal::Director::sharedDirector();
    for (int i = 0; i < count && !over(); ++i) {
        // Drawing is slow off-screen; a frame a second exercises it.
        director->setDrawEnabled(frameCount_ % kFramesPerDrawing == 0);
        petal::GLView::sharedOpenGLView()->pollEvents();
        // Now and then the device stalls and a long frame follows.
        const double dt = chance(0.005) ? uniform(0.05, 0.25) : kFrameSeconds;
        director->mainLoop(static_cast<float>(dt));
        housekeeping_();
        ++frameCount_;
        report_.played += dt;
        observe();
    }
}

void Monkey::observe() {
    petal::Director* director = petal::Director::sharedDirector();
    if (director->isEnded()) {
        ended_ = true;
        if (backOnTitle_) {
            report_.quit = true;
            say("the game quit");
        } else {
            fault("the director ended in " + visitScene_ + " without the back key on the title");
        }
        return;
    }
    noteScene();
    const bool arrived = director->getNextScene() == nullptr &&
                         !dynamic_cast<petal::TransitionScene*>(director->getRunningScene());
    if (arrived && !visitCounted_) {
        // Each visit is a new scene: on arrival it holds what it built and nothing else.
        visitCounted_ = true;
        const std::size_t nodes = sceneNodesWithoutOverlays();
        visitArrival_ = visitPeak_ = nodes;
        auto first = firstArrival_.emplace(visitScene_, nodes);
        const int change = static_cast<int>(nodes) - static_cast<int>(first.first->second);
        if (!first.second && std::abs(change) > kMaxArrivalChange)
            fault(visitScene_ + " arrives with " + std::to_string(nodes) +
                  " nodes, on its first visit " + std::to_string(first.first->second));
        // Pictures the cache holds are left out: a scene made and dropped unshown (two buttons
        // pressed at once) has its neighbours' pictures prefetched and held through one more
        // scene change, which is memory the cache gives back, not objects left behind.
        const std::size_t live =
            petal::Ref::liveCount() - petal::TextureCache::sharedTextureCache()->textureCount();
        auto firstLive = firstLive_.emplace(visitScene_, live);
        say("arrived in %s: %zu nodes, %zu live objects besides cached pictures",
            visitScene_.c_str(), nodes, live);
        if (!firstLive.second && live > firstLive.first->second + kMaxArrivalLiveGrowth)
            fault(visitScene_ + " arrives with " + std::to_string(live) +
                  " live objects, on its first visit " + std::to_string(firstLive.first->second));
    }
    if (frameCount_ % 15 == 0) {
        const std::size_t nodes = test::allNodes().size();
        report_.maxNodes = std::max(report_.maxNodes, nodes);
        if (visitCounted_) {
            visitPeak_ = std::max(visitPeak_, nodes);
            if (nodes > visitArrival_ + kMaxVisitGrowth && !visitGrew_) {
                visitGrew_ = true;
                fault(visitScene_ + " grew from " + std::to_string(visitArrival_) + " to " +
                      std::to_string(nodes) + " nodes");
            }
        }
    }
    if (frameCount_ % 60 == 0) {
        const MemorySample sample{report_.played, heapInUse(), residentBytes()};
        memory_.push_back(sample);
        report_.maxResident = std::max(report_.maxResident, sample.resident);
        if (frameCount_ % 600 == 0)
            say("heap %zu MB, resident %zu MB, %zu nodes", sample.heap >> 20, sample.resident >> 20,
                test::allNodes().size());
    }
}

void Monkey::noteScene() {
    BaseScene* layer = currentLayer();
    if (layer == visit_)
        return;
    if (visitCounted_) {
        say("left %s: %zu nodes on arrival, at most %zu", visitScene_.c_str(), visitArrival_,
            visitPeak_);
    }
    visit_ = layer;
    visitScene_ = currentScene();
    visitCounted_ = false;
    visitGrew_ = false;
    // Some visits are long: the player stays on, ignoring the ways out, for a while.
    stayUntil_ = report_.played + (chance(0.3) ? uniform(5, 30) : 0);
    if (report_.seen.insert(visitScene_).second && !seenBefore_.count(visitScene_))
        lastNewScene_ = report_.played;
    say("scene %s", visitScene_.c_str());
    if (layer != nullptr && test::findFirst<HouseIconsBannerLayer>(layer) != nullptr) {
        report_.seen.insert("HouseIconsBannerLayer");
    }
}

void Monkey::fault(const std::string& what) {
    say("FAULT %s", what.c_str());
    if (report_.faults.size() < kMaxFaultsReported &&
        std::find(report_.faults.begin(), report_.faults.end(), what) == report_.faults.end())
        report_.faults.push_back(what);
}

void Monkey::say(const char* format, ...) {
    std::fprintf(actions_, "%8.3f ", report_.played);
    va_list args;
    va_start(args, format);
    std::vfprintf(actions_, format, args);
    va_end(args);
    std::fputc('\n', actions_);
}

BaseScene* Monkey::currentLayer() const {
    petal::Scene* scene = petal::Director::sharedDirector()->getRunningScene();
    if (auto* transition = dynamic_cast<petal::TransitionScene*>(scene))
        scene = transition->getInScene();
    if (!scene)
        return nullptr;
    for (petal::Node* child : scene->getChildren()) {
        if (auto* layer = dynamic_cast<BaseScene*>(child))
            return layer;
    }
    return nullptr;
}

std::string Monkey::currentScene() const {
    BaseScene* layer = currentLayer();
    return layer ? demangle(typeid(*layer).name()) : "no scene";
}

bool Monkey::onScreen(const Rect& box) const {
    return box.intersectsRect(Rect(Point(), size_)) && box.size.width > 0 && box.size.height > 0;
}

std::vector<petal::MenuItem*> Monkey::buttons(petal::Node* root) const {
    std::vector<petal::MenuItem*> found;
    for (petal::MenuItem* item : test::findAll<petal::MenuItem>(root)) {
        if (test::isShown(item) && item->isEnabled() && onScreen(test::worldBox(item)))
            found.push_back(item);
    }
    return found;
}

// Sprites small enough to be things to pick up: tools, items, the girl's features.
std::vector<petal::Sprite*> Monkey::tools() const {
    std::vector<petal::Sprite*> found;
    const float window = size_.width * size_.height;
    for (petal::Sprite* sprite : test::findAll<petal::Sprite>()) {
        const Rect box = test::worldBox(sprite);
        if (test::isShown(sprite) && onScreen(box) &&
            box.size.width * box.size.height < 0.2f * window)
            found.push_back(sprite);
    }
    return found;
}

// Where the picture shows in the current scene: on buttons (itself or in a sprite below it),
// else on sprites.
std::vector<Rect> Monkey::placesShowing(const std::string& picture) const {
    std::vector<Rect> places;
    petal::Node* scene = currentLayer();
    if (!scene)
        return places;
    for (petal::MenuItem* item : buttons(scene)) {
        if (!test::findSprites(picture, item).empty())
            places.push_back(test::worldBox(item));
    }
    if (!places.empty())
        return places;
    for (petal::Sprite* sprite : test::findSprites(picture, scene)) {
        const Rect box = test::worldBox(sprite);
        if (test::isShown(sprite) && onScreen(box))
            places.push_back(box);
    }
    return places;
}

void Monkey::touch(void (petal::GLView::*phase)(int, const int[], const float[], const float[]),
                   int id, const Point& at) {
    if (ended_)
        return;
    const float x = at.x;
    const float y = size_.height - at.y;
    (petal::GLView::sharedOpenGLView()->*phase)(1, &id, &x, &y);
}

void Monkey::tapAt(const Point& at) {
    down(0, at);
    frames(chance(0.7) ? 1 : 1 + below(20));
    up(0, at);
    frames(1 + below(30));
}

// The finger down moves along the line, a frame or two each step.
void Monkey::stroke(const Point& from, const Point& to, int steps) {
    for (int step = 1; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        move(0, from + (to - from) * t);
        frames(1 + below(2));
    }
}

void Monkey::act() {
    backOnTitle_ = false;
    const double stuck = report_.played - lastNewScene_;
    if (stuck > kStuckSeconds && chance(stuck > 3 * kStuckSeconds ? 0.7 : 0.35) && steer())
        return;
    // In the facial scenes, often the scene's own work.
    if (chance(0.3) && work())
        return;
    // (The steam scene is left quickly by random play: its sequence is asked for more often.)
    if (chance(dynamic_cast<SteamScene*>(currentLayer()) ? 0.4 : 0.08) && replayFault())
        return;
    const int roll = below(100);
    if (roll < 27)
        tapButton();
    else if (roll < 37)
        tapAnywhere();
    else if (roll < 54)
        dragToolAnywhere();
    else if (roll < 61)
        scribble();
    else if (roll < 64)
        twoFingers();
    else if (roll < 67)
        mash();
    else if (roll < 73)
        pressBack();
    else if (roll < 75)
        pressMenu();
    else if (roll < 77)
        goAway();
    else if (roll < 84)
        hostCallback();
    else
        idle();
}

void Monkey::tapButton() {
    std::vector<petal::MenuItem*> shown = buttons();
    if (staying()) {
        shown.erase(
            std::remove_if(
                shown.begin(), shown.end(),
                [](petal::MenuItem* item) {
                    return !test::findSprites(BaseScene::kBackButtonPicture, item).empty() ||
                           !test::findSprites(BaseScene::kHomePicture, item).empty();
                }),
            shown.end());
    }
    if (shown.empty()) {
        tapAnywhere();
        return;
    }
    const Rect box = test::worldBox(pick(shown));
    const Point at = insideOf(box);
    say("tap button at %.0f %.0f", at.x, at.y);
    tapAt(at);
}

void Monkey::tapAnywhere() {
    const Point at = randomPoint();
    say("tap at %.0f %.0f", at.x, at.y);
    tapAt(at);
}

// Picks something up and rubs it over the girl, or drops it anywhere.
void Monkey::dragTool() {
    const std::vector<petal::Sprite*> shown = tools();
    const Point from = shown.empty() ? randomPoint() : insideOf(test::worldBox(pick(shown)));
    const Point to = chance(0.8) ? nearTheGirl() : randomPoint();
    say("drag from %.0f %.0f to %.0f %.0f", from.x, from.y, to.x, to.y);
    down(0, from);
    frames(1);
    stroke(from, to, 5 + below(20));
    Point at = to;
    for (int rub = below(12); rub > 0 && !over(); --rub) {
        const Point next =
            chance(0.5) ? nearTheGirl() : at + Point(uniform(-80, 80), uniform(-80, 80));
        stroke(at, next, 3 + below(10));
        at = next;
    }
    up(0, at);
    frames(1 + below(10));
}

// The scenes' own tools: rubbed over her face (or the crown about), or tapped; now and then
// dragged past the window's edge instead.
bool Monkey::work() {
    if (chance(0.2) && dragPastTheEdge(currentLayer()))
        return true;
    static const std::vector<std::string> rubbed = {
        SoapScene::kSoapPicture,         SoapScene::kBottlePicture,
        SoapScene::kWipePicture,         AcnneScene::kPimplePluckerPicture,
        AcnneScene::kHairPluckerPicture, FaceMaskScene::kBrushPicture,
        DressupScene::kCrownPicture};
    static const std::vector<std::string> tapped = {SteamScene::kSteamerButtonPicture,
                                                    FaceMaskScene::kCucumberPicture};
    std::vector<std::pair<Rect, bool>> tools;
    for (const std::vector<std::string>* kind : {&rubbed, &tapped}) {
        for (const std::string& picture : *kind) {
            for (const Rect& place : placesShowing(picture))
                tools.emplace_back(place, kind == &rubbed);
        }
    }
    if (tools.empty())
        return false;
    const auto& [place, rubs] = pick(tools);
    Point at = insideOf(place);
    if (!rubs) {
        say("work: tap at %.0f %.0f", at.x, at.y);
        tapAt(at);
        return true;
    }
    const std::vector<Point> aims = blemishAims(at);
    say("work: rub from %.0f %.0f, %zu blemishes", at.x, at.y, aims.size());
    down(0, at);
    frames(1);
    for (int stroke = 3 + below(20); stroke > 0 && !over(); --stroke) {
        const Point next =
            !aims.empty() && chance(0.7)
                ? pick(aims) + Point(uniform(-12, 12), uniform(-12, 12))
                : Point(uniform(0.3, 0.8) * size_.width, uniform(0.3, 0.75) * size_.height);
        this->stroke(at, next, 3 + below(8));
        at = next;
    }
    up(0, at);
    frames(1 + below(10));
    return true;
}

// Where a finger that grabbed the acne scene's plucker at `grabbed` takes its tip onto the
// blemishes left: the tip rides on the tool where its picture draws it.
std::vector<Point> Monkey::blemishAims(const Point& grabbed) const {
    std::vector<Point> aims;
    auto* acne = dynamic_cast<AcnneScene*>(currentLayer());
    if (!acne)
        return aims;
    petal::Sprite* background = acne->getBackground();
    const Point onBackground = background->convertToNodeSpace(grabbed);
    // Where the two overlap, the hair plucker is taken.
    const bool hair = acne->getHairPlucker()->boundingBox().containsPoint(onBackground);
    petal::Sprite* tool = hair ? acne->getHairPlucker() : acne->getPimplePlucker();
    const Point tip = AcnneScene::drawnTip(
        tool, hair ? AcnneScene::kHairTipOnTool : AcnneScene::kPimpleTipOnTool);
    const Point fromTip = tool->getPosition() - tip;
    for (const char* picture : {FacialDecor::kPimpleLeftPicture, FacialDecor::kPimpleRightPicture,
                                FacialDecor::kPimpleFrontPicture, FacialDecor::kPimpleBottomPicture,
                                FacialDecor::kHairPicture}) {
        for (petal::Sprite* blemish : test::findSprites(picture, background)) {
            if (blemish->getParent() == background && blemish->getScaleX() > 0)
                aims.push_back(background->convertToWorldSpace(blemish->getPosition() + fromTip));
        }
    }
    return aims;
}

void Monkey::scribble() {
    Point at = randomPoint();
    say("scribble from %.0f %.0f", at.x, at.y);
    down(0, at);
    for (int step = 5 + below(60); step > 0 && !over(); --step) {
        at = at + Point(uniform(-40, 40), uniform(-40, 40));
        move(0, at);
        frames(1);
    }
    if (chance(0.1))
        cancel(0, at);
    else
        up(0, at);
    frames(1);
}

// Two fingers at once, on buttons or anywhere; they lift in either order, or are cancelled.
void Monkey::twoFingers() {
    const std::vector<petal::MenuItem*> shown = buttons();
    auto somewhere = [&] {
        return !shown.empty() && chance(0.6) ? insideOf(test::worldBox(pick(shown)))
                                             : randomPoint();
    };
    Point first = somewhere(), second = somewhere();
    say("two fingers at %.0f %.0f and %.0f %.0f", first.x, first.y, second.x, second.y);
    down(0, first);
    frames(below(3));
    down(1, second);
    for (int step = below(15); step > 0 && !over(); --step) {
        first = first + Point(uniform(-30, 30), uniform(-30, 30));
        second = second + Point(uniform(-30, 30), uniform(-30, 30));
        move(0, first);
        move(1, second);
        frames(1);
    }
    if (chance(0.15)) {
        cancel(0, first);
        cancel(1, second);
    } else if (chance(0.5)) {
        up(0, first);
        frames(below(3));
        up(1, second);
    } else {
        up(1, second);
        frames(below(3));
        up(0, first);
    }
    frames(1 + below(10));
}

// Every shown button at once, or a few: all fingers down, then up together or one by one.
void Monkey::mash() {
    std::vector<petal::MenuItem*> shown = buttons();
    std::shuffle(shown.begin(), shown.end(), random_);
    shown.resize(std::min<std::size_t>(shown.size(), 2 + below(3)));
    if (shown.empty()) {
        tapAnywhere();
        return;
    }
    std::vector<Point> places;
    for (petal::MenuItem* item : shown)
        places.push_back(insideOf(test::worldBox(item)));
    const bool together = chance(0.6);
    say("mash %zu buttons%s", places.size(), together ? " together" : "");
    for (std::size_t i = 0; i < places.size(); ++i)
        down(static_cast<int>(i), places[i]);
    frames(together ? 1 : 1 + below(5));
    for (std::size_t i = 0; i < places.size(); ++i) {
        up(static_cast<int>(i), places[i]);
        if (!together)
            frames(below(2));
    }
    frames(1 + below(20));
}

void Monkey::pressBack() {
    if (staying() && chance(0.8)) {
        pressMenu();
        return;
    }
    const bool onTitle = dynamic_cast<MainMenuScene*>(currentLayer()) != nullptr;
    const bool fingerDown = chance(0.1);
    // Sometimes pressed again before the next frame.
    const int presses = chance(0.2) ? 2 + below(2) : 1;
    const Point at = randomPoint();
    say("back key %d times in %s%s", presses, currentScene().c_str(),
        fingerDown ? " with a finger down" : "");
    if (fingerDown)
        down(0, at);
    for (int press = 0; press < presses; ++press)
        petal::GLView::sharedOpenGLView()->handleKey(petal::KeypadKey::Back);
    backOnTitle_ = onTitle;
    frames(1);
    if (fingerDown && !over())
        up(0, at);
    if (!over())
        frames(below(40));
}

void Monkey::pressMenu() {
    say("menu key in %s", currentScene().c_str());
    petal::GLView::sharedOpenGLView()->handleKey(petal::KeypadKey::Menu);
    frames(1 + below(20));
}

// To the background and back, the rendering surface sometimes recreated on the way.
void Monkey::goAway() {
    const bool newSurface = chance(0.4);
    say("background%s", newSurface ? ", new surface" : "");
    lifeCycle_.enterBackground();
    frames(1 + below(90));
    const bool surfaceFirst = chance(0.5);
    if (newSurface && surfaceFirst)
        Java_org_petal_lib_PetalRenderer_nativeInit(nullptr, nullptr, plan_.width, plan_.height);
    lifeCycle_.enterForeground();
    if (newSurface && !surfaceFirst)
        Java_org_petal_lib_PetalRenderer_nativeInit(nullptr, nullptr, plan_.width, plan_.height);
    frames(1 + below(30));
}

// What the host's ad networks and services report, at any moment.
void Monkey::hostCallback() {
    static const std::vector<std::string> placements = {"game_start", "game_mid", "game_end",
                                                        "game_incentive"};
    const std::string network = std::to_string(chance(0.1) ? -1 : 1 + below(16));
    std::string name;
    std::vector<std::string> words;
    switch (below(8)) {
        case 0:
        case 1:
            name = "interstitialReady";
            words = {network, pick(placements)};
            break;
        case 2:
            name = "interstitialFailedToLoad";
            words = {network, pick(placements)};
            break;
        case 3:
            name = "bannerLoaded";
            words = {network};
            break;
        case 4:
            name = "bannerFailedToLoad";
            words = {network};
            break;
        case 5:
            name = "rewardUser";
            break;
        case 6:
            name = "checkApplicationInstalled";
            words = {std::to_string(below(2))};
            break;
        default:
            name = "signInStatus";
            words = {std::to_string(below(3))};
            break;
    }
    std::string text = "callback " + name;
    for (const std::string& word : words)
        text += " " + word;
    say("%s", text.c_str());
    if (!HostCallbacks::dispatch(name, words))
        fault("the host callback \"" + text + "\" was refused");
    frames(1 + below(10));
}

void Monkey::idle() {
    const double seconds = chance(0.1) ? uniform(5, 14) : uniform(0.1, 3);
    say("wait %.2f", seconds);
    wait(seconds);
}

// Towards the scenes not seen yet, by what a player would press; false when none of it is on
// screen.
bool Monkey::steer() {
    std::set<std::string> seen = seenBefore_;
    seen.insert(report_.seen.begin(), report_.seen.end());
    auto unseen = [&](std::initializer_list<const char*> scenes) {
        return std::any_of(scenes.begin(), scenes.end(),
                           [&](const char* scene) { return !seen.count(scene); });
    };
    if (std::all_of(kAllScenes.begin(), kAllScenes.end(),
                    [&](const std::string& scene) { return seen.count(scene) > 0; }))
        return false;
    const std::string scene = currentScene();
    const char* next = BaseScene::kNextButtonPicture;
    const char* back = BaseScene::kBackButtonPicture;
    const char* home = BaseScene::kHomePicture;
    // The wardrobe scenes' own next, else a cell of an open grid, else a category of the table,
    // else the flower that raises the table.
    const char* cell = "Common/grid_view_item_background.png";
    std::vector<std::string> route;
    if (scene == "MainMenuScene") {
        // The privacy notice holds every touch until its okay.
        route = {KiwoPrivacyPolicyX::kOkayPicture, MainMenuScene::kPlayPicture};
    } else if (scene == "ModeSelectionScene") {
        if (unseen({"SoapScene"}))
            route = {ModeSelectionScene::kFacialPicture};
        else if (unseen({"MakeupScene", "FaceMaskScene", "AcnneScene", "SteamScene"}))
            route = {ModeSelectionScene::kMakeupPicture};
        else
            route = {ModeSelectionScene::kDressupPicture};
    } else if (scene == "SoapScene" || scene == "SteamScene") {
        route = {next, home};
    } else if (scene == "AcnneScene" || scene == "FaceMaskScene") {
        route = unseen({"SteamScene", "AcnneScene"}) ? std::vector<std::string>{back}
                                                     : std::vector<std::string>{next, home};
    } else if (scene == "MakeupScene") {
        if (unseen({"FaceMaskScene", "AcnneScene", "SteamScene"}))
            route = {back};
        else
            route = {WardrobeScene::kNextPicture, cell, MakeupScene::kLipstickButtonPicture,
                     WardrobeScene::kFlowerPicture};
    } else if (scene == "DressupScene") {
        route = {WardrobeScene::kNextPicture, cell, DressupScene::kNeclaceButtonPicture,
                 WardrobeScene::kFlowerPicture};
    } else if (scene == "EndGameScene") {
        route = {home};
    }
    for (const std::string& picture : route) {
        const std::vector<Rect> places = placesShowing(picture);
        if (!places.empty()) {
            say("steer: %s in %s", picture.c_str(), scene.c_str());
            tapAt(insideOf(pick(places)));
            return true;
        }
    }
    return false;
}

}  // namespace monkey
