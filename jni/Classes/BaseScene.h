#pragma once

#include <string>

#include "petal/Geometry.h"
#include "petal/Layer.h"
#include "petal/MenuItem.h"
#include "petal/ObserverPtr.h"

namespace petal {
class MenuItemImage;
class Node;
class Scene;
class Sprite;
}  // namespace petal

// The common base of every scene: a background picture centred in the window whose size (W, H)
// is the scene's frame, the previous and next buttons drawn on it, the back key (previous, or
// quit where there is no previous button), the looping music, and the place of the
// cross-promotion icon banner. Nodes of a derived scene are mostly children of the background,
// placed in its coordinates (origin at its lower-left corner).
//
// Every derived scene follows one pattern: a static `scene()` makes an engine scene holding a
// new layer from the static `create()`, which runs `init()` and autoreleases the layer, or
// returns null when the set-up fails.
class BaseScene : public petal::Layer {
public:
    static constexpr int kTallBackgroundZOrder = -1;
    static constexpr int kBackgroundZOrder = 0;
    static constexpr int kNavMenuZOrder = 15;
    static constexpr int kIconBannerZOrder = 100;
    static constexpr float kTransitionSeconds = 0.5f;
    static constexpr const char* kNextButtonPicture = "Common/next_default.png";
    static constexpr const char* kBackButtonPicture = "Common/back_default.png";
    static constexpr const char* kHomePicture = "5_Endscreen/home.png";
    static constexpr const char* kAssertTitle = "Assert error";
    static constexpr const char* kSourcePath = "jni/Classes/BaseScene";

    // Clears the main-menu flag, lets the scene carry the icon banner, starts the music and
    // turns the back and menu keys on. Touches stay off: each scene turns them on itself.
    bool init() override;

    // The background at the window's centre (z-order 0); its size becomes W and H. In a window
    // taller than it, its taller picture ("name_tall.png", the room continued up and down) goes
    // behind it (z-order -1), when there is one, and fills the window. Where the window reaches
    // past the room (the bands beside it on a landscape window) the scene draws nothing. Then
    // the icon banner, when the scene admits it and house ads hold the banner slot, its icons
    // over the room; where its strip would lie over the background, the whole scene is shown
    // smaller beside the strip (see roomInWindow).
    void setBackground(const char* path);
    // The taller picture of a background's path: "a/b.png" → "a/b_tall.png".
    static std::string tallBackgroundPath(const std::string& path);
    // Previous and next buttons at 0.18 H in one menu on the background (z-order 15); the next
    // one is shown only if `showNext`, and sways sideways forever, shown or not.
    void setNavButtons(bool showNext);

    // Must be overridden: report a programming error in a message box and carry on.
    virtual void nextBtnPressed();
    virtual void prevBtnPressed();

    // The previous button's action where there is one; otherwise the music pauses and the
    // director ends, which quits the game.
    void keyBackClicked() override;
    void keyMenuClicked() override {}

    petal::Sprite* getBackground() const { return background; }
    const petal::Size& getBackgroundSize() const { return backgroundSize; }
    petal::MenuItemImage* getNextButton() const { return nextButton; }
    petal::MenuItemImage* getBackButton() const { return backButton; }
    // The icon banner this scene carries, or null.
    petal::Node* getIconBanner() const { return iconBanner; }
    // The room in this layer's coordinates: the background and its taller picture, within the
    // window. On a window wider than the room the black bands beside it are left out. Where the
    // icon banner's strip would lie over the background (3:4 and wider windows), the layer is
    // shown smaller, centred in the window less the strip, and its coordinates are no longer the
    // window's; otherwise they are.
    petal::Rect roomInWindow() const;
    // The same room in the window's coordinates (the scene standing at the window's origin).
    petal::Rect roomOnScreen() const;
    // The room without the strip the icon banner rests on, when it shows.
    petal::Rect roomClearOfBanner() const;
    // Where a tool that a finger drags to `wanted` (in the tool's parent's coordinates) goes:
    // there, or the nearest place at which the whole tool stays in the room and clear of the
    // icon banner, so that it always shows and can always be picked up again.
    petal::Point keepToolInRoom(const petal::Node* tool, const petal::Point& wanted) const;

protected:
    enum class NavSound { SceneTransition, ButtonClick };

    // A new engine scene holding `layer`; null when the layer is null.
    static petal::Scene* sceneWith(BaseScene* layer);

    // The point at (x W, y H) in the background's coordinates.
    petal::Point onBackground(double x, double y) const;
    // A point of the background in this layer's coordinates, for what the scene itself holds
    // over the room (on a window taller than the background the two differ by its offset).
    petal::Point backgroundToLayer(const petal::Point& point) const;
    // The window in the background's coordinates: on a window of another shape than the
    // background it reaches past the background's edges.
    petal::Rect windowOnBackground() const;
    // A new sprite of `picture` on the background at (x W, y H).
    petal::Sprite* addOnBackground(const char* picture, double x, double y, int zOrder);
    // The girl's layer on the background, taken from where she stood before: the layer becomes
    // W × H (unless the background is empty) and stands at (0.5 W, 0.2 × its height).
    void placeGirl(petal::Node* girl, int zOrder = 0);
    // The home button at (0.8 W, y H), pulsing between 0.9 and 1.0 every 0.5 s, alone in a menu
    // at (0, 0) on the background.
    void addHomeButton(double y, petal::MenuCallback onPress);
    // Three twinkling splashes over the girl's face, for a finished look.
    void addCameraSplashes();

    // Each replaces the running scene with the given one, moving in over kTransitionSeconds,
    // then plays its sound; a null scene (its set-up failed) changes nothing and stays silent.
    // Forward: in from the right, the scene-transition sound.
    static void goForward(petal::Scene* next);
    // Back: in from the left, the scene-transition sound unless told otherwise.
    static void goBack(petal::Scene* previous, NavSound sound = NavSound::SceneTransition);
    // Home: in from the left, the button click.
    static void goHome(petal::Scene* home);
    // The message box of a navigation operation that a scene failed to override.
    static void reportMissingOverride(const char* function, int line);

    petal::Size backgroundSize;
    petal::ObserverPtr<petal::MenuItemImage> nextButton;  // owned by the scene graph
    petal::ObserverPtr<petal::MenuItemImage> backButton;  // owned by the scene graph
    petal::ObserverPtr<petal::Sprite> background;         // owned by the scene graph
    petal::ObserverPtr<petal::Sprite> tallBackground;     // owned by the scene graph
    petal::ObserverPtr<petal::Node> iconBanner;           // owned by the scene graph

private:
    // True when `next` replaced the running scene.
    static bool moveIn(petal::Scene* next, bool fromRight);
    static void play(NavSound sound);
    void addTallBackground(const char* path);
    // The window in this layer's coordinates.
    petal::Rect windowInLayer() const;
    void clipToRoom();
    void attachIconBanner();
    void fitRoomBeside(const petal::Rect& strip);
    void startNextButtonSway();
};
