// A seeded random player, a child who presses everything: it plays the whole game from launch
// for minutes of virtual time per seed, with the desktop host's services and simulated ad
// networks. It taps (mostly on the buttons it sees in the running scene's tree), drags tools
// and scribbles over the girl, uses two fingers, presses back and menu, sends the game to the
// background and back, and delivers the host's ad callbacks. Now and then it plays one of the
// sequences that once left a child stuck or tapping through (a grid closed while the table sinks,
// taps on an open grid's panel, the crown dropped on a button, strokes after the steam cleared,
// a stroke cancelled by the system, touches and back off the privacy notice's and the parental
// gate's buttons, a tool dragged past the window's edge or under the icon banner), each with its
// own check. When random play stops finding new scenes it steers towards the ones not yet seen.
// One of the publisher's-flow seeds plays on a landscape window.
//
// Every game run is a process of its own, forked from the test: when the back key on the title
// screen quits the game, the next run starts it again with the same settings folder, as a
// phone would. Each run checks that the director ends only then, that no "Assert error" box is
// ever shown, that the node count and the memory stay bounded, and that a scene visited again
// arrives with no more live objects than on its first visit (give or take a little); the test
// checks that every run exits cleanly (no crash, no sanitizer report) and that every scene was
// visited. VELORA_MONKEY_SEEDS (a count) adds that many seeds after the built-in ones.

#include <gtest/gtest.h>
#include <jni.h>

#include <cxxabi.h>
#include <fcntl.h>
#include <sys/wait.h>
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
using petal::Point;
using petal::Rect;

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kVirtualSecondsPerSeed = 240;
constexpr int kMaxRunsPerSeed = 40;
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

const std::vector<std::string> kAllScenes = {"MainMenuScene", "ModeSelectionScene", "SoapScene",
                                             "SteamScene",    "AcnneScene",         "FaceMaskScene",
                                             "MakeupScene",   "DressupScene",       "EndGameScene"};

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

// Besides the game's scenes, the publisher's flow must reach these.
const std::vector<std::string> kCrossPromotionSights = {"LoadingScene", "PlayGameScene",
                                                        "HouseIconsBannerLayer"};

std::ostream& operator<<(std::ostream& out, const Plan& plan) {
    return out << "seed " << plan.seed << ", " << plan.width << "x" << plan.height << ", "
               << plan.ads << (plan.crossPromotion ? ", cross-promotion" : "");
}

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

// ---- one game run, in the child process

// What one run found, written to its report file for the test.
struct RunReport {
    double played = 0;
    bool quit = false;  // the back key on the title screen ended the game
    std::set<std::string> seen;
    std::vector<std::string> faults;
    std::size_t maxNodes = 0;
    std::size_t maxResident = 0;

    void write(const std::string& path) const;
    static RunReport read(const std::string& path);
};

void RunReport::write(const std::string& path) const {
    std::ofstream out(path);
    out << "played " << played << "\nquit " << quit << "\nmaxNodes " << maxNodes << "\nmaxResident "
        << maxResident << "\n";
    for (const std::string& scene : seen)
        out << "seen " << scene << "\n";
    for (const std::string& fault : faults)
        out << "fault " << fault << "\n";
    out << "end\n";
}

RunReport RunReport::read(const std::string& path) {
    RunReport report;
    std::ifstream in(path);
    bool complete = false;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        std::string rest;
        std::getline(words >> std::ws, rest);
        if (key == "played")
            report.played = std::stod(rest);
        else if (key == "quit")
            report.quit = rest == "1";
        else if (key == "maxNodes")
            report.maxNodes = std::stoul(rest);
        else if (key == "maxResident")
            report.maxResident = std::stoul(rest);
        else if (key == "seen")
            report.seen.insert(rest);
        else if (key == "fault")
            report.faults.push_back(rest);
        else if (key == "end")
            complete = true;
    }
    if (!complete)
        report.faults.push_back("the run wrote no complete report");
    return report;
}

