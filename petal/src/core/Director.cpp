#include "petal/Director.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>

#include "core/TouchTracker.h"
#include "petal/ActionManager.h"
#include "petal/AutoreleasePool.h"
#include "petal/GLView.h"
#include "petal/HttpClient.h"
#include "petal/KeypadDispatcher.h"
#include "petal/Renderer.h"
#include "petal/Scene.h"
#include "petal/Scheduler.h"
#include "petal/StatsOverlay.h"
#include "petal/Texture2D.h"
#include "petal/TextureCache.h"
#include "petal/TouchDispatcher.h"
#include "petal/Transition.h"

namespace petal {

namespace {

// What a new surface's first frames may upload: a window-sized background at the art's scale and
// a little more.
constexpr std::size_t kFirstFramesUploadBytes = 4u << 20;

// The pixels of `frame` (rows from the top down) under `area` of a window of size `window`.
FrameCapture croppedTo(const FrameCapture& frame, const Rect& area, const Size& window) {
    const double xScale = window.width > 0 ? frame.width / window.width : 1;
    const double yScale = window.height > 0 ? frame.height / window.height : 1;
    auto clamp = [](double value, int limit) {
        return static_cast<int>(std::min<double>(std::max<double>(value, 0), limit));
    };
    const int left = clamp(std::floor(area.getMinX() * xScale + 1e-3), frame.width);
    const int right = clamp(std::ceil(area.getMaxX() * xScale - 1e-3), frame.width);
    const int top = clamp(frame.height - std::ceil(area.getMaxY() * yScale - 1e-3), frame.height);
    const int bottom =
        clamp(frame.height - std::floor(area.getMinY() * yScale + 1e-3), frame.height);
    FrameCapture part;
    if (right <= left || bottom <= top)
        return part;
    part.width = right - left;
    part.height = bottom - top;
    part.rgba.reserve(static_cast<std::size_t>(part.width) * part.height * 4);
    for (int row = top; row < bottom; ++row) {
        const auto start =
            frame.rgba.begin() + (static_cast<std::size_t>(row) * frame.width + left) * 4;
        part.rgba.insert(part.rgba.end(), start,
                         start + static_cast<std::ptrdiff_t>(part.width) * 4);
    }
    return part;
}

// Ends a scene for good; a transition takes its incoming scene with it.
void exitScene(Scene* scene) {
    if (auto* transition = dynamic_cast<TransitionScene*>(scene)) {
        transition->finish();
        Scene* incoming = transition->getInScene();
        transition->onExit();
        transition->cleanup();
        if (incoming && incoming->isRunning()) {
            incoming->onExit();
            incoming->cleanup();
        }
        return;
    }
    if (scene->isRunning())
        scene->onExit();
    scene->cleanup();
}

// A scene that was never shown (nor is about to be: `next`) will never run. Its actions and
// schedules go with it: they may keep its nodes alive (a callback action holds the object whose
// method it calls). The caller holds `scene` and lets go of it afterwards.
void discardUnshown(Scene* scene, const Scene* next) {
    if (!scene->isRunning()) {
        if (auto* transition = dynamic_cast<TransitionScene*>(scene)) {
            Scene* incoming = transition->getInScene();
            if (incoming && incoming != next && !incoming->isRunning())
                incoming->cleanup();
        }
        scene->cleanup();
    }
}

void enterScene(Scene* scene) {
    scene->onEnter();
    if (!dynamic_cast<TransitionScene*>(scene))
        scene->onEnterTransitionDidFinish();
}

}  // namespace

Director* Director::sharedDirector() {
    static Director* director = new Director();
    return director;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      touchDispatcher_(std::make_unique<TouchDispatcher>()),
      keypadDispatcher_(std::make_unique<KeypadDispatcher>()),
      touches_(std::make_unique<TouchTracker>()) {}

Director::~Director() = default;

void Director::setOpenGLView(GLView* view) {
    if (view_ && view_ != view && view_->getEventSink() == this)
        view_->setEventSink(nullptr);
    view_ = view;
    if (view_) {
        view_->setEventSink(this);
        view_->open();
    }
}

void Director::handleEvent(const PlatformEvent& event) {
    switch (event.kind) {
        case PlatformEvent::Kind::Key:
            keypadDispatcher_->dispatchKeypadMSG(event.key);
            break;
        case PlatformEvent::Kind::TouchesReset:
            touches_->clear();
            break;
        default:
            touches_->deliver(event, getWinSize().height, *touchDispatcher_);
            break;
    }
}

std::size_t Director::activeTouchCount() const {
    return touches_->activeCount();
}

Size Director::getWinSize() const {
    return (view_ ? view_ : GLView::sharedOpenGLView())->getFrameSize();
}

void Director::setContentScaleFactor(float scale) {
    if (scale > 0) {
        contentScaleFactor_ = scale;
        Texture2D::setDefaultPixelsPerPoint(scale);
    }
}

void Director::setAnimationInterval(double seconds) {
    if (seconds > 0)
        animationInterval_ = seconds;
}

void Director::setGLDefaultValues() {
    if (view_ && view_->getRenderer())
        view_->getRenderer()->invalidateState();
}

void Director::runWithScene(Scene* scene) {
    if (!scene)
        return;
    if (runningScene_) {
        replaceScene(scene);
        return;
    }
    ended_ = endRequested_ = false;
    runningScene_ = scene;
    enterScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene || ended_)
        return;
    if (!runningScene_) {
        runWithScene(scene);
        return;
    }
    if (scene == nextScene_)
        return;
    RefPtr<Scene> incoming = scene;
    if (RefPtr<Scene> unshown = std::move(nextScene_))
        discardUnshown(unshown, scene);
    nextScene_ = std::move(incoming);
}

void Director::swapInNextScene() {
    RefPtr<Scene> next = std::move(nextScene_);
    Scene* old = runningScene_;  // held by runningScene_ until next takes its place
    if (next == old)
        return;
    auto* oldTransition = dynamic_cast<TransitionScene*>(old);
    auto* newTransition = dynamic_cast<TransitionScene*>(next.get());
    // What the player sees now: an unfinished transition jumps to its end first.
    Scene* shown = old;
    if (oldTransition) {
        oldTransition->finish();
        shown = oldTransition->getInScene();
    }
    if (newTransition) {
        newTransition->setOutScene(shown);
        newTransition->onEnter();
    } else if (next != shown) {
        exitScene(shown);
        enterScene(next);
    }
    if (oldTransition) {
        oldTransition->onExit();
        oldTransition->cleanup();
    }
    if (!newTransition)
        purgeTexturesAfterFrame_ = true;
    runningScene_ = next;
}

void Director::pause() {
    paused_ = true;
}

void Director::resume() {
    paused_ = false;
}

void Director::end() {
    endRequested_ = true;
}

void Director::setNotificationNode(Node* node) {
    if (node == notificationNode_)
        return;
    RefPtr<Node> incoming = node;
    if (RefPtr<Node> previous = std::move(notificationNode_)) {
        if (previous->isRunning())
            previous->onExit();
        previous->cleanup();
    }
    notificationNode_ = std::move(incoming);
    if (node && !node->isRunning()) {
        node->onEnter();
        node->onEnterTransitionDidFinish();
    }
}

void Director::finishReplacement() {
    if (RefPtr<Scene> unshown = std::move(nextScene_))
        discardUnshown(unshown, nullptr);
    if (RefPtr<Scene> scene = std::move(runningScene_))
        exitScene(scene);
}

void Director::mainLoop(float dt) {
    if (endRequested_ && !ended_) {
        finishReplacement();
        setNotificationNode(nullptr);
        ended_ = true;
    }
    if (ended_) {
        AutoreleasePool::shared().drain();
        return;
    }
    if (nextScene_)
        swapInNextScene();
    const auto workStart = std::chrono::steady_clock::now();
    deltaTime_ = paused_ ? 0 : dt;
    if (!paused_) {
        totalTime_ += dt;
        actionManager_->update(dt);
        scheduler_->update(dt);
    }
    HttpClient::getInstance()->dispatchResponses();
    // The first frame has a whole scene to upload: pictures decoded ahead meanwhile (the
    // neighbours' of the first scene) are taken from the next one on.
    if (totalFrames_ > 0)
        TextureCache::sharedTextureCache()->dispatchAsyncLoads(view_ ? view_->getRenderer()
                                                                     : nullptr);
    ++totalFrames_;
    if (drawEnabled_ && view_ && view_->isOpen()) {
        easeInSurface();
        drawScene();
        view_->present();
    }
    if (displayStats_)
        recordStats(std::chrono::steady_clock::now() - workStart);
    AutoreleasePool::shared().drain();
    if (purgeTexturesAfterFrame_) {
        purgeTexturesAfterFrame_ = false;
        TextureCache::sharedTextureCache()->removeUnusedTextures();
    }
    reclaimDestroyedUploads();
}

// A new surface's first frame draws what fits in kFirstFramesUploadBytes of uploads; its second
// builds the driver's pipelines for every kind of draw (the warm-up) and uploads no more; from the
// third on, each draw uploads what it needs. The first frame comes sooner, and no frame carries
// both the warm-up and a whole scene's uploads.
void Director::easeInSurface() {
    Renderer* renderer = view_->getRenderer();
    if (!renderer)
        return;
    if (renderer->framesBegun() == 0)
        renderer->limitUploads(kFirstFramesUploadBytes);
    else if (!renderer->isWarm())
        renderer->warmUp();
    else
        renderer->liftUploadLimit();
}

// Measured after the frame, shown from the next one: the panel's own drawing is counted too.
void Director::recordStats(std::chrono::steady_clock::duration work) {
    if (!statsOverlay_)
        statsOverlay_ = StatsOverlay::create();
    if (!statsOverlay_)
        return;
    StatsOverlay::Figures figures;
    figures.frameMilliseconds = std::chrono::duration<double, std::milli>(work).count();
    if (Renderer* renderer = view_ ? view_->getRenderer() : nullptr) {
        figures.drawCalls = StatsOverlay::drawCalls(renderer->stats());
        renderer->resetStats();  // while the panel shows, the renderer counts one frame at a time
    }
    figures.textureBytes = TextureCache::sharedTextureCache()->memoryBytes();
    figures.liveObjects = Ref::liveCount();
    statsOverlay_->record(figures, totalTime_);
    statsOverlay_->place(getWinSize());
}

void Director::reclaimDestroyedUploads() {
    if (Texture2D::takeDestroyedUploads() && view_ && view_->getRenderer())
        view_->getRenderer()->finish();
}

void Director::drawScene(bool withStats) {
    if (!view_ || !view_->getRenderer())
        return;
    Renderer& renderer = *view_->getRenderer();
    renderer.beginFrame(clearColor_);
    AffineTransform identity;
    if (runningScene_)
        runningScene_->visit(renderer, identity);
    if (notificationNode_)
        notificationNode_->visit(renderer, identity);
    if (StatsOverlay* stats = withStats ? getStatsOverlay() : nullptr)
        stats->visit(renderer, identity);
    renderer.endFrame();
}

FrameCapture Director::captureFrame() {
    if (!view_ || !view_->isOpen())
        return FrameCapture();
    if (Renderer* renderer = view_->getRenderer())
        renderer->liftUploadLimit();  // a picture taken shows the whole scene
    drawScene(false);  // the statistics panel is the developer's, never part of a picture taken
    FrameCapture frame = view_->readPixels();
    if (captureArea_.size.width <= 0 || captureArea_.size.height <= 0 || frame.empty())
        return frame;
    return croppedTo(frame, captureArea_, getWinSize());
}

bool Director::saveFrameToPNG(const std::string& path) {
    return captureFrame().savePNG(path);
}

void Director::reset() {
    finishReplacement();
    setNotificationNode(nullptr);
    scheduler_->unscheduleAll();
    actionManager_->removeAllActions();
    touchDispatcher_->removeAllDelegates();
    touchDispatcher_->setDispatchEvents(true);
    keypadDispatcher_->removeAllDelegates();
    keypadDispatcher_->setDispatchEvents(true);
    paused_ = ended_ = endRequested_ = false;
    purgeTexturesAfterFrame_ = false;
    captureArea_ = Rect();
    totalTime_ = 0;
    totalFrames_ = 0;
    deltaTime_ = 0;
    AutoreleasePool::shared().drain();
    reclaimDestroyedUploads();
}

}  // namespace petal
