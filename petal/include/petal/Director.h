#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "petal/Color.h"
#include "petal/EventSink.h"
#include "petal/FrameCapture.h"
#include "petal/Geometry.h"
#include "petal/RefPtr.h"

namespace petal {

class ActionManager;
class GLView;
class KeypadDispatcher;
class Node;
class Scene;
class Scheduler;
class StatsOverlay;
class TouchDispatcher;
class TouchTracker;

// Runs the scenes.
//
// Time is virtual: mainLoop(dt) advances the clock by dt and, unless paused, runs the actions
// then the scheduler (node updates, then timed callbacks); it then delivers finished HTTP
// transfers, draws (unless drawing is off) and drains the autorelease pool. A replaced scene is
// swapped at the start of the next frame: the old one exits and is cleaned up, the new one enters
// and its actions see that whole frame. With a transition (a Scene subclass), the incoming scene
// enters when the transition starts and the outgoing one exits when it ends; touches and keys are
// off in between. A scene replaced again before it was swapped in (or left waiting when the
// director ends) is never shown: it is cleaned up and released. After every completed
// replacement, textures no node uses any more are released.
// runWithScene starts the first scene at once. The notification node is visited (drawn) after
// the running scene and runs while the director runs a scene.
// It is the view's event sink: the platform's touch points become the touches its touch
// dispatcher hands out, and keys go to its keypad dispatcher.
class Director : public EventSink {
public:
    static Director* sharedDirector();

    // Opens it if needed and installs the director as its event sink.
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return view_; }
    // The frame size in window units (the shared view's until a view is set).
    Size getWinSize() const;
    void setContentScaleFactor(float scale);  // ignored unless positive
    float getContentScaleFactor() const { return contentScaleFactor_; }
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return animationInterval_; }
    // The statistics panel (see StatsOverlay), drawn over everything while on; off by default.
    void setDisplayStats(bool display) { displayStats_ = display; }
    bool isDisplayStats() const { return displayStats_; }
    // The panel while statistics are shown, else null.
    StatsOverlay* getStatsOverlay() const { return displayStats_ ? statsOverlay_.get() : nullptr; }
    // Accepted; the 2D renderer has no depth buffer.
    void setDepthTest(bool on) { depthTest_ = on; }
    bool isDepthTest() const { return depthTest_; }
    // Restores default rendering state (blending, no clipping) after the context was recreated.
    void setGLDefaultValues();
    void setClearColor(const Color4B& color) { clearColor_ = color; }

    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene_.get(); }
    // The scene waiting to be swapped in at the next frame, if any.
    Scene* getNextScene() const { return nextScene_.get(); }

    // While paused the clock, actions and schedules stand still; drawing and input go on.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // The running scene exits at the next frame and the director stops running scenes.
    void end();
    bool isEnded() const { return ended_; }

    void setNotificationNode(Node* node);  // retained
    Node* getNotificationNode() const { return notificationNode_.get(); }

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    TouchDispatcher* getTouchDispatcher() const { return touchDispatcher_.get(); }
    KeypadDispatcher* getKeypadDispatcher() const { return keypadDispatcher_.get(); }
    void handleEvent(const PlatformEvent& event) override;
    // Touches currently down.
    std::size_t activeTouchCount() const;

    void mainLoop(float dt);
    void mainLoop() { mainLoop(static_cast<float>(animationInterval_)); }
    // Seconds of virtual time that ran (paused time excluded), and frames run.
    double getTotalTime() const { return totalTime_; }
    unsigned getTotalFrames() const { return totalFrames_; }
    float getDeltaTime() const { return deltaTime_; }

    // Off-screen loops may skip drawing frames nobody looks at; captures always draw.
    void setDrawEnabled(bool enabled) { drawEnabled_ = enabled; }
    bool isDrawEnabled() const { return drawEnabled_; }
    // Draws the current state (running scene, notification node, then the statistics panel if
    // shown and wanted) without presenting.
    void drawScene(bool withStats = true);
    // Draws the current state without the statistics panel and reads back the capture area;
    // empty without a view.
    FrameCapture captureFrame();
    // The part of the window captureFrame reads back, in window units from its lower-left corner,
    // rounded out to whole pixels and clipped to the window; an empty area (the default) is the
    // whole window. A game narrows it while its host captures a picture of that part alone.
    void setCaptureArea(const Rect& area) { captureArea_ = area; }
    const Rect& getCaptureArea() const { return captureArea_; }
    bool saveFrameToPNG(const std::string& path);

    // Back to a fresh director (scenes gone, dispatchers, scheduler and actions emptied, clock at
    // 0, not paused or ended); the view stays. For tests and hosts that start over.
    void reset();

private:
    Director();
    ~Director() override;
    void swapInNextScene();
    void finishReplacement();
    // Lets the GL driver free the memory of textures destroyed this frame.
    void reclaimDestroyedUploads();
    void recordStats(std::chrono::steady_clock::duration work);
    void easeInSurface();

    GLView* view_ = nullptr;  // the view singleton, which lives as long as the process
    RefPtr<Scene> runningScene_;
    RefPtr<Scene> nextScene_;
    RefPtr<Node> notificationNode_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<TouchDispatcher> touchDispatcher_;
    std::unique_ptr<KeypadDispatcher> keypadDispatcher_;
    std::unique_ptr<TouchTracker> touches_;
    float contentScaleFactor_ = 1;
    double animationInterval_ = 1.0 / 60;
    RefPtr<StatsOverlay> statsOverlay_;
    bool displayStats_ = false;
    bool depthTest_ = false;
    bool paused_ = false;
    bool ended_ = false;
    bool endRequested_ = false;
    bool drawEnabled_ = true;
    bool purgeTexturesAfterFrame_ = false;
    Color4B clearColor_{0, 0, 0, 255};
    Rect captureArea_;
    double totalTime_ = 0;
    unsigned totalFrames_ = 0;
    float deltaTime_ = 0;
};

}  // namespace petal
