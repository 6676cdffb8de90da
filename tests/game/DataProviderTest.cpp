/*
 * Compares the item lists that DataProvider builds with the names, categories and picture paths
 * the game expects. A table pairs each list function with a type test and its expected names, and
 * one test walks that table; the others pick items to check grid and in-game pictures, crown
 * positions and ownership. The arrays come back autoreleased, so the fixture drains the shared
 * pool after each test, and a test that drains earlier has to hold its arrays in RefPtr first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Blush.h"
#include "Crown.h"
#include "DataProvider.h"
#include "Eyeshade.h"
#include "Hair.h"
#include "Lipstick.h"
#include "Neclace.h"
#include "petal/AutoreleasePool.h"
#include "petal/RefPtr.h"

namespace {

struct ListCase {
    const char* operation;
    std::function<petal::Array*()> list;
    std::function<bool(petal::Ref*)> isKind;
    // Compared as text, capitals included: the eyeshade case expects "EyeShade" although the C++
    // type is Eyeshade.
    const char* category;
    std::vector<std::string> names;
};

template <class Kind>
bool isA(petal::Ref* object) {
    return dynamic_cast<Kind*>(object) != nullptr;
}

// Counts from 1 to 10 without zero padding, so "crown" gives crown_1 to crown_10. Hair can't use
// it because its names skip hair_2 and end at hair_11.
std::vector<std::string> numbered(const std::string& prefix) {
    std::vector<std::string> names;
    for (int number = 1; number <= 10; ++number) {
        names.push_back(prefix + "_" + std::to_string(number));
    }
    return names;
}

const std::vector<ListCase>& lists() {
    static const std::vector<ListCase> cases = {
        {"getHairData",
         DataProvider::getHairData,
         isA<Hair>,
         "Hair",
         {"hair_1", "hair_3", "hair_4", "hair_5", "hair_6", "hair_7", "hair_8", "hair_9", "hair_10",
          "hair_11"}},
        {"getCrownsData", DataProvider::getCrownsData, isA<Crown>, "Crown", numbered("crown")},
        {"getNeclacesData", DataProvider::getNeclacesData, isA<Neclace>, "Neclace",
         numbered("neclace")},
        {"getEyeshadesData", DataProvider::getEyeshadesData, isA<Eyeshade>, "EyeShade",
         numbered("eyeshade")},
        {"getBlushesData", DataProvider::getBlushesData, isA<Blush>, "Blush", numbered("blush")},
        {"getLipsticksData", DataProvider::getLipsticksData, isA<Lipstick>, "Lipstick",
         numbered("lipstick")},
    };
    return cases;
}

class DataProviderTest : public ::testing::Test {
protected:
    void TearDown() override { petal::AutoreleasePool::shared().drain(); }
};

TEST_F(DataProviderTest, EveryListHoldsItsKindInGridOrder) {
    for (const ListCase& list : lists()) {
        SCOPED_TRACE(list.operation);
        petal::Array* items = list.list();
        // Has to be fatal: with more items than names, names[i] below would read past the end of
        // the vector.
        ASSERT_EQ(items->count(), list.names.size());
        for (std::size_t i = 0; i < items->count(); ++i) {
            auto* item = static_cast<BaseItem*>(items->objectAtIndex(i));
            EXPECT_TRUE(list.isKind(item)) << i;
            EXPECT_EQ(item->getName()->getString(), list.names[i]);
            EXPECT_EQ(item->getImageName()->getString(), list.names[i]);
            EXPECT_STREQ(item->getCategory()->getCString(), list.category);
        }
    }
}

TEST_F(DataProviderTest, GridCellsShowTheListedPictures) {
    petal::Array* hair = DataProvider::getHairData();
    // Second row, first column of a three-column grid.
    EXPECT_STREQ(static_cast<BaseItem*>(hair->objectAtIndex(3))->getGridImageName()->getCString(),
                 "4_DressupMode/Dressup_Grid/Hair/hair_5.png");
    EXPECT_STREQ(static_cast<BaseItem*>(hair->lastObject())->getInGameImageName()->getCString(),
                 "4_DressupMode/Dressup/Hair/hair_11.png");
    petal::Array* necklaces = DataProvider::getNeclacesData();
    EXPECT_STREQ(
        static_cast<BaseItem*>(necklaces->objectAtIndex(0))->getInGameImageName()->getCString(),
        "4_DressupMode/Dressup/Neclace/neclace_1.png");
}

TEST_F(DataProviderTest, CrownsStartAtTheOrigin) {
    for (petal::Ref* object : *DataProvider::getCrownsData()) {
        EXPECT_EQ(static_cast<Crown*>(object)->getPosition(), petal::Point(0, 0));
    }
}

// Each call builds fresh items, owned only by the returned (autoreleased) array.
TEST_F(DataProviderTest, EachCallBuildsNewItems) {
    // RefPtr keeps both arrays alive through the drain below. Holding them at the same time also
    // means that two different addresses really stand for two items, not for memory used again.
    petal::RefPtr<petal::Array> first = DataProvider::getBlushesData();
    petal::RefPtr<petal::Array> second = DataProvider::getBlushesData();
    EXPECT_NE(first->objectAtIndex(0), second->objectAtIndex(0));
    petal::AutoreleasePool::shared().drain();
    EXPECT_EQ(first->referenceCount(), 1u);
    EXPECT_EQ(first->objectAtIndex(0)->referenceCount(), 1u);
}

}  // namespace