class Monkey {
public:
    Monkey(const Plan& plan, std::uint32_t seed, double seconds, std::set<std::string> seenBefore,
           LifeCycle& lifeCycle, std::function<void()> housekeeping, FILE* actions)
        : plan_(plan),
          random_(seed),
          seconds_(seconds),
          seenBefore_(std::move(seenBefore)),
          lifeCycle_(lifeCycle),
          housekeeping_(std::move(housekeeping)),
          actions_(actions) {}

    RunReport play();

private:
    // ---- randomness
    double uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }
    int below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    bool chance(double probability) { return uniform(0, 1) < probability; }
    template <class T>
    const T& pick(const std::vector<T>& from) {
        return from[static_cast<std::size_t>(below(static_cast<int>(from.size())))];
    }

    // ---- time and checks
    bool over() const { return ended_ || report_.played >= seconds_; }
    bool staying() const { return report_.played < stayUntil_; }
    void frames(int count);
    void wait(double seconds) { frames(std::max(1, static_cast<int>(seconds / kFrameSeconds))); }
    void observe();
    void checkMemoryGrowth();
    void noteScene();
    void fault(const std::string& what);
    void say(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // ---- what is on screen
    BaseScene* currentLayer() const;
    std::string currentScene() const;
    // In `root`, or in every scene on screen.
    std::vector<petal::MenuItem*> buttons(petal::Node* root = nullptr) const;
    std::vector<petal::Sprite*> tools() const;
    std::vector<Rect> placesShowing(const std::string& picture) const;
    bool onScreen(const Rect& box) const;
    Point randomPoint() { return Point(uniform(0, size_.width), uniform(0, size_.height)); }
    Point nearTheGirl() {
        return Point(uniform(0.25, 0.75) * size_.width, uniform(0.3, 0.8) * size_.height);
    }
    Point insideOf(const Rect& box) {
        return Point(box.origin.x + uniform(0.2, 0.8) * box.size.width,
                     box.origin.y + uniform(0.2, 0.8) * box.size.height);
    }

    // ---- input, world coordinates
    void touch(void (petal::GLView::*phase)(int, const int[], const float[], const float[]), int id,
               const Point& at);
    void down(int id, const Point& at) { touch(&petal::GLView::handleTouchesBegin, id, at); }
    void move(int id, const Point& at) { touch(&petal::GLView::handleTouchesMove, id, at); }
    void up(int id, const Point& at) { touch(&petal::GLView::handleTouchesEnd, id, at); }
    void cancel(int id, const Point& at) { touch(&petal::GLView::handleTouchesCancel, id, at); }
    void tapAt(const Point& at);
    void stroke(const Point& from, const Point& to, int steps);

    // ---- actions
    void act();
    void tapButton();
    void tapAnywhere();
    void dragTool();
    // Now and then past the window's edge (with its checks), else as dragTool.
    void dragToolAnywhere();
    bool work();
    std::vector<Point> blemishAims(const Point& grabbed) const;
    void scribble();
    void twoFingers();
    void mash();
    void pressBack();
    void pressMenu();
    void goAway();
    void hostCallback();
    void idle();
    bool steer();

    // ---- the sequences of faults seen in play, each with its check
    bool replayFault();
    bool closeGridWhileTableSinks(WardrobeScene* wardrobe);
    bool chooseOneAfterAnother(WardrobeScene* wardrobe);
    // The grid opened, or null.
    PopupLayer* openCategory(WardrobeScene* wardrobe, const char* picture = nullptr);
    bool tapOpenPanel(WardrobeScene* wardrobe);
    bool tapCrownOverButton(DressupScene* dressup);
    bool rubAfterSteamCleared(SteamScene* steam);
    bool cancelStroke(BaseScene* layer);
    // The privacy notice and the parental gate hold every touch off their buttons.
    bool tapOffTheNotice(MainMenuScene* menu);
    bool tapOffTheGate(MainMenuScene* menu);
    // A point of the window (or of one of `aims`, when given) whose column misses every box of
    // `avoid` (a panel that drops moves only up and down), or whose place misses them when
    // `columns` is off; false when none was found.
    bool pointMissing(const std::vector<Rect>& avoid, bool columns, Point& found,
                      const std::vector<Rect>& aims = {});

    // ---- dragged tools at the window's edges and under the icon banner, each with its check
    bool dragPastTheEdge(BaseScene* layer);
    // The part of the window that shows the room: the background's width (not the bands beside
    // it on a landscape window), the window's height.
    Rect visibleRoom(const BaseScene* layer) const;
    // Where the icon banner of the scene rests, or an empty rectangle.
    Rect bannerStrip(BaseScene* layer) const;
    // A point of `tool` that no button and no other tool covers, if there is one.
    bool gripOn(petal::Sprite* tool, const std::vector<petal::Sprite*>& others, Point& grip) const;
    // Where the finger goes: past one of the window's edges or corners, or onto the banner.
    Point pastAnEdge(const Rect& strip);
    void tapNode(petal::Node* node);
    // The scene has not begun to change since `layer` arrived.
    bool stillIn(const BaseScene* layer) const;

    Plan plan_;
    std::mt19937 random_;
    double seconds_;
    std::set<std::string> seenBefore_;
    LifeCycle& lifeCycle_;
    std::function<void()> housekeeping_;
    FILE* actions_;
    petal::Size size_;
    RunReport report_;

    bool ended_ = false;
    bool backOnTitle_ = false;  // the last thing done was the back key on the title screen
    unsigned frameCount_ = 0;
    double lastNewScene_ = 0;
    BaseScene* visit_ = nullptr;
    std::string visitScene_;
    bool visitCounted_ = false;
    std::size_t visitArrival_ = 0;
    std::size_t visitPeak_ = 0;
    bool visitGrew_ = false;
    double stayUntil_ = 0;
    std::map<std::string, std::size_t> firstArrival_;
    std::map<std::string, std::size_t> firstLive_;
    struct MemorySample {
        double time = 0;
        std::size_t heap = 0;
        std::size_t resident = 0;
    };
    std::vector<MemorySample> memory_;
};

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

