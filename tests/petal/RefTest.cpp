/*
 * Follows reference counts through the autorelease pool and the smart pointer, using a type that
 * counts its living instances. Objects start with one reference, which the pool gives up when
 * drained, so whatever remains belongs to a holder.
 */
#include <gtest/gtest.h>

#include "petal/AutoreleasePool.h"
#include "petal/Ref.h"
#include "petal/RefPtr.h"

namespace {

// The counter shows destruction without touching a freed pointer. It is static and shared by the
// tests, so each test has to end with it at 0.
struct Counted : petal::Ref {
    static int alive;
    Counted() { ++alive; }
    ~Counted() override { --alive; }
    bool init() { return true; }
};
int Counted::alive = 0;

// This init hides the base one, which is not virtual; the factory finds it through its template
// argument.
struct FailsSetUp : Counted {
    bool init() { return false; }
};

TEST(Ref, AutoreleasedObjectLivesUntilDrainUnlessRetained) {
    auto* kept = petal::createAutoreleased<Counted>();
    auto* dropped = petal::createAutoreleased<Counted>();
    petal::RefPtr<Counted> holder(kept);
    EXPECT_EQ(Counted::alive, 2);
    // Draining takes one reference from each object: kept falls from 2 to 1, dropped from 1 to 0.
    petal::AutoreleasePool::shared().drain();
    EXPECT_EQ(Counted::alive, 1);
    EXPECT_EQ(kept->referenceCount(), 1u);
    holder.reset();
    EXPECT_EQ(Counted::alive, 0);
    (void)dropped;
}

TEST(Ref, FactoryReturnsNullAndFreesOnFailedSetUp) {
    EXPECT_EQ(petal::createAutoreleased<FailsSetUp>(), nullptr);
    EXPECT_EQ(Counted::alive, 0);
    // The failed object must not stay in the pool, or a later drain would release freed memory.
    EXPECT_EQ(petal::AutoreleasePool::shared().size(), 0u);
}

TEST(RefPtr, CopyMoveAndSelfAssignKeepCountsRight) {
    petal::RefPtr<Counted> a(petal::createAutoreleased<Counted>());
    petal::AutoreleasePool::shared().drain();
    petal::RefPtr<Counted> b = a;
    EXPECT_EQ(a->referenceCount(), 2u);
    petal::RefPtr<Counted> c = std::move(b);
    EXPECT_FALSE(b);
    EXPECT_EQ(a->referenceCount(), 2u);
    c = c.get();
    EXPECT_EQ(a->referenceCount(), 2u);
    c.reset();
    a.reset();
    EXPECT_EQ(Counted::alive, 0);
}

// adopt takes the creator's reference as it is; detach hands it on untouched.
TEST(Ref, AdoptAndDetachMoveTheReferenceWithoutCounting) {
    auto held = petal::RefPtr<Counted>::adopt(new Counted());
    EXPECT_EQ(held->referenceCount(), 1u);
    Counted* object = held.detach();
    EXPECT_FALSE(held);
    EXPECT_EQ(Counted::alive, 1);
    EXPECT_EQ(object->referenceCount(), 1u);
    // After detach no holder owns the object; this hands its single reference to the pool, without
    // which it would leak.
    object->autorelease();
    petal::AutoreleasePool::shared().drain();
    EXPECT_EQ(Counted::alive, 0);
}

}  // namespace
