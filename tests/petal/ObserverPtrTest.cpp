#include <gtest/gtest.h>

#include "petal/Node.h"
#include "petal/ObserverPtr.h"
#include "petal/RefPtr.h"

namespace {

using petal::Node;
using petal::ObserverPtr;
using petal::RefPtr;

TEST(ObserverPtr, ReachesALiveNodeWithoutHoldingIt) {
    auto owner = RefPtr<Node>::adopt(new Node());
    ObserverPtr<Node> observer = owner.get();
    EXPECT_EQ(observer->referenceCount(), 1u);
    EXPECT_EQ(observer.get(), owner.get());
    ObserverPtr<Node> none;
    EXPECT_FALSE(none);
    EXPECT_EQ(none.get(), nullptr);
}

// Comparing and testing for null are safe after the node is gone: a scene asks "is the leaving
// node the one I cached?" from the node's own exit handler.
TEST(ObserverPtr, ComparesWithoutCheckingAfterTheNodeIsGone) {
    auto owner = RefPtr<Node>::adopt(new Node());
    ObserverPtr<Node> observer = owner.get();
    const Node* address = owner.get();
    owner.reset();
    EXPECT_TRUE(observer);
    EXPECT_TRUE(observer == address);
    EXPECT_FALSE(observer != address);
}

#ifndef NDEBUG
TEST(ObserverPtrDeathTest, UseAfterTheNodeIsGoneStopsTheProgram) {
    auto owner = RefPtr<Node>::adopt(new Node());
    ObserverPtr<Node> observer = owner.get();
    owner.reset();
    EXPECT_DEATH(observer->getTag(), "used after it was destroyed");
}
#endif

}  // namespace
