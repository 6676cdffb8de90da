/*
 * Drives the desktop host's services through the calls the game itself makes, then checks the
 * files and report lines that come out. The fixture draws one frame of a flat colour in a 64 by 48
 * view, and its helper builds a service object over a temporary folder and registers its methods.
 * Static calls such as those of ScreenshotX then reach that object, whose callback appends to a
 * list the tests compare. Photographs are written in the meantime, so finishPhotographs has to
 * come before a test looks at the folder or at a failure report.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "DesktopServices.h"
#include "HostBridge.h"
#include "KiwoReachabilityX.h"
#include "RateX.h"
#include "ScreenshotX.h"
#include "TempDirectory.h"
#include "petal/Director.h"
#include "petal/GLView.h"
#include "petal/Image.h"
#include "petal/LayerColor.h"
#include "petal/Scene.h"

namespace {

// Directory iteration has no fixed order, so the names are sorted to let tests index them. A
// folder that cannot be opened gives an empty list, because the error_code overload returns the
// end iterator instead of throwing.
std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

petal::Image* decode(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // The extra parentheses round the first iterator keep this from being parsed as a function
    // declaration. A file that cannot be opened yields no bytes.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    return petal::Image::createWithImageData(bytes.data(), bytes.size());
}

class DesktopServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        petal::GLView::sharedOpenGLView()->setFrameSize(64, 48);
        director->setOpenGLView(petal::GLView::sharedOpenGLView());
        petal::Scene* scene = petal::Scene::create();
        scene->addChild(petal::LayerColor::create(petal::Color4B(200, 30, 40, 255)));
        director->runWithScene(scene);
        // One turn of the loop draws the scene, so there is a frame to photograph before a test
        // begins.
        director->mainLoop(1.0f / 60);
    }
    void TearDown() override {
        // Registrations are static and would carry over into the next test. They are dropped here
        // because the fixture's members, services_ among them, are destroyed only after TearDown.
        HostBridge::unregisterAllMethods();
        director->reset();
    }
    DesktopServices& services(bool offline = false) {
        // The photos folder is a subfolder of the temporary one, so a test can also see whether
        // anything was written beside it.
        services_ = std::make_unique<DesktopServices>(
            gallery.path() + "/photos", false, offline,
            [this](const std::string& message) { reports.push_back(message); });
        services_->registerMethods();
        return *services_;
    }

    petal::Director* director = petal::Director::sharedDirector();
    TempDirectory gallery;
    std::vector<std::string> reports;
    // Declared last and so destroyed first, while the list its callback appends to and the gallery
    // folder still exist.
    std::unique_ptr<DesktopServices> services_;
};

// The photograph is the current frame, saved under a name made of the host's key and the time;
// a name that is not a plain word never becomes part of the path.
TEST_F(DesktopServicesTest, GallerySavesTheFrameNamedByTime) {
    DesktopServices& host = services();
    ScreenshotX::saveScreenshotToGallery("velora", 64, 48);
    ScreenshotX::saveScreenshotToGallery("velora", 64, 48);
    ScreenshotX::saveScreenshotToGallery("../../outside", 64, 48);
    host.finishPhotographs();

    const std::vector<std::string> photos = filesIn(gallery.path() + "/photos");
    ASSERT_EQ(photos.size(), 3u);
    // The optional last group allows for a number after the time, since two saves made back to
    // back can fall in the same millisecond.
    const std::regex timed("(velora|photo)-\\d{8}-\\d{6}-\\d{3}(-\\d+)?\\.png");
    for (const std::string& photo : photos) {
        EXPECT_TRUE(std::regex_match(photo, timed)) << photo;
    }
    // "photo-" sorts before "velora-", so the save with the path-like name is at index 0 and a
    // velora one at index 1.
    EXPECT_EQ(photos[0].rfind("photo-", 0), 0u);
    EXPECT_EQ(filesIn(gallery.path()).size(), 1u);  // nothing written beside the folder

    petal::Image* image = decode(gallery.path() + "/photos/" + photos[1]);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), 64);
    EXPECT_EQ(image->getHeight(), 48);
    // The centre pixel, at four bytes each: row 24, column 32 is pixel 24 * 64 + 32 = 1568, which
    // starts at byte 6272.
    const std::uint8_t* pixel = &image->getData()[(24 * 64 + 32) * 4];
    EXPECT_EQ(pixel[0], 200);
    EXPECT_EQ(pixel[1], 30);
    EXPECT_EQ(pixel[2], 40);
}

// The picture is taken at the call and written meanwhile: what the game draws next is not in it.
// A photograph that cannot be written is reported on the host's own thread.
TEST_F(DesktopServicesTest, APhotographIsTheFrameOfTheCallWrittenMeanwhile) {
    DesktopServices& host = services();
    ScreenshotX::saveScreenshotToGallery("velora", 64, 48);
    auto* layer = static_cast<petal::LayerColor*>(director->getRunningScene()->getChildren()[0]);
    // The recoloured layer is drawn before the photograph is waited for, so a late capture would
    // show red 10 instead of 200.
    layer->setColor(petal::Color3B(10, 220, 30));
    director->mainLoop(1.0f / 60);
    host.finishPhotographs();
    const std::vector<std::string> photos = filesIn(gallery.path() + "/photos");
    ASSERT_EQ(photos.size(), 1u);
    petal::Image* image = decode(gallery.path() + "/photos/" + photos[0]);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getData()[(24 * 64 + 32) * 4], 200);
    EXPECT_EQ(reports, (std::vector<std::string>{"saveScreenshotToGallery " + gallery.path() +
                                                 "/photos/" + photos[0]}));

    // A gallery that is a file.
    std::ofstream(gallery.path() + "/blocked") << "not a folder";
    DesktopServices blocked(gallery.path() + "/blocked", false, false,
                            [this](const std::string& message) { reports.push_back(message); });
    blocked.registerMethods();
    // Drops the first photograph's line, so that the indices below count only the blocked
    // service's reports.
    reports.clear();
    ScreenshotX::saveScreenshotToGallery("velora", 64, 48);
    blocked.finishPhotographs();
    ASSERT_EQ(reports.size(), 2u);
    // The time in the name can't be predicted, so the path is cut out of the first report and
    // reused to check the second.
    const std::string path = reports[0].substr(std::string("saveScreenshotToGallery ").size());
    EXPECT_EQ(path.rfind(gallery.path() + "/blocked/velora-", 0), 0u) << path;
    EXPECT_EQ(reports[1], "saveScreenshotToGallery: could not write " + path);
}

TEST_F(DesktopServicesTest, OnlyWebAddressesAreOpened) {
    struct Case {
        const char* url;
        bool web;
    };
    for (const Case& c :
         {Case{"http://www.example.com/", true}, Case{"HTTPS://example.com", true},
          Case{"market://details?id=com.example", false}, Case{"file:///etc/passwd", false},
          Case{"javascript:alert(1)", false}, Case{"http:example.com", false},
          Case{"--help http://x", false}, Case{"", false}}) {
        EXPECT_EQ(DesktopServices::isWebAddress(c.url), c.web) << c.url;
    }
}

TEST_F(DesktopServicesTest, ReportsOpenedAddressesRatingsAndNetwork) {
    services(true);
    HostBridge::openURL("market://search?q=pub:Kiwo Apps");
    RateX::rateApp("");
    EXPECT_EQ(KiwoReachabilityX::ReturnNetworkStatus(), 0);
    EXPECT_EQ(reports, (std::vector<std::string>{"openURL market://search?q=pub:Kiwo Apps",
                                                 "rateApp \"\""}));
    // A host method the desktop does not serve stays missing.
    RateX::autoRateApp("");
    // The count is still the two lines compared above, so the call added no report.
    EXPECT_EQ(reports.size(), 2u);
}

}  // namespace
