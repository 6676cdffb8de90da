/*
 * Checks the picture paths that wardrobe items build from their image names, with a table holding
 * one row for each kind. Every row makes an item through a common function type and compares its
 * grid and in-game paths with literal texts. Further tests cover the base class, items created
 * without arguments and the position that a crown carries.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "BaseItem.h"
#include "Blush.h"
#include "Crown.h"
#include "Eyeshade.h"
#include "Hair.h"
#include "Lipstick.h"
#include "Neclace.h"
#include "petal/AutoreleasePool.h"

namespace {

// One row of the table: a label for failure messages, a maker that takes just the image name, and
// the two paths expected for the image "pic_7".
struct KindCase {
    const char* kind;
    // The create functions differ in class and arguments; wrapping them in one signature lets a
    // single loop test them all.
    std::function<BaseItem*(const std::string& imageName)> make;
    const char* gridPath;
    const char* inGamePath;
};

// Crown::create also needs a position, which the paths do not depend on, so a fixed origin fills
// it.
BaseItem* crown(const std::string& imageName) {
    return Crown::create("name", "Crown", imageName, petal::Point(0, 0));
}

// The folders differ from the class names in places; paths are used exactly as written.
const KindCase kKinds[] = {
    {"Hair", [](const std::string& n) { return Hair::create("name", "Hair", n); },
     "4_DressupMode/Dressup_Grid/Hair/pic_7.png", "4_DressupMode/Dressup/Hair/pic_7.png"},
    {"Crown", crown, "4_DressupMode/Dressup_Grid/Crown/pic_7.png",
     "4_DressupMode/Dressup/Crown/pic_7.png"},
    {"Neclace", [](const std::string& n) { return Neclace::create("name", "Neclace", n); },
     "4_DressupMode/Dressup_Grid/Neclace/pic_7.png", "4_DressupMode/Dressup/Neclace/pic_7.png"},
    {"Eyeshade", [](const std::string& n) { return Eyeshade::create("name", "EyeShade", n); },
     "3_MakeupMode/Makeup_Grid/Eyeshades/pic_7.png", "3_MakeupMode/Makeup/Eyeshades/pic_7.png"},
    {"Blush", [](const std::string& n) { return Blush::create("name", "Blush", n); },
     "3_MakeupMode/Makeup_Grid/Blushon/pic_7.png", "3_MakeupMode/Makeup/Blushon/pic_7.png"},
    {"Lipstick", [](const std::string& n) { return Lipstick::create("name", "Lipstick", n); },
     "3_MakeupMode/Makeup_Grid/Lipstick/pic_7.png", "3_MakeupMode/Makeup/Lipstick/pic_7.png"},
};

class WardrobeItemTest : public ::testing::Test {
protected:
    void TearDown() override { petal::AutoreleasePool::shared().drain(); }
};

// The image name, not the item's name, fills the path. Paths are new autoreleased texts.
TEST_F(WardrobeItemTest, EveryKindFillsBothPathsWithTheImageName) {
    for (const KindCase& kind : kKinds) {
        SCOPED_TRACE(kind.kind);
        // The image name differs from the item's name, "name", so a path built from the wrong one
        // fails the comparison.
        BaseItem* item = kind.make("pic_7");
        ASSERT_NE(item, nullptr);
        EXPECT_STREQ(item->getGridImageName()->getCString(), kind.gridPath);
        EXPECT_STREQ(item->getInGameImageName()->getCString(), kind.inGamePath);
        EXPECT_STREQ(item->getName()->getCString(), "name");
        // A count of 1 on a text fresh from the getter means that the item keeps no reference of
        // its own; a caller who needs it after the pool drains must retain it.
        EXPECT_EQ(item->getGridImageName()->referenceCount(), 1u);
    }
}

TEST_F(WardrobeItemTest, EyeShadeTenPaths) {
    Eyeshade* shade = Eyeshade::create("eyeshade_10", "EyeShade", "eyeshade_10");
    EXPECT_STREQ(shade->getGridImageName()->getCString(),
                 "3_MakeupMode/Makeup_Grid/Eyeshades/eyeshade_10.png");
    EXPECT_STREQ(shade->getInGameImageName()->getCString(),
                 "3_MakeupMode/Makeup/Eyeshades/eyeshade_10.png");
    // The category is the text passed in, and its spelling differs from both the class name and
    // the folder name.
    EXPECT_STREQ(shade->getCategory()->getCString(), "EyeShade");
}

TEST_F(WardrobeItemTest, BaseItemAndEmptyItemsHaveNoPictures) {
    BaseItem* base = BaseItem::create("hair_1", "Hair", "hair_1");
    // Without a kind there is no folder to name, yet the getters return an empty text and not
    // null, so it can be read without a check.
    EXPECT_STREQ(base->getGridImageName()->getCString(), "");
    EXPECT_STREQ(base->getInGameImageName()->getCString(), "");

    Hair* empty = Hair::create();
    ASSERT_NE(empty, nullptr);
    // An item created without arguments has null for its name and image name, unlike its paths, so
    // callers must check these two.
    EXPECT_EQ(empty->getName(), nullptr);
    EXPECT_EQ(empty->getImageName(), nullptr);
    // The missing image name counts as empty, which leaves the folder followed directly by ".png".
    EXPECT_STREQ(empty->getInGameImageName()->getCString(), "4_DressupMode/Dressup/Hair/.png");
}

TEST_F(WardrobeItemTest, CrownKeepsItsPosition) {
    EXPECT_EQ(Crown::create()->getPosition(), petal::Point(0, 0));
    Crown* crown = Crown::create("crown_3", "Crown", "crown_3", petal::Point(12, 34));
    EXPECT_EQ(crown->getPosition(), petal::Point(12, 34));
    // Negative and large coordinates are stored as given, without clamping. The value -5.5 has an
    // exact binary form, so no rounding enters the comparison.
    crown->setPosition(petal::Point(-5.5f, 700));
    EXPECT_EQ(crown->getPosition(), petal::Point(-5.5f, 700));
}

}  // namespace
