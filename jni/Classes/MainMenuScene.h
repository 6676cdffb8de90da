#pragma once

#include "BaseScene.h"
#include "petal/ObserverPtr.h"

namespace petal {
class Menu;
class MenuItemImage;
class Ref;
}  // namespace petal

// The title screen, and the start of every new game: entering it resets the girl to her default
// look and clears every chosen item. It shows the title over a background with three animated
// buttons: play (to mode selection; a touch on the title does the same after a click), more fun
// (the publisher's page in the market application) and feedback (the host's rating page), and a
// small button that opens the privacy notice. Its first entry in a run offers the notice until
// the player has pressed its okay once. More fun and feedback leave the game, so they wait
// behind a parental gate when link-outs are gated. It never carries the icon banner. The back
// key quits (the scene has no previous button).
class MainMenuScene : public BaseScene {
public:
    static constexpr const char* kBackground = "0_MainMenuScene/background.png";
    static constexpr const char* kTitle = "0_MainMenuScene/tittle.png";
    static constexpr const char* kPlayPicture = "0_MainMenuScene/play.png";
    static constexpr const char* kMoreFunPicture = "0_MainMenuScene/more_fun.png";
    static constexpr const char* kFeedbackPicture = "0_MainMenuScene/feedback.png";
    static constexpr const char* kPrivacyButtonPicture = "KiwoParentalControls/ppx_showBtn.png";
    static constexpr const char* kPublisherPageURL = "market://search?q=pub:Kiwo Apps";
    static constexpr int kMenuZOrder = 1;

    static petal::Scene* scene();
    static MainMenuScene* create();

    bool init() override;
    // Builds the title, the three buttons in their menu, their animations and sparkles.
    void setButtons();

    // A touch on the title plays the click and then acts like the play button.
    void touchesBegan(const petal::TouchSet& touches) override;

    // To a new mode-selection scene (moving in from the right), then the transition sound.
    void playButtonCallBack(petal::Ref* sender);
    // The click, then the publisher's page through the host.
    void moreFunButtonCallBack(petal::Ref* sender);
    // Closes the privacy notice if one is shown, then asks the host for the rating page.
    void feedbackButtonCallBack(petal::Ref* sender);
    // Removes the privacy notice shown, if any, and shows a fresh one.
    void ppxBtnCalled(petal::Ref* sender);
    // Shows the privacy notice unless it has been read.
    void showPrivacyPolicy();

    petal::Sprite* getTitle() const { return title; }
    petal::MenuItemImage* getPlayButton() const { return playButton; }
    petal::MenuItemImage* getMoreFunButton() const { return moreFunButton; }
    petal::MenuItemImage* getFeedbackButton() const { return feedbackButton; }
    petal::MenuItemImage* getPrivacyButton() const { return privacyButton; }
    petal::Node* getPrivacyNotice() const { return privacyNotice; }

private:
    void startNewGame();
    void addPlayButton();
    void addMoreFunButton();
    void addFeedbackButton();
    void addPrivacyButton();
    void addSparkles();

    // All owned by the scene graph.
    petal::ObserverPtr<petal::Sprite> title;
    petal::ObserverPtr<petal::Menu> menu;
    petal::ObserverPtr<petal::MenuItemImage> playButton;
    petal::ObserverPtr<petal::MenuItemImage> moreFunButton;
    petal::ObserverPtr<petal::MenuItemImage> feedbackButton;
    petal::ObserverPtr<petal::MenuItemImage> privacyButton;
    petal::ObserverPtr<petal::Node> privacyNotice;  // the privacy notice shown, if any
};
