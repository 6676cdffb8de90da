/*
 * Opens an SDL window with a renderer on it, feeds SDL's events to a sink as touches and keys, and
 * shows or reads back finished frames. open() starts video, creates the surface and then the
 * Renderer that draws through the surface's context; close() takes them down in reverse.
 * pollEvents() offers an event to the hook, as sorted by classify(), and then to translate(),
 * which calls the view's own handlers; these build a PlatformEvent for deliver(). Without a
 * display the same path runs on SDL's off-screen driver with a hidden window.
 */
#include "petal/GLView.h"

#include <cstdlib>
#include <cstring>

#include "PlatformHandles.h"
#include "petal/Log.h"

namespace petal {

// The Renderer refers to `context`, so close() destroys it before this struct goes.
struct GLView::Surface {
    SDL_Window* window = nullptr;
    RenderContext context;
};

namespace {

constexpr int kMouseTouchId = 0;

// A variable that is set but empty counts as no display.
bool hasDisplay() {
#ifdef __EMSCRIPTEN__
    return true;  // a web page always has its canvas
#else
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
#endif
}

// The GL library stays loaded from the start of video to its end: a surface closed and opened
// again (a new size) then reuses the loaded driver instead of unloading and loading it anew.
void holdGLLibrary() {
    // Null asks for the default library. A failure is only logged, since creating an OpenGL window
    // loads the library itself.
    if (SDL_GL_LoadLibrary(nullptr) != 0)
        logWarn("GLView: the GL library is loaded per surface (%s)", SDL_GetError());
}

bool startVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return true;
    // SDL reads the hint while it starts video, so it has to be set before SDL_InitSubSystem.
    if (!hasDisplay())
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        holdGLLibrary();
        return true;
    }
    logWarn("GLView: no video (%s); trying off-screen", SDL_GetError());
    // A plain hint gives way to an SDL_VIDEODRIVER environment variable; override priority makes
    // this second attempt off-screen even when one is set.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    holdGLLibrary();
    return true;
}

GLView::Event classify(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    return GLView::Event::Hidden;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    return GLView::Event::Shown;
                default:
                    return GLView::Event::Other;
            }
        case SDL_KEYDOWN:
            // Only the first press counts as the special key: the repeats of a held F3 or F12 are
            // reported as Input.
            if (!event.key.repeat && event.key.keysym.sym == SDLK_F3)
                return GLView::Event::KeyF3;
            if (!event.key.repeat && event.key.keysym.sym == SDLK_F12)
                return GLView::Event::KeyF12;
            return GLView::Event::Input;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
        case SDL_KEYUP:
            return GLView::Event::Input;
        default:
            return GLView::Event::Other;
    }
}

// Mouse, finger and key events as the view's touches and keys; the mouse is touch 0 while its
// left button is down.
void translate(GLView& view, const SDL_Event& event, bool& mouseDown) {
    const Size frame = view.getFrameSize();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: {
            // Button and motion events both keep `which` at the same place in the union, so this
            // one test serves the three mouse cases.
            if (event.button.which == SDL_TOUCH_MOUSEID)
                break;  // fingers arrive as finger events too
            int id = kMouseTouchId;
            float x = 0, y = 0;
            if (event.type == SDL_MOUSEMOTION) {
                // Moving with the button up is hovering, which has no counterpart among touches.
                if (!mouseDown)
                    break;
                x = static_cast<float>(event.motion.x);
                y = static_cast<float>(event.motion.y);
                view.handleTouchesMove(1, &id, &x, &y);
                break;
            }
            if (event.button.button != SDL_BUTTON_LEFT)
                break;
            x = static_cast<float>(event.button.x);
            y = static_cast<float>(event.button.y);
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                mouseDown = true;
                view.handleTouchesBegin(1, &id, &x, &y);
            } else if (mouseDown) {
                // A release ends a touch only if its press was seen. After resetTouches() the flag
                // is clear, so letting go of a button held since before sends nothing.
                mouseDown = false;
                view.handleTouchesEnd(1, &id, &x, &y);
            }
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Folds the 64-bit id into an int and adds one, because 0 is the mouse: finger 5
            // becomes touch 6.
            int id = static_cast<int>(event.tfinger.fingerId % 1000000) + 1;
            // SDL reports finger positions as fractions of the window: 0.25 in a frame 480 wide
            // becomes 120.
            float x = event.tfinger.x * frame.width;
            float y = event.tfinger.y * frame.height;
            if (event.type == SDL_FINGERDOWN)
                view.handleTouchesBegin(1, &id, &x, &y);
            else if (event.type == SDL_FINGERMOTION)
                view.handleTouchesMove(1, &id, &x, &y);
            else
                view.handleTouchesEnd(1, &id, &x, &y);
            break;
        }
        case SDL_KEYDOWN:
            if (event.key.repeat)
                break;
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_BACKSPACE ||
                event.key.keysym.sym == SDLK_AC_BACK)
                view.handleKey(KeypadKey::Back);
            else if (event.key.keysym.sym == SDLK_F2 || event.key.keysym.sym == SDLK_MENU)
                view.handleKey(KeypadKey::Menu);
            break;
        default:
            break;
    }
}

}  // namespace

GLView* GLView::sharedOpenGLView() {
    // Held through a pointer, so no static destructor closes SDL objects while the program exits.
    static GLView* view = new GLView();
    return view;
}

GLView::~GLView() {
    close();
}

// Before open() the size is only stored, for createSurface() to use; afterwards the window follows
// it. A size that is not positive changes nothing.
void GLView::setFrameSize(float width, float height) {
    if (width <= 0 || height <= 0)
        return;
    frameSize_ = Size(width, height);
    if (surface_)
        SDL_SetWindowSize(surface_->window, static_cast<int>(width), static_cast<int>(height));
}

