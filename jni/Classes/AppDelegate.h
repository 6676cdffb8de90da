#pragma once

#include "petal/Application.h"

// The game's application object: the launch handler configures the engine for the 768 × 1024
// portrait design (all art scaled by frame height ÷ 1024) and shows the first scene; going to the
// background silences the music before the director stops, coming back restarts the director
// before the music. The renderer-initialisation entry creates the one instance.
class AppDelegate : public petal::Application {
public:
    static constexpr float kDesignHeight = 1024.0f;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

protected:
    virtual void pauseBackgroundMusic();
    virtual void resumeBackgroundMusic();
};
