/*
 * Drives menus with simulated touches in an offscreen window and checks which item is activated
 * and where the touch ends up. The fixture puts a touch-counting layer and a menu with one item
 * into a running scene. A touch the menu claims shows up as a sender recorded by the target, and
 * one it lets pass as a count on the layer behind. Tests combine the two to tell a swallowed touch
 * from an ignored one. Further tests cover removal of the menu during its own callback,
 * priorities, and how picture and label items look in each state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "OffscreenTest.h"
#include "petal/LabelTTF.h"
#include "petal/Layer.h"
#include "petal/Menu.h"
#include "petal/MenuItemImage.h"
#include "petal/MenuItemLabel.h"
#include "petal/RefPtr.h"
#include "petal/Scene.h"
#include "petal/Sprite.h"
#include "petal/TextureCache.h"

using namespace petal;

namespace {

// A scene layer that records what reaches it behind the menu.
class Backdrop : public Layer {
public:
    static Backdrop* create() {
        auto* layer = new Backdrop();
        layer->init();
        layer->setTouchMode(TouchMode::OneByOne);
        layer->setTouchEnabled(true);
        layer->autorelease();
        return layer;
    }
    // Returning true claims the touch, and the count goes up once per touch, however far it moves
    // afterwards.
    bool touchBegan(Touch*) override {
        ++touches;
        return true;
    }
    int touches = 0;
};

// The target of the items' callbacks.
class Target : public Node {
public:
    void pressed(Ref* sender) { senders.push_back(sender); }
    // Plain pointers in order of activation, meant for comparing identity; they don't keep the
    // items alive.
    std::vector<Ref*> senders;
};

// Builds the tree that the tests share: the scene holds the backdrop and the holder, the holder
// holds the menu, and the menu holds the item. The extra holder lets a test hide or remove the
// menu through an ancestor. The target is no node of that tree, so the fixture keeps its own
// reference to it.
class MenuTest : public test::OffscreenTest {
protected:
    void SetUp() override {
        test::OffscreenTest::SetUp();
        scene = Scene::create();
        backdrop = Backdrop::create();
        scene->addChild(backdrop);
        holder = Node::create();
        scene->addChild(holder);
        target = RefPtr<Target>::adopt(new Target());
        item = MenuItemImage::create("Common/next_default.png", "Common/next_default.png",
                                     target.get(), &Target::pressed);
        // A missing picture gives an item of size 0, which no tap could hit, so the setup stops
        // here instead of letting later checks mislead.
        ASSERT_GT(item->getContentSize().width, 0);
        item->setPosition(Point(300, 400));
        menu = Menu::create(item, nullptr);
        holder->addChild(menu);
        test::run(scene);
    }
    void TearDown() override {
        // The base class tears down first, so the target that the items call is still alive
        // meanwhile.
        test::OffscreenTest::TearDown();
        target.reset();
    }
    Point centre() const { return middleOf(item); }
    // Takes half the node's size in its own coordinates and converts that to world coordinates, so
    // the positions and anchors of the node and its ancestors are accounted for.
    static Point middleOf(const Node* node) {
        const Size& size = node->getContentSize();
        return node->convertToWorldSpace(Point(size.width / 2, size.height / 2));
    }

public:
    // Public because the table of cases below reaches these through a MenuTest reference from
    // inside a derived test class, where protected access would not compile.
    Scene* scene = nullptr;
    Backdrop* backdrop = nullptr;
    Node* holder = nullptr;
    RefPtr<Target> target;
    MenuItemImage* item = nullptr;
    Menu* menu = nullptr;
};

TEST_F(MenuTest, TapOnAnItemActivatesItOnceAndSwallowsTheTouch) {
    EXPECT_EQ(menu->getPosition(), Point(0, 0));
    test::touchDown(nullptr, centre());
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(target->senders.empty());  // nothing until release
    test::touchUp(nullptr, centre());
    ASSERT_EQ(target->senders.size(), 1u);
    EXPECT_EQ(target->senders[0], item);
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(backdrop->touches, 0);
}

TEST_F(MenuTest, ClaimsOnlyOnVisibleEnabledItemsUnderVisibleAncestors) {
    struct Case {
        const char* name;
        void (*prepare)(MenuTest&);
    };
    // Each case takes away one condition for claiming a touch and leaves the others in place.
    const Case cases[] = {
        {"item hidden", [](MenuTest& t) { t.item->setVisible(false); }},
        {"item disabled", [](MenuTest& t) { t.item->setEnabled(false); }},
        {"menu hidden", [](MenuTest& t) { t.menu->setVisible(false); }},
        {"ancestor hidden", [](MenuTest& t) { t.holder->setVisible(false); }},
        {"menu disabled", [](MenuTest& t) { t.menu->setEnabled(false); }},
    };
    for (const Case& c : cases) {
        c.prepare(*this);
        backdrop->touches = 0;
        test::tap(nullptr, centre());
        EXPECT_TRUE(target->senders.empty()) << c.name;
        EXPECT_EQ(backdrop->touches, 1) << c.name << ": the touch goes on to the scene";
        // All five flags go back whichever one the case changed, so that the cases don't add up.
        item->setVisible(true);
        item->setEnabled(true);
        menu->setVisible(true);
        menu->setEnabled(true);
        holder->setVisible(true);
    }
    backdrop->touches = 0;
    // A full width from the centre is half a width past the edge: for an item 100 wide centred at
    // x 300, the edge is at 350 and the tap at 400.
    test::tap(nullptr, centre() + Point(item->getContentSize().width, 0));  // beside the item
    EXPECT_EQ(backdrop->touches, 1);
    // Shows that the menu works again, so the silence before came from the cases themselves.
    test::tap(nullptr, centre());
    EXPECT_EQ(target->senders.size(), 1u);
}

TEST_F(MenuTest, ReleaseOutsideTheItemOrCancelActivatesNothing) {
    // Two heights above the centre, well clear of the item.
    const Point away = centre() + Point(0, item->getContentSize().height * 2);
    test::touchDown(nullptr, centre());
    test::touchMove(nullptr, away);
    EXPECT_FALSE(item->isSelected());
    test::touchUp(nullptr, away);
    EXPECT_TRUE(target->senders.empty());

    test::touchDown(nullptr, centre());
    test::touchCancel(nullptr, centre());
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(target->senders.empty());

    // Leaving and coming back before the release still counts.
    test::touchDown(nullptr, centre());
    test::touchMove(nullptr, away);
    test::touchMove(nullptr, centre());
    EXPECT_TRUE(item->isSelected());
    test::touchUp(nullptr, centre());
    EXPECT_EQ(target->senders.size(), 1u);
    // The menu kept all three touches to itself, even while they were outside the item.
    EXPECT_EQ(backdrop->touches, 0);
}

TEST_F(MenuTest, ACallbackMayRemoveTheMenu) {
    // Taken now because the item may be gone by the time of the later taps.
    const Point on = centre();
    item->setCallback([this](Ref*) { holder->removeFromParent(); });
    {
        // Keeps the holder alive after the callback takes it out of the scene, so it can be
        // checked and added again.
        RefPtr<Node> kept(holder);
        test::tap(nullptr, on);
        test::frame();
        EXPECT_EQ(holder->getParent(), nullptr);
        EXPECT_FALSE(menu->isRunning());
        test::tap(nullptr, on);  // the menu no longer listens
        EXPECT_EQ(backdrop->touches, 1);
        // Added back before the local reference ends, which leaves the scene as its owner.
        scene->addChild(holder);
    }
    // With the scene holding the last reference, the menu and its item go during their own touch.
    test::tap(nullptr, on);
    test::frame();
    EXPECT_EQ(scene->getChildrenCount(), 1u);  // the backdrop
    test::tap(nullptr, on);
    // One touch from the earlier tap and one from this; the tap that removed the menu never
    // reached the backdrop.
    EXPECT_EQ(backdrop->touches, 2);
}

TEST_F(MenuTest, PriorityDecidesBetweenOverlappingMenus) {
    auto* front = MenuItem::create(target.get(), &Target::pressed);
    front->setContentSize(Size(400, 400));
    front->setPosition(Point(300, 400));
    auto* frontMenu = Menu::create(front, nullptr);
    // The lower number is asked first, so the front item gets the tap and the item behind it at
    // the same position gets none.
    frontMenu->setTouchPriority(Menu::kDefaultTouchPriority - 1);
    scene->addChild(frontMenu);
    test::tap(nullptr, centre());
    ASSERT_EQ(target->senders.size(), 1u);
    EXPECT_EQ(target->senders[0], front);
}

TEST_F(MenuTest, ImageItemShowsItsSelectedPictureWhilePressed) {
    auto* pressed = Sprite::create("Common/back_default.png");
    auto* normal = Sprite::create("Common/next_default.png");
    auto* sprites = MenuItemSprite::create(normal, pressed);
    sprites->setPosition(Point(100, 100));
    // The menu is already running in the scene; an item added now must respond as well.
    menu->addChild(sprites);
    test::touchDown(nullptr, middleOf(sprites));
    EXPECT_FALSE(normal->isVisible());
    EXPECT_TRUE(pressed->isVisible());
    test::touchUp(nullptr, middleOf(sprites));
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(pressed->isVisible());
    EXPECT_EQ(sprites->getContentSize(), normal->getContentSize());
}

TEST_F(MenuTest, MissingPicturesGiveAnEmptyItemNotANull) {
    LogCapture logs;
    auto* missing = MenuItemImage::create("Common/no_such_button.png", "Common/no_such_button.png");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getContentSize(), Size(0, 0));
    // Both pictures name the same file, yet its absence is logged once.
    EXPECT_EQ(logs.count("no_such_button.png"), 1);
}

TEST_F(MenuTest, LabelItemTakesTheLabelsSizeAndGreysOutWhenDisabled) {
    auto* label = LabelTTF::create("Privacy Policy", "Arial", 20);
    label->setColor(Color3B(0, 0, 255));
    auto* link = MenuItemLabel::create(label, target.get(), &Target::pressed);
    link->setPosition(Point(200, 200));
    menu->addChild(link);
    EXPECT_EQ(link->getContentSize(), label->getContentSize());
    link->setEnabled(false);
    EXPECT_EQ(label->getColor(), link->getDisabledColor());
    link->setEnabled(true);
    // The item has to remember the blue that the label had before it was disabled and put it back.
    EXPECT_EQ(label->getColor(), Color3B(0, 0, 255));
    test::tapCentre(link);
    ASSERT_EQ(target->senders.size(), 1u);
    EXPECT_EQ(target->senders[0], link);
}

}  // namespace
