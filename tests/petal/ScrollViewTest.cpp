/*
 * Checks a vertical scroll view through simulated touches: how far its content may move, how it
 * bounces, glides and clips, and who gets a touch when a menu lies inside or beneath it. The
 * fixture runs a scene holding the view and keeps a target that records menu selections. Tests
 * move a finger with the touch helpers, step frames where motion needs time, and read the content
 * offset, which is 0 with the bottom of the content in view and -400 with its top in view.
 */
#include <gtest/gtest.h>

#include <vector>

#include "OffscreenTest.h"
#include "petal/LayerColor.h"
#include "petal/Menu.h"
#include "petal/MenuItem.h"
#include "petal/Scene.h"
#include "petal/ScrollView.h"

using namespace petal;

namespace {

class Target : public Node {
public:
    // The length of the list is the number of selections, which is what the tests compare.
    void pressed(Ref* sender) { senders.push_back(sender); }
    std::vector<Ref*> senders;
};

// A 200 × 100 view at (100, 300) onto 200 × 500 of content, vertical.
class ScrollViewTest : public test::OffscreenTest {
protected:
    void SetUp() override {
        test::OffscreenTest::SetUp();
        scene = Scene::create();
        view = ScrollView::create(Size(200, 100));
        view->setPosition(Point(100, 300));
        view->setContentSize(Size(200, 500));
        view->setDirection(ScrollViewDirection::Vertical);
        scene->addChild(view);
        test::run(scene);
    }
    void TearDown() override {
        // The base fixture winds up while `target` still exists, as menu items were given only its
        // raw pointer.
        test::OffscreenTest::TearDown();
        target.reset();
    }
    // An item at `position` in the content, in a menu inside the view.
    MenuItem* addItem(const Point& position) {
        auto* item = MenuItem::create(target.get(), &Target::pressed);
        item->setContentSize(Size(80, 40));
        item->setPosition(position);
        auto* menu = Menu::create(item, nullptr);
        view->addChild(menu, 1);
        return item;
    }
    // The result holds only for the current offset, since scrolling moves the item; take it again
    // after the content has moved.
    static Point middleOf(const Node* node) {
        const Size& size = node->getContentSize();
        return node->convertToWorldSpace(Point(size.width / 2, size.height / 2));
    }
    Point viewCentre() const { return Point(200, 350); }

