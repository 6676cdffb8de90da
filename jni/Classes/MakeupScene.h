#pragma once

#include "WardrobeScene.h"

namespace petal {
class Ref;
class Scene;
}  // namespace petal

// Where the player puts lipstick, eye shade and blush on the girl, who shows her current hair
// and otherwise the default makeup on every visit. The table's buttons open the blush, eye
// shade and lipstick grids; a choice goes on the girl with sparkles (blush and eye shade slide
// up into place), lowers the table and shows the next button, and a lipstick also adds three
// camera splashes. Next leads to the dress-up scene; previous and the back key to the face mask
// scene, however the player got here.
class MakeupScene : public WardrobeScene {
public:
    static constexpr const char* kBlushButtonPicture = "Common/button_blushon.png";
    static constexpr const char* kEyeShadeButtonPicture = "Common/button_eyeshade.png";
    static constexpr const char* kLipstickButtonPicture = "Common/button_lipstick.png";

    static petal::Scene* scene();
    static MakeupScene* create();

    // Builds the scene with touches off, enters the makeup stage, then turns touches on.
    bool init() override;
    void setContents();
    // The girl, with her hair.
    void addCharacterLayer();
    void addButtonsTop();

    void onLipstickButtonClicked(petal::Ref* sender);
    void onEyeShadeButtonClicked(petal::Ref* sender);
    void onBlushButtonClicked(petal::Ref* sender);
    // The grid's choice of each kind.
    void lipstickButtonClicked(petal::Ref* item);
    void eyeShadeButtonClicked(petal::Ref* item);
    void blushButtonClicked(petal::Ref* item);

    void nextBtnPressed() override;
    void prevBtnPressed() override;

private:
    // The steps after a choice is on the girl: touches on, the next button (with the camera
    // splashes when asked), the table down.
    void finishChoice(bool withSplashes);
};
