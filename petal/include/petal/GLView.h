#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "petal/EventSink.h"
#include "petal/FrameCapture.h"
#include "petal/Geometry.h"
#include "petal/KeypadKey.h"

namespace petal {

class Renderer;

// The rendering surface: a desktop window, or an off-screen surface when there is no display
// (SDL's "offscreen" video driver, or SDL_VIDEODRIVER=offscreen). The OpenGL renderer is tried
// first (Mesa's software GL off-screen) and SDL's software renderer is the fallback. One window
// unit is one pixel of the frame.
//
// Input: pollEvents turns mouse, finger and key events into touch points and keys, delivered as
// data to the event sink the core installs (Escape and Backspace are back, F2 is menu); the
// handle* functions do the same for hosts and tests that inject input (view coordinates: pixels,
// origin top-left). Without a sink input is dropped.
class GLView {
public:
    static GLView* sharedOpenGLView();

    // Before open: the size to create; after: resizes the surface.
    void setFrameSize(float width, float height);
    Size getFrameSize() const { return frameSize_; }
    void setWindowTitle(const std::string& title) { title_ = title; }

    // Creates the surface and renderer; true when ready (also when already open).
    bool open();
    void close();
    bool isOpen() const { return renderer_ != nullptr; }
    bool isOffscreen() const { return offscreen_; }
    // "opengl", "software", … (empty before open).
    const std::string& getRendererName() const { return rendererName_; }
    Renderer* getRenderer() const { return renderer_.get(); }

    // Shows the frame drawn; off-screen it waits until the frame is drawn, as a display would.
    void present();
    FrameCapture readPixels() const;

    // Handles pending window events; false once the window was asked to close.
    bool pollEvents();
    // What a hook is told of an event: a mouse, finger or key event; the window minimised or
    // hidden; restored or shown; F3 or F12 pressed (keys the game does not use, left to the
    // host's own tools); anything else.
    enum class Event { Input, Hidden, Shown, KeyF3, KeyF12, Other };
    // Sees every event first; returning true consumes it.
    using EventHook = std::function<bool(Event event)>;
    void setEventHook(EventHook hook) { eventHook_ = std::move(hook); }
    // Where input goes (not owned; null drops it).
    void setEventSink(EventSink* sink) { sink_ = sink; }
    EventSink* getEventSink() const { return sink_; }
    void handleTouchesBegin(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesMove(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesEnd(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesCancel(int count, const int ids[], const float xs[], const float ys[]);
    void handleKey(KeypadKey key);
    // Forgets touches that are down (the mouse button too) without telling anyone (between
    // tests).
    void resetTouches();

private:
    GLView() = default;
    ~GLView();
    void handleTouches(PlatformEvent::Kind kind, int count, const int ids[], const float xs[],
                       const float ys[]);
    void deliver(const PlatformEvent& event);
    struct Surface;  // the platform's window and drawing context
    bool createSurface(bool useOpenGL);

    Size frameSize_{768, 1024};
    std::string title_;
    std::string rendererName_;
    bool offscreen_ = false;
    bool mouseDown_ = false;
    bool quitRequested_ = false;
    EventHook eventHook_;
    EventSink* sink_ = nullptr;  // the director, which lives as long as the process
    std::unique_ptr<Surface> surface_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace petal
