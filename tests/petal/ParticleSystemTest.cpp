/*
 * Checks particle systems as nodes in a running scene: loaded from list files, drawn to an
 * offscreen frame, and removed when finished. The fixture writes each list and its textures into a
 * temporary directory, so a test chooses just the duration and the texture name. Time is then
 * advanced by hand, and the tests look at particle counts, parents, captured pixels and log
 * messages. The standard list emits 60 particles a second, each living 2 s, and most expected
 * numbers follow from that.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "LogCapture.h"
#include "OffscreenTest.h"
#include "TempDirectory.h"
#include "petal/ParticleSystem.h"
#include "petal/RefPtr.h"
#include "petal/Scene.h"
#include "petal/TextureCache.h"

using namespace petal;

namespace {

// 120 particles living 2 s: 60 a second, for `duration` seconds.
std::string emitterList(const std::string& duration, const std::string& texture) {
    // Both arguments go in unescaped, so the duration must read as a number and the texture name
    // must be plain XML text. With speed 0 the particles stay at the source, which lets the
    // drawing tests look at one known pixel.
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>maxParticles</key><integer>120</integer>
  <key>particleLifespan</key><real>2</real>
  <key>duration</key><real>)" +
           duration + R"(</real>
  <key>startParticleSize</key><real>16</real>
  <key>speed</key><real>0</real>
  <key>sourcePositionx</key><real>300</real>
  <key>sourcePositiony</key><real>500</real>
  <key>startColorRed</key><real>1</real><key>startColorGreen</key><real>0</real>
  <key>startColorBlue</key><real>0</real><key>startColorAlpha</key><real>1</real>
  <key>finishColorRed</key><real>1</real><key>finishColorGreen</key><real>0</real>
  <key>finishColorBlue</key><real>0</real><key>finishColorAlpha</key><real>1</real>
  <key>blendFuncSource</key><integer>770</integer>
  <key>blendFuncDestination</key><integer>1</integer>
  <key>textureFileName</key><string>)" +
           texture + R"(</string>
</dict></plist>)";
}

class ParticleSystemTest : public test::OffscreenTest {
protected:
    void SetUp() override {
        test::OffscreenTest::SetUp();
        // Opaque white, so the colour on screen is the particle's own red. If writing fails, the
        // setup ends here and scene stays null.
        ASSERT_TRUE(test::writePNG(dir.file("dot.png"), 16, 16, Color4B(255, 255, 255, 255)));
        scene = Scene::create();
        test::run(scene);
    }
    // Returns the full path, while the list names its texture relative to the folder the list is
    // in.
    std::string writeList(const std::string& name, const std::string& duration,
                          const std::string& texture = "dot.png") {
        dir.write(name, emitterList(duration, texture));
        return dir.file(name);
    }

    TempDirectory dir;
    Scene* scene = nullptr;
};

TEST_F(ParticleSystemTest, FromAListEmitsAtMaxOverLifespanAndEndsAfterItsDuration) {
    auto* system = ParticleSystemQuad::create(writeList("burst.plist", "1"));
    ASSERT_NE(system, nullptr);
    // The list's source position becomes the position of the node.
    EXPECT_EQ(system->getPosition(), Point(300, 500));
    EXPECT_TRUE(system->isBlendAdditive());
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getTexture()->getPath(), dir.file("dot.png"));
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 60);
    system->setAutoRemoveOnFinish(true);
    scene->addChild(system);

    test::advance(0.5);
    // 60 a second for half a second.
    EXPECT_NEAR(static_cast<double>(system->getParticleCount()), 30, 1);
    test::advance(0.5);
    EXPECT_NEAR(static_cast<double>(system->getParticleCount()), 60, 1);
    // Goes a little beyond the duration, so the end does not hang on rounding at exactly 1 s.
    test::advance(0.1);
    EXPECT_FALSE(system->isActive());
    const std::size_t afterDuration = system->getParticleCount();
    test::advance(0.5);
    // At 1.6 s even the oldest particle has not reached its 2 s.
    EXPECT_EQ(system->getParticleCount(), afterDuration);  // nothing new, nothing dead yet

    // Removal drops the scene's reference, so without this one the checks below would read a
    // destroyed system.
    RefPtr<ParticleSystemQuad> kept(system);
    test::advance(1.5);  // the last particles die at about 3 s
    EXPECT_EQ(system->getParticleCount(), 0u);
    EXPECT_EQ(system->getParent(), nullptr);  // removed itself
}

TEST_F(ParticleSystemTest, DrawsItsParticlesAroundItsPosition) {
    auto* system = ParticleSystem::create(writeList("steady.plist", "-1"));  // the base draws too
    scene->addChild(system);
    test::advance(0.5);
    FrameCapture frame = test::capture();
    // The source itself, where all the particles lie on top of one another.
    const Color4B at = frame.pixelAtWorld(300, 500);
    EXPECT_GT(at.r, 200);
    EXPECT_LT(at.g, 60);
    // 30 points above the source, while a particle of size 16 reaches 8 points from its centre.
    EXPECT_EQ(frame.pixelAtWorld(300, 530).r, 0);  // 16 points across, no speed

    // The caller's texture replaces the list's.
    ASSERT_TRUE(test::writePNG(dir.file("clear.png"), 8, 8, Color4B(255, 255, 255, 0)));
    system->setTexture(TextureCache::sharedTextureCache()->addImage(dir.file("clear.png")));
    // The particles are still there, but a fully transparent texture adds no red to the picture.
    EXPECT_EQ(test::capture().pixelAtWorld(300, 500).r, 0);
}

TEST_F(ParticleSystemTest, EndlessSystemStaysUntilStopped) {
    auto* system = ParticleSystemQuad::create(writeList("endless.plist", "-1"));
    // Removal on finish must wait for the end of emission: 5 s is past the first deaths, yet the
    // system is still active and stays.
    system->setAutoRemoveOnFinish(true);
    scene->addChild(system);
    test::advance(5);
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->getParent(), scene);
    system->stopSystem();
    test::advance(2.5);  // the scene held the last reference: the system goes in its own update
    // Asks the scene and not the system, whose pointer is no longer valid by now.
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemTest, DurationSetByTheCallerOverridesTheList) {
    auto* shower = ParticleSystemQuad::create(writeList("shower.plist", "-1"));
    // Set after the list was read, so it replaces the endless -1 from the file.
    shower->setDuration(0.5f);
    scene->addChild(shower);
    test::advance(0.6);
    EXPECT_FALSE(shower->isActive());
    // 60 a second for 0.5 s, and at 0.6 s none of them is old enough to die.
    EXPECT_NEAR(static_cast<double>(shower->getParticleCount()), 30, 1);
}

TEST_F(ParticleSystemTest, MissingOrBrokenListsGiveAnEmptySystemLoggedOnce) {
    // Cut off after a key, so the XML does not parse.
    dir.write("broken.plist", "<plist><dict><key>maxParticles</key>");
    for (const std::string& path : {dir.file("absent.plist"), dir.file("broken.plist")}) {
        LogCapture logs;
        for (int i = 0; i < 3; ++i) {
            auto* system = ParticleSystemQuad::create(path);
            // A failed load still gives a system, so callers get an empty node and not a null.
            ASSERT_NE(system, nullptr);
            scene->addChild(system);
            test::advance(0.5);
            EXPECT_EQ(system->getParticleCount(), 0u);
            EXPECT_EQ(system->getContentSize(), Size(0, 0));
        }
        // Three systems load the same path, yet the count covers all three: the failure is
        // reported for the path, not for each load.
        EXPECT_GE(logs.count(path), 1);
        EXPECT_LE(logs.count(path), 2) << "reported once (plus the file reader's notice)";
    }
}

// A list may only name a texture inside its own folder: a path of its own choosing would read
// any picture on the device.
TEST_F(ParticleSystemTest, TextureNamesLeavingTheListsFolderAreRefused) {
    // A folder of its own puts dot.png one level above the lists, where a name that climbs out
    // would reach it.
    ASSERT_EQ(mkdir(dir.file("lists").c_str(), 0700), 0);
    ASSERT_TRUE(test::writePNG(dir.file("lists/near.png"), 4, 4, Color4B(255, 255, 255, 255)));
    // An absolute path, a step up, a detour that goes down one and up two, and the bare parent
    // folder. The picture dot.png does exist, so a null texture comes from the refusal and not
    // from a missing file.
    const std::string names[] = {dir.file("dot.png"), "../dot.png", "sub/../../dot.png", ".."};
    for (const std::string& name : names) {
        LogCapture logs;
        // The name refers into the array, so the subtraction gives its index and each case gets a
        // list file of its own.
        const std::string list = "lists/escape" + std::to_string(&name - names) + ".plist";
        auto* system = ParticleSystemQuad::create(writeList(list, "-1", name));
        EXPECT_EQ(system->getTexture(), nullptr) << name;
        EXPECT_EQ(logs.count("refusing the texture"), 1) << name;
    }
    // The counterpart: a plain name beside the list still loads, so the check does not turn
    // everything away.
    auto* inside = ParticleSystemQuad::create(writeList("lists/inside.plist", "-1", "near.png"));
    EXPECT_NE(inside->getTexture(), nullptr);
}

TEST_F(ParticleSystemTest, MissingTextureStillSimulatesAndDrawsNothing) {
    LogCapture logs;
    auto* system = ParticleSystemQuad::create(writeList("bare.plist", "-1", "nothing.png"));
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getTexture(), nullptr);
    // The message names the missing picture, and it comes once.
    EXPECT_EQ(logs.count("nothing.png"), 1);
    scene->addChild(system);
    test::advance(0.5);
    EXPECT_GT(system->getParticleCount(), 0u);
    // The source pixel, red in the drawing test, stays black although particles are alive there.
    EXPECT_EQ(test::capture().pixelAtWorld(300, 500).r, 0);
}

}  // namespace
