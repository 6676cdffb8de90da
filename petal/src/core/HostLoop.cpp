/*
 * Passes the host's frame, surface, touch, key and lifecycle calls on to the engine's shared
 * objects. A frame first runs the work queued by post, then measures a time step and hands it to
 * the Director's main loop. Drawing, frame capture and keys are skipped while the Director has no
 * GL view. The pause flag makes repeated pause or resume calls harmless, and resume also resets
 * the frame clock that nextStep reads.
 */
#include "petal/HostLoop.h"

#include <algorithm>
#include <utility>

#include "petal/Application.h"
#include "petal/Director.h"
#include "petal/FileUtils.h"
#include "petal/GLView.h"
#include "petal/Geometry.h"
#include "petal/KeypadDispatcher.h"

namespace petal {

namespace {

// Upper bound in seconds for a measured step: after a stall of 2 seconds the game still advances
// by only 0.25.
constexpr float kLongestStep = 0.25f;

void deliverTouches(void (GLView::*handle)(int, const int[], const float[], const float[]),
                    const std::vector<int>& ids, const std::vector<float>& xs,
                    const std::vector<float>& ys) {
    // The shortest list sets the count, so the handler never reads past an array: 3 ids with 3 xs
    // and 2 ys deliver 2 touches.
    const std::size_t count = std::min({ids.size(), xs.size(), ys.size()});
    if (count > 0) {
        (GLView::sharedOpenGLView()->*handle)(static_cast<int>(count), ids.data(), xs.data(),
                                              ys.data());
    }
}

}  // namespace

HostLoop* HostLoop::shared() {
    static HostLoop* loop = new HostLoop();
    return loop;
}

void HostLoop::setFolders(const std::string& resources, const std::string& writable) {
    FileUtils* files = FileUtils::sharedFileUtils();
    files->setResourceRoot(resources);
    // An empty writable path leaves the current one in place, while the resource root is replaced
    // in either case.
    if (!writable.empty()) {
        files->setWritablePath(writable);
    }
}

void HostLoop::surfaceChanged(int width, int height) {
    if (width <= 0 || height <= 0) {
        return;
    }
    GLView::sharedOpenGLView()->setFrameSize(static_cast<float>(width), static_cast<float>(height));
}

// The clock moves on even when a fixed step is set, so turning the fixed step off later does not
// produce one large jump. A fixed step also applies to the first frame, which otherwise gets 0
// because there is no earlier frame to measure from.
float HostLoop::nextStep() {
    const auto now = std::chrono::steady_clock::now();
    const bool first = !clockStarted_;
    const float elapsed = std::chrono::duration<float>(now - lastFrame_).count();
    clockStarted_ = true;
    lastFrame_ = now;
    if (fixedStep_ > 0) {
        return fixedStep_;
    }
    return first ? 0 : std::clamp(elapsed, 0.0f, kLongestStep);
}

void HostLoop::drawFrame() {
    // Posted work runs before the view check, so it is carried out even on frames that draw
    // nothing.
    runPosted();
    Director* director = Director::sharedDirector();
    if (director->getOpenGLView() == nullptr) {
        return;
    }
    director->mainLoop(nextStep());
}

FrameCapture HostLoop::readFrame() {
    Director* director = Director::sharedDirector();
    return director->getOpenGLView() != nullptr ? director->captureFrame() : FrameCapture{};
}

void HostLoop::touchDown(int id, float x, float y) {
    deliverTouches(&GLView::handleTouchesBegin, {id}, {x}, {y});
}

void HostLoop::touchesMoved(const std::vector<int>& ids, const std::vector<float>& xs,
                            const std::vector<float>& ys) {
    deliverTouches(&GLView::handleTouchesMove, ids, xs, ys);
}

void HostLoop::touchUp(int id, float x, float y) {
    deliverTouches(&GLView::handleTouchesEnd, {id}, {x}, {y});
}

void HostLoop::touchesCancelled(const std::vector<int>& ids, const std::vector<float>& xs,
                                const std::vector<float>& ys) {
    deliverTouches(&GLView::handleTouchesCancel, ids, xs, ys);
}

bool HostLoop::key(KeypadKey key) {
    Director* director = Director::sharedDirector();
    return director->getOpenGLView() != nullptr &&
           director->getKeypadDispatcher()->dispatchKeypadMSG(key);
}

// Without an application paused_ stays false, so a later call can still deliver the notification.
void HostLoop::pause() {
    Application* application = Application::sharedApplication();
    if (paused_ || application == nullptr) {
        return;
    }
    paused_ = true;
    application->applicationDidEnterBackground();
}

void HostLoop::resume() {
    Application* application = Application::sharedApplication();
    if (!paused_ || application == nullptr) {
        return;
    }
    paused_ = false;
    // The time spent in the background is not played.
    clockStarted_ = false;
    application->applicationWillEnterForeground();
}

void HostLoop::post(std::function<void()> work) {
    // The lock lets other threads post while drawFrame takes the queue.
    std::lock_guard<std::mutex> lock(postedMutex_);
    posted_.push_back(std::move(work));
}

// Work posted while this runs waits for the next frame.
void HostLoop::runPosted() {
    std::vector<std::function<void()>> due;
    {
        // Only the swap is locked. Running the work under the lock would deadlock as soon as a
        // work item called post, since std::mutex is not recursive.
        std::lock_guard<std::mutex> lock(postedMutex_);
        due.swap(posted_);
    }
    for (const auto& work : due) {
        work();
    }
}

}  // namespace petal
