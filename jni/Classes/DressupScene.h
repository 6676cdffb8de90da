#pragma once

#include "WardrobeScene.h"
#include "petal/Menu.h"
#include "petal/ObserverPtr.h"

namespace petal {
class Ref;
class Scene;
class Sprite;
}  // namespace petal

// Where the player chooses hair, necklace and crown for the girl, who comes in her whole current
// look (a necklace chosen before slides up onto her neck). Built like the makeup scene. A necklace
// or crown shows the next button, a hair only once all three kinds are chosen; a crown, and a hair
// with all three chosen, add three camera splashes. The crown is a sprite of its own above the girl
// and the table, hidden until a crown is chosen in this visit; the player can then drag it, from a
// touch that begins on it until that finger lifts (or the touch is cancelled), never past the room
// or under the icon banner, and the chosen crown remembers where it was put for the end scene. A
// touch that begins on the shown crown takes it even over the buttons it covers (an open grid still
// comes first). Next leads to the end scene, previous and the back key to the makeup scene.
class DressupScene : public WardrobeScene {
public:
    static constexpr const char* kHairButtonPicture = "Common/button_hair.png";
    static constexpr const char* kNeclaceButtonPicture = "Common/button_neclace.png";
    static constexpr const char* kCrownButtonPicture = "Common/button_crown.png";
    static constexpr const char* kCrownPicture = "Character/crown_1.png";
    static constexpr int kCrownZOrder = 10;
    // After an open grid's panel, before every menu of the scene.
    static constexpr int kCrownTouchPriority = petal::Menu::kDefaultTouchPriority - 1;

    static petal::Scene* scene();
    static DressupScene* create();

    // Enters the dress-up stage and builds the scene with touches on.
    bool init() override;
    void setContents();
    // The girl in her whole current look, and the crown sprite, hidden.
    void addCharacterLayer();
    void addButtonsTop();

    void onHairButtonClicked(petal::Ref* sender);
    void onNeclaceButtonClicked(petal::Ref* sender);
    void onCrownButtonClicked(petal::Ref* sender);
    // The grid's choice of each kind.
    void hairButtonClicked(petal::Ref* item);
    void neclaceButtonClicked(petal::Ref* item);
    void crownButtonClicked(petal::Ref* item);

    // The flower as in the makeup scene, and the crown as a handler of its own that answers
    // before the scene's buttons.
    void registerWithTouchDispatcher() override;
    // A touch that begins on the shown crown grabs it.
    bool touchBegan(petal::Touch* touch) override;
    // A grabbed crown follows the finger, and the chosen crown keeps the place.
    void touchMoved(petal::Touch* touch) override;
    // Lifting the finger, or a cancelled touch, lets go of the crown.
    void touchEnded(petal::Touch* touch) override;
    void touchCancelled(petal::Touch* touch) override;

    void nextBtnPressed() override;
    void prevBtnPressed() override;

    petal::Sprite* getCrownSprite() const { return crownSprite; }
    bool getIsCrownGrabbed() const { return isCrownGrabbed; }

private:
    // The crown's place before it is dragged.
    petal::Point crownHome() const;
    // The steps after a choice is on the girl: touches on, the next button and the camera
    // splashes as asked, the table down.
    void finishChoice(bool showNext, bool withSplashes);

    petal::ObserverPtr<petal::Sprite> crownSprite;  // owned by the scene graph
    bool isCrownGrabbed = false;
};
