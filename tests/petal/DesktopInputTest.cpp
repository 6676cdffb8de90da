/*
 * Pushes synthetic SDL events into the queue and lets the view's pollEvents turn them into
 * touches, keys and hook calls. In the ordinary path the view passes its input to the director,
 * which delivers it to the listening layer in the running scene; other tests put a hook or a
 * different sink in between. Nothing is delivered until pollEvents runs. The view and the director
 * are shared, so a test that changes the hook or the sink has to put it back.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "OffscreenTest.h"
#include "petal/Director.h"
#include "petal/GLView.h"
#include "petal/Layer.h"
#include "petal/MessageBox.h"
#include "petal/Scene.h"

using namespace petal;

namespace {

// Records what reaches the scene as short strings, so one comparison checks kind, order and
// position together.
class Listener : public Layer {
public:
    std::vector<std::string> heard;
    void touchesBegan(const TouchSet& t) override { note("began", t); }
    void touchesMoved(const TouchSet& t) override { note("moved", t); }
    void touchesEnded(const TouchSet& t) override { note("ended", t); }
    void keyBackClicked() override { heard.push_back("back"); }
    void keyMenuClicked() override { heard.push_back("menu"); }

private:
    // Notes only the first touch of the set, with its coordinates cut to whole numbers; the set
    // must not be empty.
    void note(const char* phase, const TouchSet& touches) {
        Point p = touches.front()->getLocation();
        heard.push_back(std::string(phase) + " " + std::to_string(static_cast<int>(p.x)) + "," +
                        std::to_string(static_cast<int>(p.y)));
    }
};

class DesktopInputTest : public test::OffscreenTest {
protected:
    void SetUp() override {
        test::OffscreenTest::SetUp();
        // The SDL queue belongs to the whole process, so events still waiting there would
        // otherwise be delivered to this test's listener.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        Scene* scene = Scene::create();
        listener = new Listener();
        listener->init();
        // Hands the creation reference to the pool; adding the layer to the scene below is what
        // keeps it alive.
        listener->autorelease();
        listener->setTouchEnabled(true);
        listener->setKeypadEnabled(true);
        scene->addChild(listener);
        test::run(scene);
    }
    static void key(SDL_Keycode code) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = code;
        // SDL copies the event into its queue, so a local variable is enough.
        SDL_PushEvent(&event);
    }
    static void mouse(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        // Motion and button events use different members of the SDL_Event union, so the
        // coordinates must go into the one that matches the type.
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        SDL_PushEvent(&event);
    }
    Listener* listener = nullptr;
};

TEST_F(DesktopInputTest, EscapeAndBackspaceAreBackF2IsMenu) {
    key(SDLK_ESCAPE);
    key(SDLK_BACKSPACE);
    key(SDLK_F2);
    // A key without a meaning here: it must add nothing to the list.
    key(SDLK_a);
    EXPECT_TRUE(GLView::sharedOpenGLView()->pollEvents());
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"back", "back", "menu"}));
}

TEST_F(DesktopInputTest, MouseDragIsOneTouchInWorldCoordinates) {
    mouse(SDL_MOUSEMOTION, 5, 5);  // not pressed: nothing
    mouse(SDL_MOUSEBUTTONDOWN, 10, 24);
    mouse(SDL_MOUSEMOTION, 20, 124);
    mouse(SDL_MOUSEBUTTONUP, 30, 1023);
    GLView::sharedOpenGLView()->pollEvents();
    // View coordinates grow downwards and world coordinates upwards. In a window 1024 high, y 24
    // becomes 1000, 124 becomes 900 and 1023 becomes 1.
    EXPECT_EQ(listener->heard,
              (std::vector<std::string>{"began 10,1000", "moved 20,900", "ended 30,1"}));
    EXPECT_EQ(Director::sharedDirector()->activeTouchCount(), 0u);
}

// The hook is told what each event is before the view handles it; input it consumes never
// reaches the scene.
TEST_F(DesktopInputTest, EventHookSeesEveryEventAndCanConsumeInput) {
    using Event = GLView::Event;
    std::vector<Event> seen;
    GLView* view = GLView::sharedOpenGLView();
    // Returning true consumes the event. Only input is consumed here; the other kinds go on to the
    // view.
    view->setEventHook([&seen](Event event) {
        seen.push_back(event);
        return event == Event::Input;
    });
    for (Uint8 change :
         {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_HIDDEN,
          SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_FOCUS_LOST}) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = change;
        SDL_PushEvent(&event);
    }
    key(SDLK_ESCAPE);
    mouse(SDL_MOUSEBUTTONDOWN, 10, 24);
    key(SDLK_F3);
    key(SDLK_F12);
    view->pollEvents();
    // The hook holds a reference to the local vector, so it has to be gone before the test
    // returns.
    view->setEventHook(nullptr);
    // Minimized and hidden both report Hidden, restored and shown both report Shown, and the lost
    // focus is Other. Escape and the mouse press are Input, while F3 and F12 have kinds of their
    // own.
    EXPECT_EQ(seen, (std::vector<Event>{Event::Hidden, Event::Shown, Event::Hidden, Event::Shown,
                                        Event::Other, Event::Input, Event::Input, Event::KeyF3,
                                        Event::KeyF12}));
    // Escape would have been heard as "back" had the hook let it through.
    EXPECT_TRUE(listener->heard.empty());
    EXPECT_EQ(Director::sharedDirector()->activeTouchCount(), 0u);
}

// The view hands its input to whatever sink is installed, as plain data in view pixels; the
// director is only the sink the core installs.
TEST_F(DesktopInputTest, InputArrivesAtTheInstalledSinkAsData) {
    struct Recorder : EventSink {
        std::vector<std::string> seen;
        void handleEvent(const PlatformEvent& event) override {
            // Indexed by the numeric value of the event's kind, so the order must match the
            // enumeration.
            const char* const kinds[] = {"began", "moved", "ended", "cancelled", "reset", "key"};
            std::string line = kinds[static_cast<int>(event.kind)];
            for (const TouchPoint& point : event.touches)
                line += " " + std::to_string(point.id) + "@" +
                        std::to_string(static_cast<int>(point.locationInView.x)) + "," +
                        std::to_string(static_cast<int>(point.locationInView.y));
            if (event.kind == PlatformEvent::Kind::Key)
                line += event.key == KeypadKey::Back ? " back" : " menu";
            seen.push_back(line);
        }
    } recorder;
    GLView* view = GLView::sharedOpenGLView();
    view->setEventSink(&recorder);
    mouse(SDL_MOUSEBUTTONDOWN, 10, 24);
    mouse(SDL_MOUSEMOTION, 20, 124);
    mouse(SDL_MOUSEBUTTONUP, 30, 1023);
    key(SDLK_F2);
    view->pollEvents();
    // The reset reaches the sink as an event of its own, the last entry expected below.
    view->resetTouches();
    view->setEventSink(nullptr);
    key(SDLK_ESCAPE);
    mouse(SDL_MOUSEBUTTONDOWN, 10, 24);
    view->pollEvents();  // no sink: dropped
    view->resetTouches();
    // The view outlives this test, so the director goes back in as its sink for the tests that
    // follow.
    view->setEventSink(Director::sharedDirector());
    // Positions stay in view pixels here: y 24 arrives as 24, not turned into 1000.
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"began 0@10,24", "moved 0@20,124",
                                                       "ended 0@30,1023", "key menu", "reset"}));
    // The scene was running all along but heard nothing, because the director was not the sink.
    EXPECT_TRUE(listener->heard.empty());
}

TEST_F(DesktopInputTest, MessageBoxOffScreenIsALogLineAndReturns) {
    LogCapture log;
    messageBox("jni/Classes/BaseScene function:nextBtnPressed line:42", "Assert error");
    // Stops the test if there is no line, since the next check reads the first one. The second
    // argument, the title, comes first in that line.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0],
              "Assert error: jni/Classes/BaseScene function:nextBtnPressed line:42");
}

}  // namespace
