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

// The last facial scene, with the girl's eyes closed, in three stages. A cucumber slides onto a
// shelf at the bottom; tapping it lays two slices on her eyes. A second shelf then rises with a
// bowl and a brush: every move of the brush over the face paints the mask one step more opaque
// until it is complete. The brush goes back and a sponge takes its place: the first stroke over the
// mask takes the cucumbers away, and rubbing wipes the mask off; then her eyes open, sparkling, and
// she smiles. A progress bar fills during each painting stage (by the room, clear of the icon
// banner; the shelves stand on the banner when it runs along the bottom). When the mask is gone
// the next button (to the makeup scene) shows and three
// sparkles twinkle. The back key does nothing here; previous goes back to the acne scene, home to
// the mode selection. Tools are dragged in the current shelf's coordinates, keeping the offset
// between the tool and the finger from the moment it was grabbed, never past the room or under the
// icon banner; a tool counts, for the mask and for the bar alike, where it meets the mask as drawn
// (both boxes in window coordinates). A lifted finger or a cancelled touch sends the held tool
// back.
class FaceMaskScene : public BaseScene {
public:
    static constexpr const char* kBackground = "2_FacialMode/background_Facial.png";
    static constexpr const char* kClosedEyesPicture = "2_FacialMode/4_MaskScene/Close-eyes.png";
    static constexpr const char* kFaceMaskPicture = "2_FacialMode/4_MaskScene/face-mask.png";
    static constexpr const char* kShelfPicture = "2_FacialMode/4_MaskScene/shelf_1.png";
    static constexpr const char* kCucumberPicture = "2_FacialMode/4_MaskScene/cucmmber.png";
    static constexpr const char* kBowlPicture = "2_FacialMode/4_MaskScene/bowl.png";
    static constexpr const char* kBrushPicture = "2_FacialMode/4_MaskScene/Brush.png";
    static constexpr const char* kBrushColorPicture = "2_FacialMode/4_MaskScene/brush_color.png";
    static constexpr const char* kSpongePicture = "2_FacialMode/1_SoapScene/wipe.png";
    static constexpr const char* kStarsParticles = "Particles/ColoredStars.plist";

    static constexpr int kNoMode = -1;
    static constexpr int kBrushMode = 1;
    static constexpr int kSpongeMode = 2;

    static constexpr int kCharacterZOrder = 10;
    static constexpr int kFaceMaskZOrder = 11;
    static constexpr int kClosedEyesZOrder = 11;
    // Once the mask is off her eyes open, her closed eyes fading in this time, and she beams.
    static constexpr float kEyesOpenSeconds = 0.3f;
    static constexpr int kCucumberZOrder = 12;
    static constexpr int kProgressZOrder = 8;

    static constexpr float kCucumberSlideSeconds = 2;
    static constexpr float kCucumberStarsSeconds = 0.7f;
    static constexpr float kBrushDelay = 1.5f;
    static constexpr float kShelfRiseSeconds = 0.6f;
    static constexpr float kToolReturnSeconds = 0.5f;
    static constexpr float kSpongeDelay = 0.5f;
    // The mask is painted once its opacity passes this, and wiped once it is down to this.
    static constexpr int kPaintedOpacity = 250;
    static constexpr int kWipedOpacity = 29;
    static constexpr double kBrushProgressStep = 0.42;
    static constexpr double kSpongeProgressStep = 1.1;

    static petal::Scene* scene();
    static FaceMaskScene* create();

    // The engine layer's own set-up (the music goes on as it was), keys and touches on, then
    // the contents.
    bool init() override;
    // Background, navigation buttons (next hidden), girl, progress bar, the first shelf with
    // its cucumber sliding in, the eye cucumbers (hidden) and the home button.
    void setContents();
    // The girl with her towel and blinking closed eyes, and the face mask, transparent.
    void addCharacterLayer();
    void addProgressBar();
    // The bar back to empty and in, or away to the left.
    void moveInProgressBar();
    void moveOutProgressBar();
    // The shelf cucumber has arrived: it wobbles until tapped.
    void onCocumberAddedEnd();
    // After the cucumber tap's wait: the brush comes and touches are back on.
    void brushCallBack();
    void bringInBrush();
    // The brush is back after the mask is painted: the sponge follows after a short wait.
    void brushModeComplete();
    void startSpongeMode();
    // The sponge is back after the mask is wiped: next button and sparkles.
    void spongeModeComplete();

