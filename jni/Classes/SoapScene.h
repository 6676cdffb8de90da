#pragma once

#include "BaseScene.h"
#include "petal/Geometry.h"
#include "petal/ObserverPtr.h"
#include "petal/Touch.h"

class CharacterLayer;

namespace petal {
class ProgressTimer;
class Ref;
class Sprite;
}  // namespace petal

// The first facial scene: the girl's face is washed in three steps, each with a tool that slides in
// from the right, is dragged over her and slides out when its step is done. Rubbing the soap over
// her builds up the foam; pouring the bottle rinses the foam away with water, a shower falling from
// the bottle on every move; rubbing the wipe dries the water off. A tool can be grabbed once its
// entrance has ended; it counts only where its rectangle meets the girl as drawn (her body
// picture's box), and every such move steps the foam or the water by one opacity level (two when it
// falls). A dragged tool stays wholly in the room and clear of the icon banner; a cancelled touch
// lets go of it like a lifted finger. A vertical progress bar on the left fills during each step
// and slides out when full. After the wipe the next button (to the steam scene) shows and three
// sparkles twinkle; previous and home go back to the mode selection. The girl is the player's own
// character layer.
class SoapScene : public BaseScene {
public:
    static constexpr const char* kBackground = "2_FacialMode/background_Facial.png";
    static constexpr const char* kFoamPicture = "2_FacialMode/1_SoapScene/white-foam.png";
    static constexpr const char* kSoapPicture = "2_FacialMode/1_SoapScene/saop.png";
    static constexpr const char* kBottlePicture = "2_FacialMode/1_SoapScene/bottle.png";
    static constexpr const char* kWipePicture = "2_FacialMode/1_SoapScene/wipe.png";
    static constexpr const char* kWaterPicture = "2_FacialMode/1_SoapScene/water.png";
    static constexpr const char* kSparklesParticles = "Particles/sparkles.plist";
    static constexpr const char* kShowerParticles = "Particles/particle_shower.plist";

    static constexpr int kSoapStep = 1;
    static constexpr int kBottleStep = 2;
    static constexpr int kWipeStep = 3;
    static constexpr int kDoneStep = -1;

    static constexpr int kHairZOrder = 1;
    static constexpr int kFoamZOrder = 3;
    static constexpr int kPimpleZOrder = 6;
    static constexpr int kWaterZOrder = 6;
    static constexpr int kProgressZOrder = 8;
    static constexpr int kToolZOrder = 15;
    static constexpr int kSparklesZOrder = 18;
    static constexpr int kShowerZOrder = 20;

    static constexpr float kSoapEntranceSeconds = 1;
    static constexpr float kToolSlideSeconds = 0.7f;
    static constexpr float kShowerSeconds = 0.5f;
    static constexpr float kWobbleSeconds = 0.5f;
    static constexpr float kWobbleAngle = 10;
    // The wipe's step ends once the water is down to this opacity.
    static constexpr int kDryOpacity = 19;
    // Once the wipe has left, what water is left fades away in this time.
    static constexpr float kDryFadeSeconds = 0.4f;
    static constexpr double kSoapProgressStep = 0.42;
    static constexpr double kRinseProgressStep = 0.9;
    static constexpr double kWipeProgressStep = 0.9;

    static petal::Scene* scene();
    static SoapScene* create();

    // The base scene's set-up, the soap step, the contents, then both navigation buttons at 0.7.
    bool init() override;
    // Background, girl, face elements and tools, progress bar, navigation buttons (next hidden).
    void setContents();
    // The player's girl and the home button.
    void addCharacter();
    // Towel, foam and water (transparent), decoration, the three tools off screen; the soap
    // slides in and touches go on.
    void addCharacterElements();
    void addProgressBar();
    // At the end of each tool's entrance: the bar empty and in, sparkles, the waiting tools
    // wobble.
    void getRepeatingAction();
    void moveInProgressBar();
    void moveOutProgressBar();
    // Ends of the soap's, the bottle's and the wipe's exits.
    void onSoapAddedActionEnd();
    void onBottleAddedActionEnd();
    void onTowelAddedActionEnd();

    void touchesBegan(const petal::TouchSet& touches) override;
    void touchesMoved(const petal::TouchSet& touches) override;
    void touchesEnded(const petal::TouchSet& touches) override;
    void touchesCancelled(const petal::TouchSet& touches) override;

    void mainButtonCallback(petal::Ref* sender);
    void nextBtnPressed() override;
    void prevBtnPressed() override;

    int getCurrentStep() const { return currentStep; }
    bool isSoapTouched() const { return soapTouched; }
    bool isBottleTouched() const { return bottleTouched; }
    bool isWipeTouched() const { return wipeTouched; }
    // The current step's tool has ended its entrance and can be grabbed.
    bool isToolArrived() const { return toolArrived; }
    // Owned by the scene graph; a tool is null once its step is over.
    petal::Sprite* getFoam() const { return foam; }
    petal::Sprite* getSoap() const { return soap; }
    petal::Sprite* getWipe() const { return wipe; }
    petal::Sprite* getWater() const { return water; }
    petal::Sprite* getBottle() const { return bottle; }
    CharacterLayer* getCharacterLayer() const { return characterLayer; }
    petal::Sprite* getProgressFrame() const { return progressFrame; }
    petal::ProgressTimer* getProgressBar() const { return progressBar; }

private:
    // The tool's rectangle meets the girl as drawn.
    bool isOnGirl(const petal::Sprite* tool) const;
    void rubSoap(const petal::Point& point);
    void pourBottle(const petal::Point& point);
    void rubWipe(const petal::Point& point);
    void addShower();
    // Slides the tool out to the right, then runs `done`.
    void slideOut(petal::Sprite* tool, void (SoapScene::*done)());
    // Slides the tool in to (x W, 0.2 H), then getRepeatingAction().
    void slideIn(petal::Sprite* tool, double x, float seconds);
    void advanceProgress(const petal::Sprite* tool, double step);

    // All owned by the scene graph; the character layer by the player.
    petal::ObserverPtr<petal::Sprite> foam;
    petal::ObserverPtr<petal::Sprite> soap;
    petal::ObserverPtr<petal::Sprite> wipe;
    petal::ObserverPtr<petal::Sprite> water;
    petal::ObserverPtr<petal::Sprite> bottle;
    petal::ObserverPtr<CharacterLayer> characterLayer;
    int currentStep = kSoapStep;
    bool soapTouched = false;
    bool bottleTouched = false;
    bool wipeTouched = false;
    bool toolArrived = false;
    petal::ObserverPtr<petal::Sprite> progressFrame;
    petal::ObserverPtr<petal::ProgressTimer> progressBar;
};
