/*
 * Feeds window events to a LifeCycle and checks that only real changes between shown and hidden
 * become background and foreground calls. One list records the calls the application receives and
 * another the names LifeCycle passes to its callback, and the two must agree in number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LifeCycle.h"
#include "petal/Application.h"

namespace {

class RecordingApplication : public petal::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }
    std::vector<std::string> calls;
};

// Window events reach the application once per change, in the order they happen.
TEST(LifeCycleTest, WindowMinimiseAndRestoreAreBackgroundAndForeground) {
    RecordingApplication application;
    std::vector<std::string> entries;
    LifeCycle lifeCycle([&entries](const std::string& entry) { entries.push_back(entry); });

    using Event = petal::GLView::Event;
    // Nine events make four calls: the first Shown changes nothing, repeats are dropped, and Other
    // and Input leave the state alone.
    for (Event event : {Event::Shown, Event::Hidden, Event::Hidden, Event::Other, Event::Input,
                        Event::Shown, Event::Shown, Event::Hidden, Event::Shown}) {
        lifeCycle.windowEvent(event);
    }
    EXPECT_EQ(application.calls,
              (std::vector<std::string>{"background", "foreground", "background", "foreground"}));
    EXPECT_EQ(entries.front(), "applicationDidEnterBackground");
    EXPECT_EQ(entries.size(), 4u);
    EXPECT_FALSE(lifeCycle.isInBackground());

    lifeCycle.enterForeground();  // already there
    EXPECT_EQ(application.calls.size(), 4u);
}

}  // namespace