// Towards the scenes not seen yet, by what a player would press; false when none of it is on
// screen.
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

// The packaged configuration document as the cache, with house ads first in the banner list,
// and the game set to start through the loading scene and the play-game promotion with the
// service's placements steering the ads. The host is offline, so the loading scene's start of
// the configuration service reads that cache.
bool startThroughLoading(const std::string& data) {
    std::string document;
    {
        std::ifstream in(std::string(VELORA_SOURCE_DIR) + "/Images/SampleJson.txt");
        std::ostringstream text;
        text << in.rdbuf();
        document = text.str();
    }
    const std::string admob = "\"adNetworkName\": \"ADMOB\"";
    const std::string house = "\"adNetworkName\": \"HOUSE_AD\"";
    const std::size_t first = document.find(admob);
    const std::size_t second = document.find(house);
    if (first == std::string::npos || second == std::string::npos) {
        return false;
    }
    document.replace(second, house.size(), admob);
    document.replace(first, admob.size(), house);
    // The icons it downloads are asked of a closed port on this machine, never of the network.
    document = std::regex_replace(document, std::regex("http://promo\\.example\\.com"),
                                  "http://127.0.0.1:9");
    std::filesystem::create_directories(data);
    std::ofstream(data + "ads.data", std::ios::binary) << document;
    GameManager* manager = GameManager::sharedGameManager();
    manager->launchesThroughLoading = true;
    manager->showPlayGamePromo = true;
    manager->usesServerAdPriorities = true;
    return true;
}

