#pragma once

#include "petal/Application.h"
#include "petal/Geometry.h"

namespace petal {
class Scene;
}  // namespace petal

// The game's application object: the launch handler configures the engine for the 768 × 1024
// portrait design (all art scaled so that the whole design fits the frame), shows the first
// scene and starts the
// advertising networks and the ad mediation; going to the background silences the music before
// the director stops, coming back restarts the director before the music. The
// renderer-initialisation entry creates the one instance.
class AppDelegate : public petal::Application {
public:
    static constexpr float kDesignWidth = 768.0f;
    static constexpr float kDesignHeight = 1024.0f;
    static constexpr const char* kHeyzapTag = "main_menu";
    static constexpr const char* kPlayHavenPlacement = "main_menu";
    static constexpr const char* kChartboostLaunchLocation = "cb_end_loop";

    // Design units per window unit on a frame: the larger of 1024 ÷ height and 768 ÷ width, so
    // the whole design is inside the frame; on 3:4 and wider frames it is 1024 ÷ height.
    static float contentScaleFactorFor(const petal::Size& frame);

    // The Leadbolt section of a frame height band: 720 and more, 640 to 719, 468 to 639,
    // 320 to 467; none for 319 and less.
    static const char* leadboltSectionForHeight(int frameHeight);

    // Tells the host the ads' audience, then starts the ad networks and the mediation: now, or
    // once the privacy notice is accepted while the build waits for it.
    static void startAdvertisingAfterNotice(float frameHeight);

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

protected:
    virtual void pauseBackgroundMusic();
    virtual void resumeBackgroundMusic();

private:
    // The title, or the loading scene in front of it when the game launches through it.
    static petal::Scene* firstScene();
    static void startAdvertising(float frameHeight);
};
