#pragma once

#include "BaseScene.h"
#include "GameManager.h"
#include "PopupLayer.h"
#include "petal/Array.h"
#include "petal/MenuItem.h"
#include "petal/ObserverPtr.h"
#include "petal/RefPtr.h"
#include "petal/Touch.h"

class CharacterLayer;

namespace petal {
class MenuItemSprite;
class Ref;
class Sprite;
}  // namespace petal

// What the makeup and dress-up scenes share: the girl in the middle; a wobbling flower at the
// lower right whose tap raises a table from the bottom edge carrying three wobbling category
// buttons and a close cross; the item grid a category button opens (one at a time, above the
// background); the sparkles and camera splashes of a choice; a pulsing next button that stays
// hidden until the scene shows it; a pulsing home button to the mode selection. Positions are
// fractions of the background's size (W, H), in its coordinates. Touch handling is off while a
// grid is open. The next button calls the scene's own `nextBtnPressed()`, so one callback serves
// both scenes. Closing a grid with its own button turns touch handling back on. Rendering thread
// only.
class WardrobeScene : public BaseScene {
public:
    static constexpr const char* kBackground = "Common/background_gameplay.png";
    static constexpr const char* kFlowerPicture = "Common/flower.png";
    static constexpr const char* kTablePicture = "Common/table.png";
    static constexpr const char* kCrossPicture = "Common/cross_1.png";
    static constexpr const char* kNextPicture = "Common/next_default_1.png";
    static constexpr const char* kSparklesParticles = "Particles/sparkles.plist";

    static constexpr int kPopupZOrder = 9;
    static constexpr int kSparklesZOrder = 10;
    static constexpr float kStartupSeconds = 1;
    static constexpr float kTableSlideSeconds = 0.5f;
    static constexpr float kNavButtonScale = 0.7f;
    static constexpr float kCrossScale = 1.4f;

    // One of the table's three categories: its button and the button's wobble, the catalogue
    // its grid shows, the scene's callback that opens the grid and the one that puts the grid's
    // choice on the girl.
    template <class Scene>
    struct Category {
        const char* picture;
        float wobble;  // degrees
        petal::RefPtr<petal::Array> GameManager::*items;
        void (Scene::*open)(petal::Ref*);
        void (Scene::*choose)(petal::Ref*);
    };

    // The next sprite button's callback: this scene's `nextBtnPressed()`.
    void onNextButtonClicked(petal::Ref* sender);
    // Touches on, the table down, an open grid dismissed, the flower back.
    void onCrossButtonClicked(petal::Ref* sender);
    // Touches on; runs one second after the set-up.
    void onStartupCallback();
    // To a new mode selection, moving in from the left, with the click.
    void mainButtonCallback(petal::Ref* sender);
    // A touch on the flower, shown or not, raises the table and hides the flower.
    void touchesBegan(const petal::TouchSet& touches) override;

    // Owned by the scene graph, except the grid: one reference is held until the next category
    // is opened, the cross dismisses it or its own close button closes it; after a choice it is
    // kept until then, even once it has slid away by itself.
    CharacterLayer* getCharacterLayer() const { return characterLayer; }
    petal::Sprite* getTable() const { return table; }
    petal::Sprite* getFlower() const { return flower; }
    PopupLayer* getPopup() const { return popup.get(); }
    petal::MenuItemSprite* getNextSpriteButton() const { return nextSpriteButton; }

protected:
    struct CategoryButton {
        const char* picture;
        float wobble;  // degrees
        petal::MenuCallback open;
    };

    // A point at fractions of the background's size.
    petal::Point at(double x, double y) const;
    // The touch's location in the background's coordinates (the first touch of the set).
    petal::Point onBackground(const petal::TouchSet& touches) const;

    // The previous button moved up to 0.85 H and made smaller.
    void placeBackButton();
    // A new character layer in the middle of the background.
    void addGirl();
    // The flower, the table below the window's bottom edge with the three category buttons
    // (left to right) and the cross, and the home button.
    void addButtonsTop(const CategoryButton (&buttons)[3]);
    // The same, each button opening its category.
    template <class Scene>
    void addButtonsTop(Scene* scene, const Category<Scene> (&categories)[3]) {
        auto button = [scene](const Category<Scene>& category) {
            return CategoryButton{category.picture, category.wobble,
                                  petal::menuCallback(scene, category.open)};
        };
        const CategoryButton buttons[3] = {button(categories[0]), button(categories[1]),
                                           button(categories[2])};
        addButtonsTop(buttons);
    }
    // Opens the category's grid of its catalogue, whose choice goes to the category's callback.
    template <class Scene>
    void openCategory(Scene* scene, const Category<Scene>& category) {
        petal::Array* items = (GameManager::sharedGameManager()->*category.items).get();
        openGrid(PopupLayer::create(scene, category.choose, items));
    }
    // The pulsing next sprite button, hidden.
    void addNextSpriteButton();
    // The girl's one-second wait, then `onStartupCallback()`.
    void startStartupWait();

    // Raises the table and hides the flower when `point` is on the flower; true then.
    bool raiseTableIfOnFlower(const petal::Point& point);
    void lowerTable();
    // Where the lowered table waits: half a background below the background, or just below the
    // window's bottom edge where the window reaches further down (a very tall phone).
    float loweredTableY() const;
    // Touches off, the click, the open grid dismissed, then `newPopup` above the background.
    void openGrid(PopupLayer* newPopup);
    void dismissGrid();
    void onGridClosed();
    void addSparkles(double x, double y);
    void showNextSpriteButton();

    petal::ObserverPtr<CharacterLayer> characterLayer;
    petal::ObserverPtr<petal::Sprite> table;
    petal::ObserverPtr<petal::Sprite> flower;
    petal::RefPtr<PopupLayer> popup;
    petal::ObserverPtr<petal::MenuItemSprite> nextSpriteButton;

private:
    petal::MenuItemSprite* addTableButton(const char* picture, petal::MenuCallback callback,
                                          double x);
};
