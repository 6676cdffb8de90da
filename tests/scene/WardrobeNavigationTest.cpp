/*
 * Each case runs one wardrobe scene, leaves it by one way out and checks the scene that moves in.
 * A Navigation row holds the start scene, the way, the side the neighbour enters from and a
 * predicate that recognises it. The fixture's enter() and press() turn the row into a running
 * scene and an input, so a new route needs only another row at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "DressupScene.h"
#include "EndGameScene.h"
#include "FaceMaskScene.h"
#include "MakeupScene.h"
#include "ModeSelectionScene.h"
#include "OffscreenTest.h"
#include "SceneTestSupport.h"
#include "WardrobeScene.h"
#include "petal/Director.h"
#include "petal/MenuItemImage.h"
#include "petal/MenuItemSprite.h"
#include "petal/Scene.h"
#include "petal/Transition.h"

// The make-up and dress-up scenes' ways out: the next button (which takes no tap while it is
// hidden), the previous button, the back key and home, each a 0.5 s move-in towards its
// neighbour with the one click sound.

namespace {

namespace test = petal::test;

// The order matters: nameOf() uses the value as an index into kWays, so a new way needs its name
// at the same position there.
enum class Way { Next, Previous, BackKey, Home };

// Each instantiation is a plain function, so its address fits Navigation::arrived without any
// captured state.
template <class Scene>
bool arrivesAt(petal::Scene* in) {
    return test::findFirst<Scene>(in) != nullptr;
}

struct Navigation {
    const char* scene;  // "Makeup" or "Dressup"
    Way way;
    bool fromRight;
    bool (*arrived)(petal::Scene*);
};

// Joins scene and way, so {"Dressup", Way::BackKey} gives "DressupBackKey". GoogleTest needs these
// names unique, and free of spaces and punctuation.
std::string nameOf(const Navigation& navigation) {
    static const char* const kWays[] = {"Next", "Previous", "BackKey", "Home"};
    return std::string(navigation.scene) + kWays[static_cast<int>(navigation.way)];
}

class WardrobeNavigationTest : public test::NewPlayerSceneTest,
                               public ::testing::WithParamInterface<Navigation> {
protected:
    // Runs the scene of the case and lets the girl's start-up second pass.
    WardrobeScene* enter() {
        WardrobeScene* wardrobe = nullptr;
        // Any text other than exactly "Makeup" runs the dress-up scene.
        if (std::string(GetParam().scene) == "Makeup") {
            MakeupScene* makeup = nullptr;
            runScene(makeup);
            wardrobe = makeup;
        } else {
            DressupScene* dressup = nullptr;
            runScene(dressup);
            wardrobe = dressup;
        }
        test::advance(1);
        // Drops what was requested during the entrance, so that the sound checked later comes from
        // leaving.
        sounds->forgetRecentRequests();
        return wardrobe;
    }

    static void press(Way way, WardrobeScene* wardrobe) {
        switch (way) {
            case Way::Next:
                test::tapCentre(wardrobe->getNextSpriteButton());
                break;
            case Way::Previous:
                test::tapCentre(wardrobe->getBackButton());
                break;
            case Way::BackKey:
                test::pressBack();
                break;
            case Way::Home:
                // Home is looked up by its picture among the background's menu items.
                test::tapCentre(
                    test::menuItemShowing(WardrobeScene::kHomePicture, wardrobe->getBackground()));
                break;
        }
    }
};

TEST_P(WardrobeNavigationTest, LeadsToItsNeighbour) {
    const Navigation& navigation = GetParam();
    WardrobeScene* wardrobe = enter();
    ASSERT_NE(wardrobe, nullptr);
    // Still hidden here, the next button gets a tap and a frame to react, and the running scene
    // must stay the same.
    if (navigation.way == Way::Next) {
        press(Way::Next, wardrobe);
        test::frame();
        EXPECT_EQ(petal::Director::sharedDirector()->getRunningScene(), scene.get());
    }
    // Shown by hand, which spares the test from making a choice first; only the Next cases depend
    // on it.
    wardrobe->getNextSpriteButton()->setVisible(true);
    press(navigation.way, wardrobe);
    test::frame();
    // The transition sound and the click are one file.
    ASSERT_NO_FATAL_FAILURE(test::expectMoveIn(navigation.fromRight, navigation.arrived,
                                               "effect Sounds/btn_click.wav"));
    // Outlasts the 0.5 s move-in, so the case doesn't end halfway through it.
    test::advance(0.6);
}

INSTANTIATE_TEST_SUITE_P(
    MakeupAndDressup, WardrobeNavigationTest,
    ::testing::Values(Navigation{"Makeup", Way::Next, true, arrivesAt<DressupScene>},
                      Navigation{"Makeup", Way::Previous, false, arrivesAt<FaceMaskScene>},
                      Navigation{"Makeup", Way::BackKey, false, arrivesAt<FaceMaskScene>},
                      Navigation{"Makeup", Way::Home, false, arrivesAt<ModeSelectionScene>},
                      Navigation{"Dressup", Way::Next, true, arrivesAt<EndGameScene>},
                      Navigation{"Dressup", Way::Previous, false, arrivesAt<MakeupScene>},
                      Navigation{"Dressup", Way::BackKey, false, arrivesAt<MakeupScene>},
                      Navigation{"Dressup", Way::Home, false, arrivesAt<ModeSelectionScene>}),
    [](const ::testing::TestParamInfo<Navigation>& info) { return nameOf(info.param); });

}  // namespace