    void touchesBegan(const petal::TouchSet& touches) override;
    void touchesMoved(const petal::TouchSet& touches) override;
    void touchesEnded(const petal::TouchSet& touches) override;
    void touchesCancelled(const petal::TouchSet& touches) override;
    // The back key is ignored in this scene.
    void keyBackClicked() override {}

    void mainButtonCallback(petal::Ref* sender);
    void nextBtnPressed() override;
    void prevBtnPressed() override;

    int getMode() const { return mode; }
    bool isBrushHeld() const { return brushHeld; }
    bool isSpongeHeld() const { return spongeHeld; }
    bool isMaskDone() const { return maskDone; }
    const petal::Rect& getMaskRect() const { return maskRect; }
    // Owned by the scene graph; null once gone.
    petal::Sprite* getShelf() const { return shelf; }
    petal::Sprite* getShelfCucumber() const { return shelfCucumber; }
    petal::Sprite* getLeftCucumber() const { return leftCucumber; }
    petal::Sprite* getRightCucumber() const { return rightCucumber; }
    petal::Sprite* getFaceMask() const { return faceMask; }
    petal::Sprite* getBowl() const { return bowl; }
    petal::Sprite* getBrush() const { return brush; }
    petal::Sprite* getBrushColor() const { return brushColor; }
    petal::Sprite* getSponge() const { return sponge; }
    petal::Sprite* getProgressFrame() const { return progressFrame; }
    petal::ProgressTimer* getProgressBar() const { return progressBar; }
    CharacterLayer* getCharacterLayer() const { return characterLayer; }

private:
    void tapCucumber();
    void grab(petal::Sprite* tool, bool& held, const petal::Point& finger);
    void paintWithBrush(const petal::Point& finger);
    void wipeWithSponge(const petal::Point& finger);
    // Steps the bar on when it is not full and `tool` overlaps the mask as drawn.
    void advanceProgress(petal::Sprite* tool, double step);
    // A box in the current shelf's coordinates, in window coordinates.
    petal::Rect boxInWindow(const petal::Rect& shelfBox) const;
    // Her closed eyes fade away and she reacts: the sparkle and a smile.
    void openEyes();
    void removeEyeCucumbers();
    void addStars(petal::Node* parent, const petal::Point& position);
    petal::Point shelfPoint(double x, double y) const;
    // Where the shelves stand: the bottom of the room, or the top of the icon banner along it.
    float shelfFloor() const;

    int mode = kNoMode;
    bool brushHeld = false;
    bool spongeHeld = false;
    petal::Point grabOffset;
    bool maskDone = false;
    petal::Rect maskRect;

    // All owned by the scene graph.
    petal::ObserverPtr<petal::Sprite> shelfCucumber;
    petal::ObserverPtr<petal::Sprite> leftCucumber;
    petal::ObserverPtr<petal::Sprite> rightCucumber;
    petal::ObserverPtr<petal::Sprite> brushColor;
    petal::ObserverPtr<petal::Sprite> shelf;
    petal::ObserverPtr<petal::Sprite> faceMask;
    petal::ObserverPtr<petal::Sprite> closedEyes;
    petal::ObserverPtr<CharacterLayer> characterLayer;
    petal::ObserverPtr<petal::Sprite> bowl;
    petal::ObserverPtr<petal::Sprite> brush;
    petal::ObserverPtr<petal::Sprite> sponge;
    petal::ObserverPtr<petal::Sprite> progressFrame;
    petal::ObserverPtr<petal::ProgressTimer> progressBar;
};
