/*
 * Checks the shared SoundManager by the requests it remembers and by the state of the audio engine
 * behind it. Both objects outlive a single test, so the fixture clears the remembered requests
 * before each one and stops the music after it.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "SoundManager.h"
#include "petal/FileUtils.h"
#include "petal/SimpleAudioEngine.h"

namespace {

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sound paths are relative to the resource folder, so it must be set before anything
        // is played.
        petal::FileUtils::sharedFileUtils()->setResourceDirectory(VELORA_IMAGES_DIR);
        sounds->forgetRecentRequests();
    }
    void TearDown() override { petal::SimpleAudioEngine::sharedEngine()->stopBackgroundMusic(); }

    SoundManager* sounds = SoundManager::sharedSoundManager();
};

TEST_F(SoundManagerTest, EachOperationAsksTheAudioServiceForItsFile) {
    // Pairs an operation with the exact text it must leave among the recent requests. Two
    // operations share the click sound, so their texts are equal.
    struct Row {
        void (SoundManager::*play)();
        const char* request;
    };
    const std::vector<Row> table = {
        {&SoundManager::playBackgroundMusic, "music Sounds/background.wav"},
        {&SoundManager::playButtonClick, "effect Sounds/btn_click.wav"},
        {&SoundManager::playSceneTransitionSound, "effect Sounds/btn_click.wav"},
        {&SoundManager::playSparkleSound, "effect Sounds/sparkle_short.wav"},
        {&SoundManager::playApplauseSound, "effect Sounds/applause.wav"},
        {&SoundManager::pauseBackgroundMusic, "pause music"},
        {&SoundManager::resumeBackgroundMusic, "resume music"},
    };
    for (const Row& row : table) {
        // Starting from an empty record, the comparison with a one-entry deque also proves that a
        // call makes no second request.
        sounds->forgetRecentRequests();
        // Through a local: GCC 12's -fsanitize=vptr code for `member->*f`, f not virtual,
        // takes the fixture's address from an unset temporary and crashes.
        SoundManager* manager = sounds;
        (manager->*row.play)();
        EXPECT_EQ(sounds->recentRequests(), std::deque<std::string>{row.request}) << row.request;
    }
}

TEST_F(SoundManagerTest, MusicPlaysPausesAndResumes) {
    petal::SimpleAudioEngine* audio = petal::SimpleAudioEngine::sharedEngine();
    sounds->playBackgroundMusic();
    // An assertion that ends the test, because pausing and resuming say nothing if the music never
    // started.
    ASSERT_TRUE(audio->isBackgroundMusicPlaying());
    sounds->pauseBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPaused());
    sounds->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
}

TEST_F(SoundManagerTest, RemembersOnlyTheLatestRequests) {
    sounds->playApplauseSound();
    // The applause plus kRecentLimit clicks make one request too many. The oldest must go, so a
    // click is at the front.
    for (std::size_t i = 0; i < SoundManager::kRecentLimit; ++i) {
        sounds->playButtonClick();
    }
    ASSERT_EQ(sounds->recentRequests().size(), SoundManager::kRecentLimit);
    EXPECT_EQ(sounds->recentRequests().front(), "effect Sounds/btn_click.wav");
}

}  // namespace
