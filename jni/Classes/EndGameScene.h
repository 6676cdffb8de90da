#pragma once

#include "BaseScene.h"
#include "petal/ObserverPtr.h"

class CharacterLayer;

namespace petal {
class LayerColor;
class Menu;
class MenuItemImage;
class Ref;
class Sprite;
}  // namespace petal

// The last scene of every chain: the girl as she was made up and dressed, with her crown where
// the player put it. One second after it starts a white flash fades over her; when it has faded
// the picture is handed to the host for the gallery, stars burst, a little snapshot pops up to
// show it was kept and a frame shrinks onto her, bringing a home button (a new game from the main
// menu) and a camera button (hide the frame, flash and save again). Until the first frame settles
// nothing can be pressed: the buttons live in the hidden frame. The "game_end" interstitial is
// asked for 1.5 s after the start of every visit. The back key acts like home; the navigation
// buttons of the base are hidden.
class EndGameScene : public BaseScene {
public:
    static constexpr const char* kBackground = "5_Endscreen/bg.png";
    static constexpr const char* kFramePicture = "5_Endscreen/frame.png";
    static constexpr const char* kCameraPicture = "5_Endscreen/camera.png";
    static constexpr const char* kSavedPicture = "5_Endscreen/saved.png";
    static constexpr const char* kStarsParticles = "Particles/ColoredStars.plist";
    static constexpr const char* kPhotographName = "velora";
    static constexpr const char* kInterstitialPlacement = "game_end";

    static constexpr int kCrownZOrder = 10;
    static constexpr int kFrameZOrder = 25;
    static constexpr int kWhiteLayerZOrder = 30;
    static constexpr int kButtonMenuZOrder = 4;
    static constexpr int kStarsZOrder = 3;
    static constexpr int kStarsTag = 0x57A5;
    static constexpr int kSavedZOrder = 5;
    static constexpr int kSavedTag = 0x5A7E;

    static constexpr float kHiddenFrameScale = 2.0f;
    static constexpr float kSettledFrameScale = 1.05f;
    static constexpr float kFrameSettleSeconds = 0.3f;
    static constexpr float kFlashDelay = 1;
    static constexpr float kFlashSeconds = 1;
    static constexpr float kStarsSeconds = 3;
    static constexpr float kStarsScale = 1.1f;
    // The "saved" snapshot pops up over the frame, stays a moment and fades.
    static constexpr float kSavedPopSeconds = 0.25f;
    static constexpr float kSavedHoldSeconds = 1.2f;
    static constexpr float kSavedFadeSeconds = 0.4f;

    static petal::Scene* scene();
    static EndGameScene* create();

    bool init() override;
    // The frame, hidden and enlarged, on the background.
    void setFrame();
    // Home and camera in one menu inside the frame.
    void addButtons();
    // The transparent white layer above everything on the background.
    void setWhiteLayer();
    // The girl in the player's current look, and the chosen crown at its stored place.
    void addGirlGroomCakeLampSprite();

    void onGirlGroomActionEnded();
    // The click and the flash; the flash ends in whiteLayerCallback.
    void startSnapshootAction();
    // Saves the picture, then (after the first) asks for the "game_end" interstitial; bursts
    // the stars and settles the frame.
    void whiteLayerCallback();
    // Shows, on the frame above the camera, that the photograph has been kept.
    void showSavedBadge();
    // Hides and enlarges the frame again, then another flash.
    void takeSnapshootCallback(petal::Ref* sender);
    // Requests the "game_end" interstitial, unless the scene is being left.
    void AdDelayCallback();
    // To a new main menu, moving in from the left.
    void mainButtonCallback(petal::Ref* sender);

    void keyBackClicked() override;
    // A photograph not saved yet when the scene starts to slide away is never taken: saved then,
    // it would show the next scene coming in.
    void onExitTransitionDidStart() override;

    // Owned by the scene graph.
    petal::Sprite* getFrame() const { return frame; }
    petal::LayerColor* getWhiteLayer() const { return whiteLayer; }
    petal::MenuItemImage* getHomeButton() const { return homeButton; }
    petal::MenuItemImage* getCameraButton() const { return cameraButton; }
    CharacterLayer* getCharacterLayer() const { return characterLayer; }
    // Null when no crown was chosen.
    petal::Sprite* getCrownSprite() const { return crownSprite; }

private:
    // A burst still running from the last photograph leaves before the next one is taken.
    void removeStarBursts();
    // Asks the host to save the room alone, with nothing of the kit over it.
    void savePhotograph();
    // All owned by the scene graph.
    petal::ObserverPtr<petal::Sprite> frame;
    petal::ObserverPtr<petal::LayerColor> whiteLayer;
    petal::ObserverPtr<petal::MenuItemImage> homeButton;
    petal::ObserverPtr<petal::MenuItemImage> cameraButton;
    petal::ObserverPtr<CharacterLayer> characterLayer;
    petal::ObserverPtr<petal::Sprite> crownSprite;
    bool leaving = false;
    bool interstitialRequested = false;
};
