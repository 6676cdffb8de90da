#include <gtest/gtest.h>

#include "CrossPromo.h"
#include "petal/AutoreleasePool.h"

namespace {

// The record keeps its own copy of each text, and a setter swaps the text it holds without
// leaving the old one behind or losing the new one when the caller's reference goes.
TEST(CrossPromoTest, HoldsItsTextsAndSwapsThemSafely) {
    std::string name = "Puzzle";
    petal::RefPtr<CrossPromo> record =
        CrossPromo::create(3, name, "https://icons/p.png", "/data/Puzzle.png",
                           "market://details?id=com.p", "gik", "com.p");
    name = "changed";
    EXPECT_EQ(record->getPriority(), 3);
    EXPECT_STREQ(record->getName()->getCString(), "Puzzle");
    EXPECT_EQ(record->imageUrl(), "https://icons/p.png");
    EXPECT_EQ(record->localImagePath(), "/data/Puzzle.png");
    EXPECT_EQ(record->marketUrl(), "market://details?id=com.p");
    EXPECT_EQ(record->gameImplementationKey(), "gik");
    EXPECT_EQ(record->packageName(), "com.p");

    petal::RefPtr<petal::String> replaced = record->getMarketUrl();
    petal::String* market = petal::String::create("market://details?id=com.q");
    record->setMarketUrl(market);
    petal::AutoreleasePool::shared().drain();
    EXPECT_EQ(replaced->referenceCount(), 1u);  // only the test's own reference is left
    EXPECT_EQ(record->marketUrl(), "market://details?id=com.q");
    record->setName(nullptr);
    EXPECT_EQ(record->name(), "");
}

}  // namespace
