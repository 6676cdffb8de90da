/*
 * Plays generated WAV files through SDL's dummy audio driver and checks what the engine reports
 * about music and effects, including sounds that cannot be loaded and a device that cannot be
 * opened. Each test starts from an ended engine, with its files in a temporary resource directory.
 * Playback advances in real time on another thread, so tests wait for a state with eventually
 * instead of assuming a moment. A change of driver needs end() first, because the environment
 * variable matters when the device is opened.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

#include "LogCapture.h"
#include "TempDirectory.h"
#include "petal/FileUtils.h"
#include "petal/SimpleAudioEngine.h"

namespace {

using petal::SimpleAudioEngine;

// A mono 16-bit PCM WAV of a square wave lasting `seconds`.
std::string makeWav(double seconds) {
    // The cast drops a part sample: 0.05 s gives 1102 samples, not 1102.5.
    const std::uint32_t rate = 22050, samples = static_cast<std::uint32_t>(rate * seconds);
    std::string out;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<char>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<char>(v & 0xff));
        out.push_back(static_cast<char>(v >> 8));
    };
    out += "RIFF";
    // RIFF counts what follows this field: 36 bytes of header, from WAVE to the data size, plus
    // two bytes a sample.
    u32(36 + samples * 2);
    out += "WAVEfmt ";
    // PCM, one channel, the rate, bytes a second, bytes a frame and bits a sample. The comma
    // operator evaluates left to right, which keeps the fields in file order.
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out += "data";
    u32(samples * 2);
    // The sign flips every 50 samples, so a full wave takes 100, about 220 Hz; 0xe000 reads as
    // -0x2000 in 16 signed bits.
    for (std::uint32_t i = 0; i < samples; ++i)
        u16((i / 50) % 2 ? 0x2000 : 0xe000);
    return out;
}

// The dummy device consumes audio on its own thread; waits (bounded) for what it has mixed.
bool eventually(const std::function<bool()>& condition) {
    // Waits 1 ms up to 5000 times, at least 5 s in all, so a condition must come true well within
    // that.
    for (int i = 0; i < 5000; ++i) {
        if (condition())
            return true;
        SDL_Delay(1);
    }
    return condition();
}

class SimpleAudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        SimpleAudioEngine::end();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        petal::FileUtils::sharedFileUtils()->setResourceDirectory(sounds.path());
        ASSERT_TRUE(sounds.write("long.wav", makeWav(3.0)));
        ASSERT_TRUE(sounds.write("short.wav", makeWav(0.05)));
        ASSERT_TRUE(sounds.write("half.wav", makeWav(0.5)));
        ASSERT_TRUE(sounds.write("broken.wav", "RIFF\x10\0\0\0WAVEjunk"));
    }
    void TearDown() override {
        SimpleAudioEngine::end();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        petal::FileUtils::sharedFileUtils()->setResourceDirectory("");
    }
    // Fetched once and still used after end(), so the tests rely on end() leaving this object in
    // place.
    SimpleAudioEngine* audio = SimpleAudioEngine::sharedEngine();
    TempDirectory sounds;
};

TEST_F(SimpleAudioEngineTest, MusicResumesWhereItWasPaused) {
    ASSERT_TRUE(audio->isAudioAvailable());
    audio->playBackgroundMusic("long.wav", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    ASSERT_TRUE(eventually([&] { return audio->getBackgroundMusicPosition() > 0.2; }));

    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio->isBackgroundMusicPaused());
    const double pausedAt = audio->getBackgroundMusicPosition();
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_GE(audio->getBackgroundMusicPosition(), pausedAt);

    audio->playBackgroundMusic("long.wav", true);
    // `pausedAt` is above 0.2 s, so a lower position shows that playing again starts from the
    // beginning instead of carrying on.
    EXPECT_LT(audio->getBackgroundMusicPosition(), pausedAt);
    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_FALSE(audio->isBackgroundMusicPaused());
    EXPECT_EQ(audio->getBackgroundMusicPosition(), 0.0);
}

TEST_F(SimpleAudioEngineTest, LoopingMusicStartsOverAndSingleMusicEnds) {
    audio->playBackgroundMusic("half.wav", true);
    double latest = 0.0;
    EXPECT_TRUE(eventually([&] {
        double now = audio->getBackgroundMusicPosition();
        // The position falls back when the loop starts over. `latest` lives outside the lambda so
        // that each poll can compare with the one before.
        bool wrapped = now < latest;
        latest = now;
        return wrapped;
    }));
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());

    audio->playBackgroundMusic("half.wav", false);
    EXPECT_TRUE(eventually([&] { return !audio->isBackgroundMusicPlaying(); }));
}

TEST_F(SimpleAudioEngineTest, EffectsPlayOnceAndCanBeStopped) {
    ASSERT_TRUE(audio->isAudioAvailable());  // effects asked for while it opens are not played
    unsigned once = audio->playEffect("short.wav");
    ASSERT_NE(once, 0u);
    EXPECT_TRUE(eventually([&] { return !audio->isEffectPlaying(once); }));

    unsigned looping = audio->playEffect("short.wav", true);
    // At 3 s this effect outlasts the checks below, so its end there comes from unloadEffect and
    // not from running out.
    unsigned other = audio->playEffect("long.wav");
    ASSERT_NE(looping, 0u);
    EXPECT_NE(looping, other);
    audio->stopEffect(looping);
    EXPECT_FALSE(audio->isEffectPlaying(looping));
    EXPECT_TRUE(audio->isEffectPlaying(other));
    audio->unloadEffect("long.wav");
    EXPECT_FALSE(audio->isEffectPlaying(other));
    EXPECT_NE(audio->playEffect("long.wav"), 0u);
}

TEST_F(SimpleAudioEngineTest, UnloadableSoundsAreLoggedOncePerPathAndNotPlayed) {
    ASSERT_TRUE(audio->isAudioAvailable());
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(audio->playEffect("missing.wav"), 0u);
        EXPECT_EQ(audio->playEffect("broken.wav"), 0u);
        audio->playBackgroundMusic("missing-music.wav", true);
        EXPECT_FALSE(audio->isBackgroundMusicPlaying());
        audio->pauseBackgroundMusic();
        audio->resumeBackgroundMusic();
    }
    audio->preloadEffect("missing.wav");
    // Nine failed plays and a preload leave three lines, one for each path.
    EXPECT_EQ(log.count("Cannot load sound"), 3);
    EXPECT_EQ(log.count("missing.wav"), 1);
    EXPECT_EQ(log.count("broken.wav"), 1);
    EXPECT_EQ(log.count("missing-music.wav"), 1);
}

// The first use only starts opening the device: what is asked for meanwhile is answered at once
// and holds once it is open, whenever that is.
TEST_F(SimpleAudioEngineTest, MusicAskedForWhileTheDeviceOpensHoldsOnceItIsOpen) {
    SimpleAudioEngine::end();
    audio->setBackgroundMusicVolume(0.25f);
    audio->playBackgroundMusic("long.wav", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->pauseBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPaused());
    // Asking whether audio is available settles the opening, so the checks after it see the pause
    // and the volume carried over to the open device.
    ASSERT_TRUE(audio->isAudioAvailable());
    EXPECT_TRUE(audio->isBackgroundMusicPaused());
    EXPECT_EQ(audio->getBackgroundMusicVolume(), 0.25f);
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(eventually([&] { return audio->getBackgroundMusicPosition() > 0.05; }));

    SimpleAudioEngine::end();
    audio->playBackgroundMusic("long.wav", true);
    audio->stopBackgroundMusic();
    ASSERT_TRUE(audio->isAudioAvailable());
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_FALSE(audio->isBackgroundMusicPaused());
}

TEST_F(SimpleAudioEngineTest, WithoutADeviceEverythingIsASilentNoOpLoggedOnce) {
    SimpleAudioEngine::end();
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    EXPECT_FALSE(audio->isAudioAvailable());
    audio->playBackgroundMusic("long.wav", true);
    audio->pauseBackgroundMusic();
    audio->resumeBackgroundMusic();
    audio->rewindBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(audio->getBackgroundMusicPosition(), 0.0);
    EXPECT_EQ(audio->playEffect("short.wav"), 0u);
    audio->preloadEffect("short.wav");
    audio->setEffectsVolume(0.5f);
    audio->stopAllEffects();
    audio->stopBackgroundMusic();
    EXPECT_EQ(log.count("Audio is off"), 1);
    // No other line may appear: without a device, the requests for sound files add no messages of
    // their own.
    EXPECT_EQ(log.lines().size(), 1u);

    SimpleAudioEngine::end();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // After end() the next use tries to open again, now with the dummy driver; the volume set
    // while audio was off is still in force.
    EXPECT_TRUE(audio->isAudioAvailable());
    EXPECT_EQ(audio->getEffectsVolume(), 0.5f);
}

}  // namespace
