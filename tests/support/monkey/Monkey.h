#pragma once

// The seeded random player: one game run, in its own process, from launch until the time is up
// or the back key on the title screen quits the game. Monkey.cpp holds its random play and its
// checks of every frame; MonkeyReplayedFaults.cpp the sequences that once left a child stuck or
// tapping through, each with its own check.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "LifeCycle.h"
#include "MonkeyPlan.h"
#include "RunReport.h"
#include "petal/GLView.h"
#include "petal/Geometry.h"

class BaseScene;
class DressupScene;
class MainMenuScene;
class PopupLayer;
class SteamScene;
class WardrobeScene;
namespace petal {
class MenuItem;
class Node;
class Sprite;
}  // namespace petal

namespace monkey {

using petal::Point;
using petal::Rect;

constexpr double kFrameSeconds = 1.0 / 60;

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

}  // namespace monkey