bool GLView::createSurface(bool useOpenGL) {
    Uint32 flags = useOpenGL ? SDL_WINDOW_OPENGL : 0;
    flags |= offscreen_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    SDL_Window* window = SDL_CreateWindow(
        title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
        static_cast<int>(frameSize_.width), static_cast<int>(frameSize_.height), flags);
    if (!window)
        return false;
    // SDL_CreateRenderer with index -1 picks its driver by this hint, so the hint must come first.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, useOpenGL ? "opengl" : "software");
    SDL_Renderer* renderer = SDL_CreateRenderer(
        window, -1, useOpenGL ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        SDL_DestroyWindow(window);
        return false;
    }
    // Set only once both window and renderer exist, so a failed attempt leaves no half-built
    // surface and open() can try the software renderer next.
    surface_ = std::make_unique<Surface>();
    surface_->window = window;
    surface_->context.renderer = renderer;
    return true;
}

bool GLView::open() {
    if (isOpen())
        return true;
    if (!startVideo()) {
        logError("GLView: cannot start video: %s", SDL_GetError());
        return false;
    }
    // Asks which driver really started rather than trusting the hint, since the environment may
    // have chosen another.
    const char* driver = SDL_GetCurrentVideoDriver();
    offscreen_ = driver && std::strcmp(driver, "offscreen") == 0;
    // SDL turns batching off when a render driver is named by hint, as createSurface() does,
    // unless batching is asked for explicitly. It is read when the renderer is created.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (!createSurface(true) && !createSurface(false)) {
        logError("GLView: cannot create a renderer: %s", SDL_GetError());
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(surface_->context.renderer, &info) == 0)
        rendererName_ = info.name;
    // Comes last because the Renderer's constructor already asks the SDL renderer for its output
    // size.
    renderer_ = std::make_unique<Renderer>(surface_->context);
    return true;
}

// The order matters: the sink drops its touches first, then the Renderer goes, then the uploaded
// textures, which SDL would destroy together with their renderer, and the window last. Video
// itself stays started, so a later open() skips that work. A second call finds no surface and
// destroys nothing.
void GLView::close() {
    resetTouches();
    renderer_.reset();
    if (surface_) {
        Texture2D::releaseUploads(surface_->context);
        SDL_DestroyRenderer(surface_->context.renderer);
        SDL_DestroyWindow(surface_->window);
        surface_.reset();
    }
    rendererName_.clear();
}

void GLView::present() {
    if (!surface_)
        return;
    SDL_RenderPresent(surface_->context.renderer);
    // Nothing paces an off-screen surface as a display's swap does: the GL driver would keep
    // every frame queued, and its memory, until something waited for them.
    if (offscreen_ && renderer_)
        renderer_->finish();
}

// Returns an empty capture when there is no surface, no output size or no pixels to be had.
FrameCapture GLView::readPixels() const {
    FrameCapture frame;
    if (!surface_)
        return frame;
    SDL_Renderer* renderer = surface_->context.renderer;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    if (width <= 0 || height <= 0)
        return frame;
    frame.width = width;
    frame.height = height;
    // Widening before the multiplication keeps the product out of int range limits: 800 × 600
    // pixels take 1,920,000 bytes.
    frame.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    // RGBA32 means the byte order R, G, B, A on any machine, and the pitch of width * 4 leaves no
    // gap between rows.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame.rgba.data(),
                             width * 4) != 0) {
        logError("GLView: cannot read pixels: %s", SDL_GetError());
        return FrameCapture();
    }
    return frame;
}

bool GLView::pollEvents() {
    // Without video there is no event queue to read, but a quit seen earlier is still reported.
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return !quitRequested_;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // A hook that returns true consumes the event, SDL_QUIT included.
        if (eventHook_ && eventHook_(classify(event)))
            continue;
        if (event.type == SDL_QUIT)
            quitRequested_ = true;
        else
            translate(*this, event, mouseDown_);
    }
    return !quitRequested_;
}

void GLView::handleTouchesBegin(int count, const int ids[], const float xs[], const float ys[]) {
    handleTouches(PlatformEvent::Kind::TouchesBegan, count, ids, xs, ys);
}

void GLView::handleTouchesMove(int count, const int ids[], const float xs[], const float ys[]) {
    handleTouches(PlatformEvent::Kind::TouchesMoved, count, ids, xs, ys);
}

void GLView::handleTouchesEnd(int count, const int ids[], const float xs[], const float ys[]) {
    handleTouches(PlatformEvent::Kind::TouchesEnded, count, ids, xs, ys);
}

void GLView::handleTouchesCancel(int count, const int ids[], const float xs[], const float ys[]) {
    handleTouches(PlatformEvent::Kind::TouchesCancelled, count, ids, xs, ys);
}

// The three arrays must hold `count` entries each; all touches travel in one event.
void GLView::handleTouches(PlatformEvent::Kind kind, int count, const int ids[], const float xs[],
                           const float ys[]) {
    PlatformEvent event;
    event.kind = kind;
    for (int i = 0; i < count; ++i)
        event.touches.push_back(TouchPoint{ids[i], Point(xs[i], ys[i])});
    deliver(event);
}

// Sets only the key and leaves `kind` at PlatformEvent's default.
void GLView::handleKey(KeypadKey key) {
    PlatformEvent event;
    event.key = key;
    deliver(event);
}

void GLView::resetTouches() {
    mouseDown_ = false;
    PlatformEvent event;
    event.kind = PlatformEvent::Kind::TouchesReset;
    deliver(event);
}

// With no sink the event is dropped, not kept for later.
void GLView::deliver(const PlatformEvent& event) {
    if (sink_)
        sink_->handleEvent(event);
}

}  // namespace petal
