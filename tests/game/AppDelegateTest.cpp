/*
 * Checks launch, content scaling, a renamed surface's second init and the background and
 * foreground handlers against the real engine singletons. The suite launches the game once through
 * the renderer's native entry, and its tests then share the director, running scene and audio
 * engine that this sets up. State therefore carries from one test to the next, so observers and
 * music started in a test are removed before it ends. The scale table calls a static function and
 * needs no launch.
 */
#include <gtest/gtest.h>

#include "AppDelegate.h"
#include "MainMenuScene.h"
#include "PetalRenderer.h"
#include "SoundManager.h"
#include "TempDirectory.h"
#include "petal/Application.h"
#include "petal/AutoreleasePool.h"
#include "petal/Director.h"
#include "petal/FileUtils.h"
#include "petal/GLView.h"
#include "petal/NotificationCenter.h"
#include "petal/Scene.h"
#include "petal/SimpleAudioEngine.h"
#include "petal/Sprite.h"

namespace {

using petal::Director;

// The host's first surface is 720 × 1280 pixels; the process starts once for the whole suite.
class AppDelegateTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Has to come before the fixture's tests: the first call launches the game, while a later
        // one only posts the foreground event.
        Java_org_petal_lib_PetalRenderer_nativeInit(nullptr, nullptr, 720, 1280);
    }
    void TearDown() override { petal::AutoreleasePool::shared().drain(); }

    Director* director = Director::sharedDirector();
};

TEST_F(AppDelegateTest, LaunchConfiguresTheEngineForTheDesign) {
    ASSERT_NE(petal::Application::sharedApplication(), nullptr);
    EXPECT_EQ(director->getOpenGLView(), petal::GLView::sharedOpenGLView());
    EXPECT_EQ(director->getWinSize(), petal::Size(720, 1280));
    // For 720 × 1280 the candidates are 1024 ÷ 1280 = 0.8 and 768 ÷ 720 = 1.067; the larger is
    // used.
    EXPECT_FLOAT_EQ(director->getContentScaleFactor(), 768.0f / 720);
    EXPECT_EQ(petal::FileUtils::sharedFileUtils()->fullPathForFilename("Common/x.png"),
              "Images/Common/x.png");
    EXPECT_FALSE(director->isDisplayStats());
    EXPECT_FALSE(director->isDepthTest());
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
    ASSERT_NE(director->getRunningScene(), nullptr);
    // Asserted rather than expected, because the next line indexes the first child.
    ASSERT_EQ(director->getRunningScene()->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<MainMenuScene*>(director->getRunningScene()->getChildren()[0]), nullptr);
}

// A 768 × 1024 picture spans the full window width on a 720 × 1280 frame, and is inside it.
TEST_F(AppDelegateTest, DesignSizedPictureFitsTheFrame) {
    petal::Sprite* background = petal::Sprite::create("Common/background_gameplay.png");
    // Content size is pixels divided by the content scale factor set at launch: 768 ÷ 1.067 = 720
    // and 1024 ÷ 1.067 = 960.
    EXPECT_FLOAT_EQ(background->getContentSize().width, 720);
    EXPECT_FLOAT_EQ(background->getContentSize().height, 960);
}

// The larger of 1024 ÷ height and 768 ÷ width: 1024 ÷ height on 3:4 and wider frames, so the
// design fills the height there; on narrower ones it fills the width.
TEST(AppDelegateContentScale, TheWholeDesignFitsEveryFrame) {
    // For 1080 × 2340, 768 ÷ 1080 = 0.711 beats 1024 ÷ 2340 = 0.438, and the design then takes
    // 1080 × 1440 of the frame.
    struct Case {
        petal::Size frame;
        float scale;
    } cases[] = {
        {{576, 768}, 1024.0f / 768},   {{768, 1024}, 1},
        {{960, 1280}, 0.8f},           {{1200, 1600}, 0.64f},
        {{1024, 768}, 1024.0f / 768},  {{720, 1280}, 768.0f / 720},
        {{1080, 2340}, 768.0f / 1080}, {{450, 975}, 768.0f / 450},
    };
    for (const Case& c : cases) {
        const float scale = AppDelegate::contentScaleFactorFor(c.frame);
        EXPECT_FLOAT_EQ(scale, c.scale) << c.frame.width << "x" << c.frame.height;
        // One side of the design matches the frame exactly, so a little slack is left for float
        // rounding.
        EXPECT_LE(768 / scale, c.frame.width * 1.0001f);
        EXPECT_LE(1024 / scale, c.frame.height * 1.0001f);
    }
}