    Scene* scene = nullptr;
    ScrollView* view = nullptr;
    RefPtr<Target> target = RefPtr<Target>::adopt(new Target());
};

TEST_F(ScrollViewTest, OffsetLimitsFollowViewAndContentSizes) {
    EXPECT_EQ(view->getContainer()->getContentSize(), Size(200, 500));
    // View height less content height, 100 - 500 = -400; the widths are equal, so x has no room to
    // move.
    EXPECT_EQ(view->minContainerOffset(), Point(0, -400));
    EXPECT_EQ(view->maxContainerOffset(), Point(0, 0));

    view->setContentOffset(view->minContainerOffset());  // the top of the content
    EXPECT_EQ(view->getContentOffset(), Point(0, -400));
    EXPECT_EQ(view->getContainer()->getPosition(), Point(0, -400));

    view->setBounceable(false);
    view->setContentOffset(Point(0, -900));
    EXPECT_EQ(view->getContentOffset(), Point(0, -400));
    view->setContentOffset(Point(0, 50));
    EXPECT_EQ(view->getContentOffset(), Point(0, 0));

    view->setContentOffset(Point(0, -200), true);
    EXPECT_EQ(view->getContentOffset(), Point(0, 0));  // glides there over frames
    test::frame();
    const float midway = view->getContentOffset().y;
    EXPECT_LT(midway, 0);
    EXPECT_GT(midway, -200);
    // The extra 0.05 s is three frames at 60 per second, room for the last step to land exactly on
    // -200.
    test::advance(ScrollView::kBounceDuration + 0.05);
    EXPECT_EQ(view->getContentOffset(), Point(0, -200));
}

TEST_F(ScrollViewTest, DragMovesAlongTheDirectionOnlyAndStopsAtTheEndsWithoutBounce) {
    view->setBounceable(false);
    view->setContentOffset(view->minContainerOffset());
    // The finger moves 60 right and 100 up; only the upward part counts, -400 + 100 = -300.
    test::drag(nullptr, viewCentre(), viewCentre() + Point(60, 100), 10);
    EXPECT_FLOAT_EQ(view->getContentOffset().x, 0);
    EXPECT_NEAR(view->getContentOffset().y, -300, 0.5);
    test::advance(2);  // any glide settles

    test::drag(nullptr, viewCentre(), viewCentre() + Point(0, 1000), 10);
    test::advance(2);
    EXPECT_EQ(view->getContentOffset(), Point(0, 0));
}

TEST_F(ScrollViewTest, BouncePastTheEndSpringsBackAfterRelease) {
    view->setBounceable(true);
    test::touchDown(nullptr, viewCentre());
    test::touchMove(nullptr, viewCentre() + Point(0, 20));
    test::frame();
    test::touchMove(nullptr, viewCentre() + Point(0, 60));  // the bottom end rises into the view
    EXPECT_NEAR(view->getContentOffset().y, 30, 0.5);       // at half the finger's speed
    test::touchMove(nullptr, viewCentre() + Point(0, 40));
    EXPECT_NEAR(view->getContentOffset().y, 20, 0.5);
    // Of the 140 the finger moves down, 40 undo the 20 past the end and the other 100 move the
    // content one to one, to -100.
    test::touchMove(nullptr, viewCentre() + Point(0, -100));  // back inside: one to one again
    EXPECT_NEAR(view->getContentOffset().y, -100, 0.5);
    test::touchMove(nullptr, viewCentre() + Point(0, 60));
    // Holding still before the release lets the finger's speed fade, so the motion after touchUp
    // is the spring back and not a fling.
    test::frames(30);  // the finger rests
    test::touchUp(nullptr, viewCentre() + Point(0, 60));
    EXPECT_TRUE(view->isMoving());
    test::advance(1);
    EXPECT_FALSE(view->isMoving());
    EXPECT_EQ(view->getContentOffset(), Point(0, 0));
}

TEST_F(ScrollViewTest, AFlingGlidesOnAndSlowsToAStop) {
    view->setContentOffset(view->minContainerOffset());
    test::touchDown(nullptr, viewCentre());
    test::touchMove(nullptr, viewCentre() + Point(0, 10));
    test::frame();
    // No frame passes between this move and the release, so the finger still has speed when it
    // lifts and the content carries it on.
    test::touchMove(nullptr, viewCentre() + Point(0, 20));
    test::touchUp(nullptr, viewCentre() + Point(0, 20));
    const float released = view->getContentOffset().y;
    test::frame();
    const float firstStep = view->getContentOffset().y - released;
    EXPECT_GT(firstStep, 0);
    test::frames(30);
    const float later = view->getContentOffset().y;
    test::frame();
    EXPECT_LT(view->getContentOffset().y - later, firstStep);  // slowing down
    test::advance(5);
    EXPECT_FALSE(view->isMoving());
    EXPECT_GT(view->getContentOffset().y, released + 20);
    EXPECT_LE(view->getContentOffset().y, 0);
}

TEST_F(ScrollViewTest, ContentIsClippedToTheView) {
    view->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 200, 500));
    // The layer is as large as the content, so at offset -200 it would span world y 100 to 600 if
    // unclipped. The points at 405 and 295 would then be red.
    view->setContentOffset(Point(0, -200));
    FrameCapture frame = test::capture();
    ASSERT_FALSE(frame.empty());
    EXPECT_EQ(frame.pixelAtWorld(200, 350), Color4B(255, 0, 0, 255));  // inside the view
    EXPECT_EQ(frame.pixelAtWorld(101, 301), Color4B(255, 0, 0, 255));
    EXPECT_NE(frame.pixelAtWorld(200, 405).r, 255);  // content above the view
    EXPECT_NE(frame.pixelAtWorld(200, 295).r, 255);  // and below it
}