// Plays one game run from launch; returns the process's exit status.
int playGameRun(const Plan& plan, std::uint32_t seed, double seconds,
                const std::set<std::string>& seenBefore, const std::string& dir,
                const std::string& reportPath, const std::string& actionsPath) {
    FILE* actions = std::fopen(actionsPath.c_str(), "w");
    if (!actions)
        return 3;
    std::setvbuf(actions, nullptr, _IOLBF, 0);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    bool assertShown = false;
    std::string assertText;
    petal::setLogSink([&](const std::string& line) {
        if (line.rfind(BaseScene::kAssertTitle, 0) == 0) {
            assertShown = true;
            assertText = line;
            std::fprintf(actions, "         the game showed \"%s\"\n", line.c_str());
        }
    });
    petal::FileUtils::sharedFileUtils()->setWritablePath(dir + "/data/");
    // The game's whole flow from the launch, whether or not a tap happens to answer the notice;
    // link-outs open at once but in the gate's own sequence, or a tap on any icon would hold
    // the run behind a gate.
    PrivacyConsent::setWaitsForNotice(false);
    KiwoParentalGateX::setLinkOutsGated(false);
    auto quiet = [](const std::string&) {};
    DesktopServices services(dir + "/gallery", false, true, quiet);
    services.registerMethods();
    SimulatedAdNetworks::Plan ads;
    std::string error;
    if (!SimulatedAdNetworks::parsePlan(plan.ads, ads, error))
        return 3;
    SimulatedAdNetworks networks(ads, quiet);
    networks.registerMethods();
    services.setCaptureHook([&networks](bool capturing) { networks.setCardsHidden(capturing); });
    LifeCycle lifeCycle(quiet);

    if (plan.crossPromotion && !startThroughLoading(dir + "/data/")) {
        return 3;
    }

    JNI_OnLoad(nullptr, nullptr);
    Java_org_petal_lib_PetalRenderer_nativeInit(nullptr, nullptr, plan.width, plan.height);
    Monkey monkey(
        plan, seed, seconds, seenBefore, lifeCycle, [&] { services.reapOpeners(); }, actions);
    RunReport report = monkey.play();
    if (assertShown)
        report.faults.push_back("the game showed \"" + assertText + "\"");
    report.write(reportPath);

    services.finishPhotographs();
    petal::setLogSink(nullptr);
    petal::SimpleAudioEngine::end();
    HostBridge::unregisterAllMethods();
    std::fclose(actions);
    return 0;
}

// ---- the test, in the parent process

struct RunOutcome {
    bool exitedCleanly = false;
    std::string why;
    RunReport report;
};

std::string lastLines(const std::string& text, std::size_t count) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    std::string tail;
    for (std::size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i)
        tail += lines[i] + "\n";
    return tail;
}

bool hasSanitizerReport(const std::string& output) {
    for (const char* mark :
         {"AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer", "runtime error:"}) {
        if (output.find(mark) != std::string::npos)
            return true;
    }
    return false;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

// One game run's files in `folder`: its output, its report and the actions it took.
struct RunFiles {
    RunFiles(const std::string& folder, unsigned seed, int index) {
        const std::string name =
            folder + "/seed-" + std::to_string(seed) + "-run-" + std::to_string(index);
        output = name + "-output.txt";
        report = name + "-report.txt";
        actions = name + "-actions.txt";
    }
    std::string output;
    std::string report;
    std::string actions;
};

RunOutcome runGame(const Plan& plan, int index, double seconds,
                   const std::set<std::string>& seenBefore, const std::string& folder) {
    const RunFiles files(folder, plan.seed, index);
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child == 0) {
        const int fd = open(files.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, 1);
        dup2(fd, 2);
        close(fd);
        std::exit(playGameRun(plan, plan.seed * 1000 + static_cast<unsigned>(index), seconds,
                              seenBefore, folder, files.report, files.actions));
    }
    RunOutcome outcome;
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
        outcome.why = "the run could not be started";
        return outcome;
    }
    const std::string printed = readFile(files.output);
    if (WIFSIGNALED(status)) {
        outcome.why = std::string("the game crashed: ") + strsignal(WTERMSIG(status));
    } else if (WEXITSTATUS(status) != 0) {
        outcome.why = "the game exited with status " + std::to_string(WEXITSTATUS(status));
    } else if (hasSanitizerReport(printed)) {
        outcome.why = "a sanitizer reported";
    } else {
        outcome.exitedCleanly = true;
    }
    if (!outcome.exitedCleanly) {
        outcome.why += "\n--- last actions:\n" + lastLines(readFile(files.actions), 40) +
                       "--- last output:\n" + lastLines(printed, 60);
    }
    outcome.report = RunReport::read(files.report);
    return outcome;
}

