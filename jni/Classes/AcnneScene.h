#pragma once

#include <array>

#include "BaseScene.h"
#include "petal/Geometry.h"
#include "petal/ObserverPtr.h"
#include "petal/Touch.h"

class CharacterLayer;

namespace petal {
class FiniteTimeAction;
class Ref;
class Sprite;
}  // namespace petal

// The third facial scene: four pimples and six stray hairs on the girl's face, and two wobbling
// tools below her. Dragging the pimple plucker over a pimple makes it shrink away; dragging the
// hair plucker over a hair makes it jump off and shrink away. Each tool works through a small tip
// that it carries where its picture draws the tip (the pimple plucker's loop, the points of the
// hair plucker's arms), whichever way the tool is turned and wherever it goes. At most one target
// reacts per move, in a fixed order. A dragged tool stays wholly in the room and clear of the icon
// banner; a lifted finger or a cancelled touch lets go of the tool. Touches are off for the first
// second. Once every target has shrunk to nothing, the next touch shows the next button (to the
// face mask); previous and the back key go back to the steam scene, home to the mode selection.
class AcnneScene : public BaseScene {
public:
    static constexpr const char* kBackground = "2_FacialMode/background_Facial.png";
    static constexpr const char* kPimplePluckerPicture =
        "2_FacialMode/3_AcnneScene/pimple_pluker.png";
    static constexpr const char* kHairPluckerPicture = "2_FacialMode/3_AcnneScene/hair_plucker.png";
    static constexpr const char* kTipPicture = "2_FacialMode/3_AcnneScene/white_rect.png";
    static constexpr int kFaceElementZOrder = 1;
    static constexpr float kStartupDelay = 1;
    static constexpr float kPimpleShrinkSeconds = 0.5f;
    static constexpr float kHairJumpSeconds = 1;
    static constexpr float kHairJumpHeight = 20;
    static constexpr float kHairShrinkSeconds = 2;
    // Where each tool's picture draws its tip, as fractions of the picture from its lower-left
    // corner (the tools are drawn with their tips at the lower left; the pimple plucker's loop
    // stands in from the corner, so that the resting tool keeps clear of the back button).
    static constexpr petal::Point kPimpleTipOnTool{0.42f, 0.09f};
    static constexpr petal::Point kHairTipOnTool{0.15f, 0.15f};

    static petal::Scene* scene();
    static AcnneScene* create();

    bool init() override;
    // Background, navigation buttons (next hidden), girl, face elements, then a 1 s wait
    // before touches are switched on.
    void setContents();
    // The girl with her towel, and the home button.
    void addCharacterLayer();
    // Pimples, hairs, the two wobbling tools and their tips.
    void addFaceElements();
    void onStartupCallback();

    void touchesBegan(const petal::TouchSet& touches) override;
    void touchesMoved(const petal::TouchSet& touches) override;
    void touchesEnded(const petal::TouchSet& touches) override;
    void touchesCancelled(const petal::TouchSet& touches) override;

    void mainButtonCallback(petal::Ref* sender);
    void nextBtnPressed() override;
    void prevBtnPressed() override;

    // Owned by the scene graph.
    petal::Sprite* getPimpleLeft() const { return pimpleLeft; }
    petal::Sprite* getPimpleRight() const { return pimpleRight; }
    petal::Sprite* getPimpleFront() const { return pimpleFront; }
    petal::Sprite* getPimpleBottom() const { return pimpleBottom; }
    // Hairs 1 to 6.
    const std::array<petal::Sprite*, 6>& getHairs() const { return hairs; }
    petal::Sprite* getPimplePlucker() const { return pimplePlucker; }
    petal::Sprite* getHairPlucker() const { return hairPlucker; }
    petal::Sprite* getHairTip() const { return hairTip; }
    petal::Sprite* getPimpleTip() const { return pimpleTip; }
    CharacterLayer* getCharacterLayer() const { return characterLayer; }
    bool isHairPluckerHeld() const { return hairPluckerHeld; }
    bool isPimplePluckerHeld() const { return pimplePluckerHeld; }
    bool isAllDone() const { return allDone; }
    // Where `tool`'s picture draws its tip (`onTool`, one of the fractions above), in the
    // background's coordinates, the tool standing and turned as it is.
    static petal::Point drawnTip(const petal::Sprite* tool, const petal::Point& onTool);

private:
    // All ten targets in the order the all-done test reads them.
    std::array<petal::Sprite*, 10> targetsInTestOrder() const;
    void checkAllDone();
    void pluckHairAt(const petal::Point& finger);
    void squeezePimpleAt(const petal::Point& finger);
    // Scales a target to 0, then checks whether the scene is done.
    petal::FiniteTimeAction* shrinkAway(float seconds);

    // All owned by the scene graph.
    petal::ObserverPtr<petal::Sprite> pimpleLeft;
    petal::ObserverPtr<petal::Sprite> pimpleRight;
    petal::ObserverPtr<petal::Sprite> pimpleFront;
    petal::ObserverPtr<petal::Sprite> pimpleBottom;
    petal::ObserverPtr<petal::Sprite> pimplePlucker;
    petal::ObserverPtr<petal::Sprite> hairPlucker;
    std::array<petal::Sprite*, 6> hairs{};
    petal::ObserverPtr<petal::Sprite> hairTip;
    petal::ObserverPtr<petal::Sprite> pimpleTip;
    petal::ObserverPtr<CharacterLayer> characterLayer;

    bool hairPluckerHeld = false;
    bool pimplePluckerHeld = false;
    bool allDone = false;
};
