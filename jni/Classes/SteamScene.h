#pragma once

#include "BaseScene.h"
#include "petal/Geometry.h"
#include "petal/ObserverPtr.h"
#include "petal/Touch.h"

class CharacterLayer;

namespace petal {
class Ref;
class Sprite;
}  // namespace petal

// The second facial scene. A second after it starts a face steamer slides in from the left, a
// pointing arrow bobbing beside it. Pressing the steamer's button turns its light red; it sweeps up
// and down in front of the girl for ten seconds, water drops falling from it, while a cloud of
// steam fades in over her face, then its light turns green and it leaves. Touches are off until the
// first second is over and again while it steams. A wipe then slides in and rubbing it over the
// steam wipes the cloud away; once it is gone the wiping ends and the wipe leaves, and then the
// next button (to the acne scene) shows. A cancelled touch lets go of the wipe like a lifted
// finger; the dragged wipe stays wholly in the room and clear of the icon banner. Previous and the
// back key go back to the soap scene, home to the mode selection.
class SteamScene : public BaseScene {
public:
    static constexpr const char* kBackground = "2_FacialMode/background_Facial.png";
    static constexpr const char* kSteamerPicture = "2_FacialMode/2_SteamScene/base.png";
    static constexpr const char* kSteamerButtonPicture = "2_FacialMode/2_SteamScene/button.png";
    static constexpr const char* kGreenLightPicture = "2_FacialMode/2_SteamScene/green-lite.png";
    static constexpr const char* kRedLightPicture = "2_FacialMode/2_SteamScene/Red-lite.png";
    static constexpr const char* kSteamPicture = "2_FacialMode/2_SteamScene/steam.png";
    static constexpr const char* kWipePicture = "2_FacialMode/1_SoapScene/wipe.png";
    static constexpr const char* kArrowPicture = "2_FacialMode/1_SoapScene/pointing_arrow.png";
    static constexpr const char* kSteamParticles = "Particles/steam.plist";
    static constexpr const char* kSparklesParticles = "Particles/sparkles.plist";

    static constexpr int kDecorationZOrder = 1;
    static constexpr int kSteamerPartZOrder = 1;
    static constexpr int kSteamZOrder = 10;
    static constexpr int kArrowZOrder = 10;
    static constexpr int kSparklesZOrder = 10;
    static constexpr int kSteamerZOrder = 50;
    static constexpr int kWipeZOrder = 50;

    static constexpr float kStartupDelay = 1;
    static constexpr float kSteamerArrivalSeconds = 0.5f;
    static constexpr float kSteamFadeSeconds = 8;
    static constexpr float kShowerSeconds = 9;
    static constexpr float kSteamerLeaveSeconds = 1;
    static constexpr float kWipeSlideSeconds = 1;
    static constexpr float kWipeScale = 0.8f;
    static constexpr float kArrowBob = 20;
    // The steam is gone once its opacity is down to this.
    static constexpr int kClearedOpacity = 29;
    static constexpr int kWipeStrength = 2;

    static petal::Scene* scene();
    static SteamScene* create();

    // The base scene's set-up, touches off, the contents, then both navigation buttons at 0.7.
    bool init() override;
    // Leaving mid-run silences the steamer's hiss.
    void onExit() override;
    // Background, navigation buttons (next hidden), girl, steamer and steam, then a 1 s wait.
    void setContents();
    // A new girl in her towel, and the home button.
    void addCharacterLayer();
    // The steamer (hidden, off to the left) with its button and light, the decoration, the
    // steam (transparent) and the wipe (off to the right).
    void addSteamerElements();
    // Touches on, the steamer slides in, the arrow points at it.
    void onStartupCallback();
    // The legs of the sweep: up, down, up, to the middle; then it leaves.
    void onSteamerMoveTop();
    void onSteamerMoveBottom();
    void onSteamerMoveTop1();
    void onSteamerMoveBottom2();
    // The steamer has left: touches on, the wipe slides in, sparkles.
    void onSteamerMoved();
    // The wipe has left: the steam is gone and the next button shows.
    void onTowelMoved();

    void touchesBegan(const petal::TouchSet& touches) override;
    void touchesMoved(const petal::TouchSet& touches) override;
    void touchesEnded(const petal::TouchSet& touches) override;
    void touchesCancelled(const petal::TouchSet& touches) override;

    void mainButtonCallback(petal::Ref* sender);
    void nextBtnPressed() override;
    void prevBtnPressed() override;

    bool isSteamerStarted() const { return steamerStarted; }
    unsigned getSteamSoundId() const { return steamSoundId; }
    bool isWipeTouched() const { return wipeTouched; }
    // The steam is cleared: the wipe is on its way out and strokes do nothing more.
    bool isSteamCleared() const { return steamCleared; }
    // Owned by the scene graph; the arrow is null until the steamer first arrives.
    petal::Sprite* getSteamerButton() const { return steamerButton; }
    petal::Sprite* getLight() const { return light; }
    petal::Sprite* getWipe() const { return wipe; }
    petal::Sprite* getSteam() const { return steam; }
    petal::Sprite* getSteamer() const { return steamer; }
    petal::Sprite* getPointingArrow() const { return pointingArrow; }
    CharacterLayer* getCharacterLayer() const { return characterLayer; }

private:
    void startSteamer();
    void addShower();
    // Moves the steamer to `y` (fractions of H) at its own x, then runs `next`.
    void sweepTo(double y, float seconds, void (SteamScene::*next)());
    void rubSteam(const petal::Point& point);

    // All owned by the scene graph.
    petal::ObserverPtr<petal::Sprite> steamerButton;
    petal::ObserverPtr<petal::Sprite> light;
    petal::ObserverPtr<petal::Sprite> wipe;
    petal::ObserverPtr<petal::Sprite> steam;
    petal::ObserverPtr<petal::Sprite> steamer;
    petal::ObserverPtr<petal::Sprite> pointingArrow;
    petal::ObserverPtr<CharacterLayer> characterLayer;
    bool steamerStarted = false;
    unsigned steamSoundId = 0;
    bool wipeTouched = false;
    bool steamCleared = false;
};
