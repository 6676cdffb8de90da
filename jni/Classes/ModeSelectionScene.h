#pragma once

#include "BaseScene.h"
#include "petal/ObserverPtr.h"

namespace petal {
class MenuItemImage;
class Ref;
}  // namespace petal

// The choice of a mode: facial (from the soap scene on), makeup, or dress-up. The three buttons
// enter in stages: for 1 s they wait invisible beyond the edges while the dress-up button grows
// from 0.84 to full size, then they slide in over 0.5 s, then they sway, pulse and sparkle for
// the rest of the scene's life. On every visit but the first after launch the "game_start"
// interstitial is requested 1.5 s after the scene starts running. The back key returns to the
// main menu.
class ModeSelectionScene : public BaseScene {
public:
    static constexpr const char* kBackground = "1_ModeSelectionScene/background_mode.png";
    static constexpr const char* kFacialPicture = "1_ModeSelectionScene/mode_1.png";
    static constexpr const char* kMakeupPicture = "1_ModeSelectionScene/mode_2.png";
    static constexpr const char* kDressupPicture = "1_ModeSelectionScene/mode_3.png";
    static constexpr const char* kInterstitialPlacement = "game_start";
    static constexpr int kMenuZOrder = 1;
    static constexpr float kInterstitialDelay = 1.5f;

    static petal::Scene* scene();
    static ModeSelectionScene* create();

    bool init() override;
    // The background, then the buttons.
    void setContents();
    // The buttons off screen and invisible, and the first stage of their entrance.
    void addButtons();
    // Second stage: the buttons show and slide in.
    void onButtonAddedCallBack();
    // Third stage: idle animations and sparkles.
    void onButtonsActionAdded();
    // Requests the "game_start" interstitial from the ad mediation, unless the scene is being
    // left.
    virtual void AdDelayCallback();

    // Each starts its chain: the soap, makeup or dress-up scene, moving in from the right, then
    // the transition sound.
    void onFacialButtonClicked(petal::Ref* sender);
    void onMakeupButtonClicked(petal::Ref* sender);
    void onDressupButtonClicked(petal::Ref* sender);
    // To a new main menu, moving in from the left, without a sound.
    void backBtnPressed(petal::Ref* sender);
    void keyBackClicked() override;
    void onExitTransitionDidStart() override;

    petal::MenuItemImage* getFacialButton() const { return facialButton; }
    petal::MenuItemImage* getMakeupButton() const { return makeupButton; }
    petal::MenuItemImage* getDressupButton() const { return dressupButton; }

private:
    void requestInterstitialUnlessFirstVisit();
    // Where the buttons slide in to.
    petal::Point facialPlace() const;
    petal::Point makeupPlace() const;
    petal::Point dressupPlace() const;
    // Ends a slide that has not taken its last step and puts the button at its end.
    static void settle(petal::MenuItemImage* button, const petal::Point& place);

    // All owned by the scene graph.
    petal::ObserverPtr<petal::MenuItemImage> facialButton;
    petal::ObserverPtr<petal::MenuItemImage> makeupButton;
    petal::ObserverPtr<petal::MenuItemImage> dressupButton;
    bool leaving = false;  // the scene's exit has begun
};
