/*
 * Checks who hears a posted notification, in what order, and what happens when observers come and
 * go during a post. Registrations are made under a listener and an event name, with an optional
 * object as a filter. The centre is shared by the whole process, so whatever a test registers has
 * to be taken out again before its listeners are destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "petal/NotificationCenter.h"
#include "petal/Ref.h"

namespace {

using petal::NotificationCenter;
using petal::Ref;

// Keeps the posted pointers in order, nulls included, so hearing a null differs from hearing
// nothing.
struct Listener : Ref {
    std::vector<Ref*> heard;
    void onNotice(Ref* object) { heard.push_back(object); }
};

struct Thing : Ref {};

class NotificationCenterTest : public ::testing::Test {
protected:
    // The listeners are members and die with the fixture, while the centre lives on; a
    // registration left behind would point to a destroyed listener.
    void TearDown() override {
        for (Listener* listener : {&a, &b, &c})
            center->removeAllObservers(listener);
    }
    NotificationCenter* center = NotificationCenter::sharedNotificationCenter();
    Listener a, b, c;
    Thing first, second;
};

// A null on either side matches anything. Only two different objects, one observed and another
// posted, keep the listener from hearing.
TEST_F(NotificationCenterTest, ObjectFilterDecidesWhoHearsAPost) {
    struct Case {
        Ref* observed;
        Ref* posted;
        bool heard;
    };
    Thing& one = first;
    Thing& other = second;
    const Case cases[] = {
        {nullptr, nullptr, true}, {nullptr, &one, true}, {&one, nullptr, true},
        {&one, &one, true},       {&one, &other, false},
    };
    for (const Case& item : cases) {
        a.heard.clear();
        center->addObserver(&a, &Listener::onNotice, "event", item.observed);
        center->postNotification("event", item.posted);
        // A post under another name must add nothing to what was heard.
        center->postNotification("another event", item.posted);
        center->removeObserver(&a, "event");
        std::vector<Ref*> expected;
        if (item.heard)
            expected.push_back(item.posted);
        EXPECT_EQ(a.heard, expected) << "observed " << item.observed << " posted " << item.posted;
    }
}

TEST_F(NotificationCenterTest, ObserversHearInOrderOnceEachUntilRemoved) {
    std::vector<std::string> order;
    center->addObserver(
        &a, [&](Ref*) { order.push_back("a"); }, "event");
    center->addObserver(
        &b, [&](Ref*) { order.push_back("b"); }, "event");
    // The same listener and event are already registered, so this one is ignored and the first
    // callback stays.
    center->addObserver(
        &a, [&](Ref*) { order.push_back("a again"); }, "event");
    center->addObserver(
        &a, [&](Ref*) { order.push_back("a other"); }, "other");
    center->postNotification("event");
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));

    // Takes out the one pair of listener and name; the registration for the other event stays.
    center->removeObserver(&a, "event");
    EXPECT_TRUE(center->hasObserver(&a, "other"));
    center->postNotification("event");
    center->postNotification("other");
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "b", "a other"}));

    // The result is the number of registrations removed, and each listener has one left by now.
    EXPECT_EQ(center->removeAllObservers(&a), 1);
    EXPECT_EQ(center->removeAllObservers(&b), 1);
    center->postNotification("event");
    center->postNotification("other");
    EXPECT_EQ(order.size(), 4u);
}

TEST_F(NotificationCenterTest, ChangesDuringAPostAreSafe) {
    // On the heap because a callback deletes it in the middle of a post.
    auto* doomed = new Listener();
    std::vector<std::string> order;
    center->addObserver(
        &a,
        [&](Ref*) {
            order.push_back("a");
            // The lambda goes on using its captures after this, so the centre has to keep a
            // callback alive while it runs. Leaving also means it runs once; a second run would
            // delete doomed twice.
            center->removeObserver(&a, "event");
            // Has to come before the delete, while the pointer is still valid.
            center->removeAllObservers(doomed);
            delete doomed;
            center->addObserver(
                &c, [&](Ref*) { order.push_back("c"); }, "event");
        },
        "event");
    center->addObserver(
        doomed, [&](Ref*) { order.push_back("doomed"); }, "event");
    center->addObserver(
        &b, [&](Ref*) { order.push_back("b"); }, "event");

    center->postNotification("event");
    // Doomed was registered when the post began but is skipped, and c, added during the post, has
    // to wait for the next one.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    center->postNotification("event");
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "b", "c"}));
}

}  // namespace
