#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "petal/FrameCapture.h"
#include "petal/KeypadKey.h"

namespace petal {

// The frame loop of a host that owns the surface and the loop (a phone's GL view and its
// renderer): the host tells Petal where its files are, that its surface changed, when to draw a
// frame, what the fingers and keys did and when the application goes to the background and
// comes back. Each frame first runs the work posted from other threads, in the order it was
// posted, then advances the director by the real time since the last frame (at most 0.25 s; the
// first frame by none) or by the fixed step a host sets for tests. Touches are in surface pixels
// from the top-left. Everything but post belongs to the rendering thread.
class HostLoop {
public:
    static HostLoop* shared();

    // Where Images/ lies, and the folder for settings and caches; before the first surface.
    void setFolders(const std::string& resources, const std::string& writable);

    // The surface has a new size: the view and the director's window follow.
    void surfaceChanged(int width, int height);
    // Seconds each frame advances by; 0 (the default) is the real clock.
    void setFixedStep(float seconds) { fixedStep_ = seconds > 0 ? seconds : 0; }
    void drawFrame();
    // The state last drawn, drawn again and read back (for checks); empty before a surface.
    FrameCapture readFrame();

    void touchDown(int id, float x, float y);
    void touchesMoved(const std::vector<int>& ids, const std::vector<float>& xs,
                      const std::vector<float>& ys);
    void touchUp(int id, float x, float y);
    void touchesCancelled(const std::vector<int>& ids, const std::vector<float>& xs,
                          const std::vector<float>& ys);
    // True when a scene heard the key.
    bool key(KeypadKey key);

    // The application's background and foreground handlers, once per change.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // Runs `work` on the rendering thread at the start of the next frame. Any thread.
    void post(std::function<void()> work);

private:
    HostLoop() = default;
    float nextStep();
    void runPosted();

    float fixedStep_ = 0;
    bool paused_ = false;
    bool clockStarted_ = false;
    std::chrono::steady_clock::time_point lastFrame_;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

}  // namespace petal
