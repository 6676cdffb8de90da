#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "petal/Ref.h"

// Names every sound of the game and plays it through the engine's simple audio service. The
// click and the scene-transition sound are the same file. A missing sound is the audio
// service's concern. Created with its set-up on first use, never destroyed. Rendering thread
// only.
//
// For tests and diagnostics it remembers what it last asked of the audio service, oldest
// first: "music Sounds/background.wav", "effect Sounds/btn_click.wav", "pause music",
// "resume music" (at most kRecentLimit entries).
class SoundManager : public petal::Ref {
public:
    static constexpr const char* kBackgroundMusic = "Sounds/background.wav";
    static constexpr const char* kButtonClick = "Sounds/btn_click.wav";
    static constexpr const char* kSceneTransition = "Sounds/btn_click.wav";
    static constexpr const char* kSparkle = "Sounds/sparkle_short.wav";
    static constexpr const char* kApplause = "Sounds/applause.wav";
    static constexpr std::size_t kRecentLimit = 32;

    static SoundManager* sharedSoundManager();

    // Nothing to prepare.
    virtual bool init();

    // Starts the background music from its beginning, looping.
    void playBackgroundMusic();
    void playButtonClick();
    void playSceneTransitionSound();
    void playSparkleSound();
    void playApplauseSound();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();

    const std::deque<std::string>& recentRequests() const { return recent_; }
    void forgetRecentRequests() { recent_.clear(); }

private:
    SoundManager() = default;
    void playEffect(const char* path);
    void remember(std::string request);

    std::deque<std::string> recent_;
};
