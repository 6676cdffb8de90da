#include <gtest/gtest.h>

#include "DressupScene.h"
#include "MakeupScene.h"
#include "PopupLayer.h"
#include "SceneTestSupport.h"
#include "petal/Ref.h"

using namespace petal;

namespace {

class WardrobeSceneTest : public test::NewPlayerSceneTest {
protected:
    // Raises the table, opens the category of `button`, chooses the first cell and lets every
    // slide, sparkle and drop-in end.
    static void chooseFirst(WardrobeScene* wardrobe, const char* button) {
        test::tap(wardrobe->getBackground(), wardrobe->getFlower()->getPosition());
        test::advance(0.5);
        test::tapCentre(test::menuItemShowing(button, wardrobe->getTable()));
        test::advance(3);
        PopupLayer* popup = wardrobe->getPopup();
        ASSERT_NE(popup, nullptr);
        test::tapCentre(static_cast<Node*>(popup->gridCells->objectAtIndex(0)));
        test::advance(3);
    }

    template <class Scene>
    void expectTenChoicesLikeOne(const char* button) {
        SCOPED_TRACE(button);
        Scene* wardrobe = nullptr;
        ASSERT_NO_FATAL_FAILURE(runScene(wardrobe));
        test::advance(1);
        ASSERT_NO_FATAL_FAILURE(chooseFirst(wardrobe, button));
        const std::size_t afterOne = Ref::liveCount();
        for (int i = 1; i < 10; ++i)
            ASSERT_NO_FATAL_FAILURE(chooseFirst(wardrobe, button));
        EXPECT_EQ(Ref::liveCount(), afterOne);
    }
};

// Each choice's panel goes once it has slid away: the panel that left after a choice is not
// asked to slide again when the next category opens (the slide would wait for good on a panel
// off the stage, and keep it with its grid). Sparkles and splashes are not left behind either:
// a choice that adds no camera splashes leaves the scene as it found it.
TEST_F(WardrobeSceneTest, TenChoicesLeaveAsManyLiveObjectsAsOne) {
    expectTenChoicesLikeOne<MakeupScene>(MakeupScene::kEyeShadeButtonPicture);
    expectTenChoicesLikeOne<DressupScene>(DressupScene::kNeclaceButtonPicture);
}

}  // namespace
