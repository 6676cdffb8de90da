// The desktop host's developer keys: F3 shows and hides the statistics panel, F12 writes the
// frame into the shots folder; anything else is left to the game.

#include "DeveloperKeys.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "OffscreenTest.h"
#include "TempDirectory.h"
#include "petal/Director.h"
#include "petal/Image.h"
#include "petal/LayerColor.h"
#include "petal/Scene.h"

namespace test = petal::test;
using Event = petal::GLView::Event;

namespace {

class DeveloperKeysTest : public test::OffscreenTest {};

TEST_F(DeveloperKeysTest, F3TogglesTheStatisticsAndF12WritesTheFrameIntoTheShotsFolder) {
    petal::Scene* scene = petal::Scene::create();
    scene->addChild(petal::LayerColor::create(petal::Color4B(40, 160, 90, 255)));
    test::run(scene);
    TempDirectory shots;
    std::vector<std::string> reports;
    // The callback holds a reference to reports, which is declared earlier and therefore outlives
    // keys.
    DeveloperKeys keys(shots.path(),
                       [&reports](const std::string& line) { reports.push_back(line); });
    petal::Director* director = petal::Director::sharedDirector();

    // The result tells whether the key was used up; false leaves the event to the game.
    EXPECT_FALSE(keys.handle(Event::Input));
    EXPECT_FALSE(keys.handle(Event::Other));
    EXPECT_TRUE(keys.handle(Event::KeyF3));
    EXPECT_TRUE(director->isDisplayStats());
    // The flag lives in the shared director, so the second press also puts it back as it was
    // before the test.
    EXPECT_TRUE(keys.handle(Event::KeyF3));
    EXPECT_FALSE(director->isDisplayStats());

    // Two presses in immediate succession, to show that the second file does not overwrite the
    // first.
    EXPECT_TRUE(keys.handle(Event::KeyF12));
    EXPECT_TRUE(keys.handle(Event::KeyF12));
    std::vector<std::string> written;
    for (const auto& entry : std::filesystem::directory_iterator(shots.path())) {
        written.push_back(entry.path().string());
    }
    // Stops the test here if files are missing, since written[0] is read next. Directory order is
    // unspecified, so that entry may be either press's file, and the check on it holds for both.
    ASSERT_EQ(written.size(), 2u) << "each press a new file";
    petal::Image image;
    ASSERT_TRUE(image.initWithImageFile(written[0]));
    EXPECT_EQ(image.getWidth(), static_cast<int>(director->getWinSize().width));
    ASSERT_EQ(reports.size(), 2u);
    // rfind from position 0 matches only at the start of the line, leaving the rest of the path
    // open.
    EXPECT_EQ(reports[0].rfind("screenshot written to " + shots.path(), 0), 0u) << reports[0];
}

}  // namespace