// Derives from Ref so that it can be registered as an observer; the count itself is raised by the
// lambda given to addObserver.
class ForegroundCounter : public petal::Ref {
public:
    int heard = 0;
};

// The surface was lost and recreated: graphics state comes back, nothing is launched again.
TEST_F(AppDelegateTest, SecondRendererInitOnlyPostsComingToForeground) {
    petal::Application* application = petal::Application::sharedApplication();
    petal::Scene* scene = director->getRunningScene();
    director->setContentScaleFactor(2.5f);  // a second launch would set it back
    ForegroundCounter counter;
    petal::NotificationCenter::sharedNotificationCenter()->addObserver(
        &counter, [&counter](petal::Ref*) { ++counter.heard; }, "event_come_to_foreground");

    Java_org_petal_lib_PetalRenderer_nativeInit(nullptr, nullptr, 720, 1280);

    // The notification center outlives this test, and the lambda refers to a counter on the stack,
    // so the observer must go before the function returns.
    petal::NotificationCenter::sharedNotificationCenter()->removeAllObservers(&counter);
    director->setContentScaleFactor(0.8f);
    EXPECT_EQ(counter.heard, 1);
    EXPECT_EQ(petal::Application::sharedApplication(), application);
    EXPECT_EQ(director->getRunningScene(), scene);
    // No scene is waiting to replace the running one either.
    EXPECT_EQ(director->getNextScene(), nullptr);
}

// One second of a quiet square wave, mono 16-bit PCM.
std::string squareWaveWav() {
    const std::uint32_t rate = 8000, samples = rate;
    std::string out = "RIFF";
    // Appends the lowest bytes of the value, least significant first, as WAV fields require: 8000
    // in 4 bytes becomes 40 1f 00 00.
    auto put = [&out](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out.push_back(static_cast<char>(value >> (8 * i)));
        }
    };
    // The RIFF size leaves out its own 8-byte header: 36 bytes of remaining headers plus 16000
    // bytes of samples.
    put(36 + samples * 2, 4);
    out += "WAVEfmt ";
    // In order: format chunk length, PCM, one channel, sample rate, bytes per second, bytes per
    // frame, bits per sample.
    put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
    out += "data";
    put(samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        // The level flips every 20 samples, a 40-sample period or 200 Hz at this rate, between
        // -2048 and 2048.
        put((i / 20) % 2 ? 0x0800 : 0xf800, 2);
    }
    return out;
}

// Music stops before the director does, and the director runs again before the music.
class OrderRecordingApp : public AppDelegate {
public:
    std::vector<std::string> steps;

protected:
    void pauseBackgroundMusic() override {
        // The director's state is read before the base call, so the text tells which of the two
        // was paused at that moment.
        steps.push_back(Director::sharedDirector()->isPaused() ? "music after director"
                                                               : "music paused first");
        AppDelegate::pauseBackgroundMusic();
    }
    void resumeBackgroundMusic() override {
        // A director still paused here would mean that music came back before drawing did.
        steps.push_back(Director::sharedDirector()->isPaused() ? "music before director"
                                                               : "music resumed last");
        AppDelegate::resumeBackgroundMusic();
    }
};

TEST_F(AppDelegateTest, BackgroundSilencesMusicFirstForegroundRestartsDrawingFirst) {
    TempDirectory sounds;
    ASSERT_TRUE(sounds.write("music.wav", squareWaveWav()));
    petal::SimpleAudioEngine* audio = petal::SimpleAudioEngine::sharedEngine();
    audio->playBackgroundMusic(sounds.file("music.wav"), true);
    ASSERT_TRUE(audio->isBackgroundMusicPlaying());
    {
        // The handlers are called directly on this recording instance, yet they act on the same
        // shared director and audio engine that the test inspects.
        OrderRecordingApp app;
        app.applicationDidEnterBackground();
        EXPECT_TRUE(director->isPaused());
        EXPECT_TRUE(audio->isBackgroundMusicPaused());
        app.applicationWillEnterForeground();
        EXPECT_FALSE(director->isPaused());
        EXPECT_TRUE(audio->isBackgroundMusicPlaying());
        EXPECT_EQ(app.steps,
                  (std::vector<std::string>{"music paused first", "music resumed last"}));
    }
    const std::deque<std::string>& requests = SoundManager::sharedSoundManager()->recentRequests();
    // The log belongs to a shared manager and may hold earlier requests, so only its last two
    // entries are compared; with fewer than two, end() - 2 would be invalid.
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(requests.end() - 2, requests.end()),
              (std::vector<std::string>{"pause music", "resume music"}));
    // The audio engine is shared, so the music is stopped before the test leaves.
    audio->stopBackgroundMusic();
}

}  // namespace
