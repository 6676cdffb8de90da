#pragma once

#include "BaseScene.h"
#include "petal/RefPtr.h"
#include "petal/Scene.h"

// The publisher's splash with a spinning circle, shown while the configuration service is asked
// for its lists. After 3 seconds it starts the service (while a request is still pending) and
// moves on; the cross-promotion answer moves it on as well, whichever comes first: it leaves at
// most once, through a 0.5 s fade through white, to the next scene or, when the game shows the
// play-game promotion, to that scene in front of it. It never carries the icon banner, ignores
// the back key and, when destroyed, tells the cross-promotion kit to forget it.
class LoadingScene : public BaseScene {
public:
    static constexpr const char* kSpinnerPicture = "CrossPromoX/loading_circle.png";
    static constexpr float kWaitSeconds = 3.0f;
    static constexpr float kFadeSeconds = 0.5f;

    // Sets the scene up (its wait starts now) and keeps `next`; null if the set-up fails.
    static LoadingScene* create(petal::Scene* next);
    ~LoadingScene() override;

    // The splash for the game's brand (1 Kiwo Apps, else Lumzo) and orientation (2 landscape).
    static const char* splashPicture();

    void moveToNextScene();
    void moveWithoutLoadComplete();
    void onSignedInResponse();
    void keyBackClicked() override {}

    bool init() override;
    petal::Scene* getNextScene() const { return nextScene; }
    bool hasLeft() const { return left; }

private:
    void addSpinner();

    petal::RefPtr<petal::Scene> nextScene;
    bool left = false;
};