TEST_F(ScrollViewTest, TouchesOutsideTheViewNeverReachItsContent) {
    MenuItem* hidden = addItem(Point(100, 250));  // content y 250: outside the view at offset 0
    ASSERT_FALSE(view->containsWorldPoint(middleOf(hidden)));
    test::tap(nullptr, middleOf(hidden));
    EXPECT_TRUE(target->senders.empty());

    // Puts content y 250 at world y 300 + 250 - 220 = 330, inside the view's 300 to 400; at offset
    // 0 it was at 550.
    view->setContentOffset(Point(0, -220));  // now it shows
    ASSERT_TRUE(view->containsWorldPoint(middleOf(hidden)));
    test::tap(nullptr, middleOf(hidden));
    EXPECT_EQ(target->senders.size(), 1u);
}

TEST_F(ScrollViewTest, ATapSelectsButADragFromAnItemScrollsAndSelectsNothing) {
    MenuItem* item = addItem(Point(100, 50));
    const Point on = middleOf(item);
    test::tap(nullptr, on);
    EXPECT_EQ(target->senders.size(), 1u);

    // Small jitter within the threshold is still a tap.
    test::touchDown(nullptr, on);
    test::touchMove(nullptr, on + Point(0, Menu::kScrollThreshold / 2));
    test::touchUp(nullptr, on + Point(0, Menu::kScrollThreshold / 2));
    EXPECT_EQ(target->senders.size(), 2u);
    EXPECT_EQ(view->getContentOffset(), Point(0, 0));

    const Point start = middleOf(item);
    test::touchDown(nullptr, start);
    EXPECT_TRUE(item->isSelected());
    // Going past the menu's threshold turns the touch into a scroll: the item loses its selection,
    // and the view applies the whole 30 of travel, not just the part beyond the threshold.
    test::touchMove(nullptr, start + Point(0, -30));
    EXPECT_FALSE(item->isSelected());
    EXPECT_NEAR(view->getContentOffset().y, -30, 0.5);  // the content follows from the start
    test::touchMove(nullptr, start + Point(0, -40));
    EXPECT_NEAR(view->getContentOffset().y, -40, 0.5);
    test::touchMove(nullptr, start);  // back over the item: still a scroll
    test::touchUp(nullptr, start);
    EXPECT_EQ(target->senders.size(), 2u);
    EXPECT_FALSE(item->isSelected());
}

// A view lying over a menu of the scene beneath: at its default priority the menu takes a drag
// that begins on it; given a priority before the menu's, the view scrolls and the menu sees
// nothing, whether set before or after the view joined the stage.
TEST_F(ScrollViewTest, APriorityBeforeAMenuBeneathLetsTheViewScroll) {
    auto* below = MenuItem::create(target.get(), &Target::pressed);
    below->setContentSize(Size(400, 400));
    below->setPosition(viewCentre());
    // At z -1 the menu lies beneath the view, and its 400 × 400 item, placed at the view's centre,
    // is under the finger for the whole drag.
    scene->addChild(Menu::create(below, nullptr), -1);
    const auto dragDown = [&] {
        // Starting from offset 0 each time makes the returned value this drag's own movement.
        view->setContentOffset(Point(0, 0));
        test::touchDown(nullptr, viewCentre());
        test::touchMove(nullptr, viewCentre() + Point(0, -30));
        test::touchUp(nullptr, viewCentre() + Point(0, -30));
        return view->getContentOffset().y;
    };
    // The finger is still on the item 30 lower, so the release selects it while the view stays
    // put.
    EXPECT_EQ(dragDown(), 0);
    EXPECT_EQ(target->senders.size(), 1u);

    // A lower number is asked first, hence the minus one.
    view->setTouchPriority(Menu::kDefaultTouchPriority - 1);
    EXPECT_NEAR(dragDown(), -30, 0.5);
    // Leaving and rejoining the stage must keep the priority and not set it back to the default.
    view->removeFromParentAndCleanup(false);
    scene->addChild(view);
    EXPECT_EQ(view->getTouchPriority(), Menu::kDefaultTouchPriority - 1);
    EXPECT_NEAR(dragDown(), -30, 0.5);
    EXPECT_EQ(target->senders.size(), 1u);
}

}  // namespace
