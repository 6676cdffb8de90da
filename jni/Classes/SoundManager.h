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
// Tools that work on every touch move (soap, rinse, wipes, brush, sponge) ask for a stroke
// sound on each move that does something; a stroke sound plays only when kStrokeGapSeconds of
// the director's time have passed since the last one, so rubbing gives a soft sound every few
// strokes, never a rattle.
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
    static constexpr const char* kSoapRub = "Sounds/soap_rub.wav";
    static constexpr const char* kRinse = "Sounds/rinse.wav";
    static constexpr const char* kWipe = "Sounds/wipe.wav";
    static constexpr const char* kBrush = "Sounds/brush.wav";
    static constexpr const char* kSteam = "Sounds/steam.wav";
    static constexpr const char* kPluck = "Sounds/pluck.wav";
    static constexpr const char* kCucumber = "Sounds/cucumber.wav";
    static constexpr const char* kStepDone = "Sounds/step_done.wav";
    static constexpr const char* kShutter = "Sounds/shutter.wav";
    static constexpr double kStrokeGapSeconds = 0.45;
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
    // Stroke sounds, at most one per kStrokeGapSeconds whatever their kind.
    void playSoapStroke();
    void playRinseStroke();
    void playWipeStroke();
    void playBrushStroke();
    // One-off answers: the steam starting, a spot or hair taken, cucumbers on the eyes, a step
    // complete (its next button shown), the camera's shutter. The steam's hiss lasts the
    // steamer's whole run; its id lets a scene left before then stop it.
    unsigned playSteamSound();
    void stopEffect(unsigned effectId);
    void playPluckSound();
    void playCucumberSound();
    void playStepDoneSound();
    void playShutterSound();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();

    const std::deque<std::string>& recentRequests() const { return recent_; }
    void forgetRecentRequests() { recent_.clear(); }

private:
    SoundManager() = default;
    unsigned playEffect(const char* path);
    void playStroke(const char* path);
    void remember(std::string request);

    std::deque<std::string> recent_;
    double lastStrokeTime_ = -1;
};