class MonkeyTest : public ::testing::TestWithParam<Plan> {};

TEST_P(MonkeyTest, PlaysEverySceneWithoutFault) {
    const Plan& plan = GetParam();
    TempDirectory dir;
    // VELORA_MONKEY_LOGS names a folder that keeps the runs' files.
    const char* kept = std::getenv("VELORA_MONKEY_LOGS");
    const std::string folder = kept ? std::string(kept) : dir.path();
    std::set<std::string> seen;
    double left = kVirtualSecondsPerSeed;
    int runs = 0;
    std::size_t maxNodes = 0, maxResident = 0;
    while (left > 1 && runs < kMaxRunsPerSeed) {
        const RunOutcome outcome = runGame(plan, runs, left, seen, folder);
        ++runs;
        ASSERT_TRUE(outcome.exitedCleanly) << "run " << runs << ": " << outcome.why;
        for (const std::string& fault : outcome.report.faults)
            ADD_FAILURE() << "run " << runs << ": " << fault << "\n"
                          << lastLines(readFile(RunFiles(folder, plan.seed, runs - 1).actions), 25);
        seen.insert(outcome.report.seen.begin(), outcome.report.seen.end());
        maxNodes = std::max(maxNodes, outcome.report.maxNodes);
        maxResident = std::max(maxResident, outcome.report.maxResident);
        left -= outcome.report.played;
        if (!outcome.report.quit)
            break;
    }
    std::printf("%d runs, at most %zu nodes and %zu MB resident\n", runs, maxNodes,
                maxResident >> 20);
    for (const std::string& scene : kAllScenes)
        EXPECT_TRUE(seen.count(scene)) << scene << " was never visited";
    if (plan.crossPromotion) {
        for (const std::string& sight : kCrossPromotionSights)
            EXPECT_TRUE(seen.count(sight)) << sight << " was never seen";
    }
    EXPECT_LE(left, 1) << "the game quit " << runs << " times";
}

// The built-in seeds, then VELORA_MONKEY_SEEDS more (a count) for longer soak runs, each with
// the next window size and ad plan in turn.
std::vector<Plan> plans() {
    std::vector<Plan> all = {
        Plan{1, "all=fills", 576, 768},
        Plan{2, "all=fails", 720, 1280},
        Plan{3, "all=slow", 480, 800},
        Plan{4, "heyzap=fills,chartboost=fails:1,admob=slow,leadbolt=fills:0,inmobi=fails:0", 768,
             1024},
        Plan{5, "all=fills", 576, 768, true},
        Plan{6, "all=fails", 1024, 768, true}};
    const char* extra = std::getenv("VELORA_MONKEY_SEEDS");
    const long count = extra ? std::strtol(extra, nullptr, 10) : 0;
    static const char* const kAds[] = {"all=fills", "all=fails", "all=slow",
                                       "heyzap=fills,chartboost=fails:1,admob=slow"};
    static const int kSizes[][2] = {{576, 768}, {720, 1280}, {480, 800}, {768, 1024}, {450, 975}};
    for (long i = 0; i < std::min(count, 100000L); ++i) {
        all.push_back(Plan{static_cast<unsigned>(all.size() + 1), kAds[i % 4], kSizes[i % 5][0],
                           kSizes[i % 5][1]});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::ValuesIn(plans()),
                         [](const ::testing::TestParamInfo<Plan>& info) {
                             return "Seed" + std::to_string(info.param.seed);
                         });

}  // namespace
