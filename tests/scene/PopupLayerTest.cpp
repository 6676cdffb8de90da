#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "BaseItem.h"
#include "CharacterLayer.h"
#include "GameManager.h"
#include "LogCapture.h"
#include "OffscreenTest.h"
#include "PopupLayer.h"
#include "SceneTestSupport.h"
#include "petal/Director.h"
#include "petal/Menu.h"
#include "petal/MenuItem.h"
#include "petal/MenuItemSprite.h"
#include "petal/RefPtr.h"
#include "petal/Scene.h"
#include "petal/Sprite.h"

using petal::Point;
using petal::Size;

namespace {

GameManager* game() {
    return GameManager::sharedGameManager();
}

BaseItem* itemAt(petal::Array* list, std::size_t index) {
    return static_cast<BaseItem*>(list->objectAtIndex(index));
}

petal::Array* firstItems(petal::Array* list, std::size_t count) {
    petal::Array* some = petal::Array::create();
    for (std::size_t i = 0; i < count; ++i) {
        some->addObject(list->objectAtIndex(i));
    }
    return some;
}

// The hair, crown and necklace lists one after another: thirty items, ten rows.
petal::Array* longList() {
    petal::Array* all = petal::Array::create();
    for (petal::Array* list : {game()->hairItems, game()->crownItems, game()->neclaceItems}) {
        for (std::size_t i = 0; i < list->count(); ++i)
            all->addObject(list->objectAtIndex(i));
    }
    return all;
}

petal::MenuItem* cell(PopupLayer* popup, std::size_t index) {
    return static_cast<petal::MenuItem*>(popup->gridCells->objectAtIndex(index));
}

// The one picture added to a cell besides its own two images, or null.
petal::Sprite* thumbnail(petal::MenuItem* gridCell) {
    auto* item = static_cast<petal::MenuItemSprite*>(gridCell);
    std::vector<petal::Node*> added;
    for (petal::Node* child : gridCell->getChildren()) {
        if (child != item->getNormalImage() && child != item->getSelectedImage())
            added.push_back(child);
    }
    return added.size() == 1 ? dynamic_cast<petal::Sprite*>(added[0]) : nullptr;
}

// The scene layer that opens the grid and receives the choice.
class Chooser : public petal::Layer {
public:
    void chosen(petal::Ref* item) { picks.push_back(item); }
    void touchesBegan(const petal::TouchSet&) override { ++layerTouches; }
    std::vector<petal::Ref*> picks;
    int layerTouches = 0;
};

class PopupLayerTest : public petal::test::OffscreenTest {
protected:
    explicit PopupLayerTest(const Size& window = Size(768, 1024)) : OffscreenTest(window) {}

    void SetUp() override {
        petal::test::OffscreenTest::SetUp();
        game();  // the catalogue exists before anything is measured
        petal::Scene* scene = petal::Scene::create();
        chooser = petal::createAutoreleased<Chooser>();
        scene->addChild(chooser);
        petal::test::run(scene);
    }

    // Opens a grid as the makeup and dress-up scenes do: on their layer, z-order 9, keeping a
    // reference so that it can be looked at after it has left.
    PopupLayer* open(PopupLayer* popup) {
        opened.emplace_back(popup);
        chooser->addChild(popup, 9);
        return popup;
    }
    PopupLayer* open(petal::Array* items) {
        return open(PopupLayer::create(chooser, &Chooser::chosen, items));
    }
    PopupLayer* openSettled(petal::Array* items) {
        PopupLayer* popup = open(items);
        petal::test::advance(3);
        return popup;
    }

    petal::MenuItem* closeButton(PopupLayer* popup) const {
        for (auto* item : petal::test::findAll<petal::MenuItem>(popup->gridBackground)) {
            if (item->getParent()->getParent() == popup->gridBackground)
                return item;
        }
        return nullptr;
    }
    // Lets a dismissed panel finish leaving; true when it is gone from the scene, still.
    static bool leavesWithinHalfASecond(PopupLayer* popup) {
        const float window = petal::Director::sharedDirector()->getWinSize().height;
        petal::test::advance(0.25);
        const bool rising = popup->getParent() != nullptr && popup->getPositionY() > 0 &&
                            popup->getPositionY() < window;
        petal::test::advance(0.3);
        return rising && popup->getParent() == nullptr && popup->numberOfRunningActions() == 0;
    }

    Chooser* chooser = nullptr;
    std::vector<petal::RefPtr<PopupLayer>> opened;
};

class TallWindowPopupLayerTest : public PopupLayerTest {
protected:
    TallWindowPopupLayerTest() : PopupLayerTest(Size(720, 1280)) {}
};

struct Layout {
    Size panel;
    Point panelPosition;
    Point viewPosition;
    Size viewSize;
    Size content;
    int top, columnPitch, rowPitch;
};

void expectNearSize(const Size& actual, const Size& expected) {
    EXPECT_NEAR(actual.width, expected.width, 1e-3);
    EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

// Every cell of the hair grid, in the window's own units: the design lengths follow the art
// through the game manager's helpers, the panel and cells the content scale (lengths within
// float rounding of a scale such as 768 / 720).
void expectLayout(PopupLayer* popup, const Layout& expected) {
    expectNearSize(popup->gridBackground->getContentSize(), expected.panel);
    petal::test::expectNear(popup->gridBackground->getPosition(), expected.panelPosition);
    petal::ScrollView* view = popup->scrollView;
    EXPECT_EQ(view->getParent(), popup->gridBackground);
    petal::test::expectNear(view->getPosition(), expected.viewPosition);
    expectNearSize(view->getViewSize(), expected.viewSize);
    expectNearSize(view->getContainer()->getContentSize(), expected.content);
    EXPECT_EQ(view->getDirection(), petal::ScrollViewDirection::Vertical);
    EXPECT_TRUE(view->isBounceable());
    EXPECT_EQ(view->getContentOffset(), Point(0, view->minContainerOffset().y));  // at the top

    petal::Array* items = game()->hairItems;
    ASSERT_EQ(popup->gridCells->count(), 10u);
    auto* menu = dynamic_cast<petal::Menu*>(cell(popup, 0)->getParent());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getParent(), view->getContainer());
    EXPECT_EQ(menu->getZOrder(), 1);
    EXPECT_EQ(menu->getPosition(), Point(static_cast<float>(expected.columnPitch / 2),
                                         static_cast<float>(expected.rowPitch / 2)));
    for (std::size_t i = 0; i < 10; ++i) {
        petal::MenuItem* gridCell = cell(popup, i);
        const int column = static_cast<int>(i % 3), row = static_cast<int>(i / 3);
        EXPECT_EQ(gridCell->getParent(), menu);
        EXPECT_EQ(gridCell->getPosition(),
                  Point(static_cast<float>(expected.columnPitch * column),
                        static_cast<float>(expected.top - expected.rowPitch * row)))
            << "cell " << i;
        petal::Sprite* picture = thumbnail(gridCell);
        ASSERT_NE(picture, nullptr) << "cell " << i;
        EXPECT_EQ(picture->getFileName(), itemAt(items, i)->getGridImageName()->getCString());
    }
    // The first three rows show whole, the first column included (to within the point lost by
    // halving the pitches to whole numbers).
    const petal::Rect viewBox(view->convertToWorldSpace(Point(-1, -1)),
                              Size(expected.viewSize.width + 2, expected.viewSize.height + 2));
    for (std::size_t i = 0; i < 9; ++i) {
        const petal::Rect box = petal::test::worldBox(cell(popup, i));
        EXPECT_TRUE(viewBox.containsPoint(box.origin) &&
                    viewBox.containsPoint(Point(box.getMaxX(), box.getMaxY())))
            << "cell " << i << " lies inside the view";
    }
}

TEST_F(PopupLayerTest, GridHasThreeColumnsFromTheTopInItemOrder) {
    PopupLayer* popup = openSettled(game()->hairItems);
    // Four rows need 190 + 3 × 163 − 163 / 2 + 180 / 2 = 688 points.
    expectLayout(popup, {Size(640, 800), Point(384, 464), Point(60, 80), Size(576, 680),
                         Size(640, 688), 498, 180, 163});
    EXPECT_EQ(thumbnail(cell(popup, 3))->getFileName(),
              "4_DressupMode/Dressup_Grid/Hair/hair_5.png");            // second row, first column
    EXPECT_EQ(cell(popup, 9)->getPosition(), Point(0, 498 - 3 * 163));  // alone in row four
    EXPECT_EQ(thumbnail(cell(popup, 9))->getFileName(),
              "4_DressupMode/Dressup_Grid/Hair/hair_11.png");
}

TEST_F(TallWindowPopupLayerTest, DesignLengthsFollowTheArt) {
    // 720 × 1280: content scale 768 / 720, so the 640 × 800 panel is 600 × 750 points and the
    // 180-pixel cells 168.75; 60, 80 and 190 design units become 56.25, 75 and 178.125, and four
    // rows need 178.125 + 3 × 153 − 76 + 84.375 points, 646 whole.
    PopupLayer* popup = openSettled(game()->hairItems);
    expectLayout(popup, {Size(600, 750), Point(360, 755), Point(56.25f, 75), Size(540, 637.5f),
                         Size(600, 646), 467, 168, 153});
}

// The rows' height, from the top margin to the lowest cell's bottom edge, or the view's when
// that is taller: 190 + (rows − 1) × 163 − 81 + 90.
TEST_F(PopupLayerTest, ContentIsAsTallAsItsRowsAtLeastTheViewAndOpensAtTheTop) {
    struct Case {
        std::size_t count;
        float height;
    } cases[] = {{0, 680}, {1, 680}, {3, 680}, {10, 688}, {30, 199 + 9 * 163}};
    for (const Case& c : cases) {
        PopupLayer* popup = openSettled(firstItems(longList(), c.count));
        petal::ScrollView* view = popup->scrollView;
        EXPECT_EQ(view->getContainer()->getContentSize(), Size(640, c.height)) << c.count;
        EXPECT_EQ(view->getContentOffset(), Point(0, 680 - c.height)) << c.count;
        if (c.height > 680) {  // the lowest row ends at the content's bottom edge
            const petal::Rect lowest = petal::test::worldBox(cell(popup, c.count - 1));
            EXPECT_NEAR(view->getContainer()->convertToNodeSpace(lowest.origin).y, 0, 1) << c.count;
        }
        EXPECT_EQ(popup->gridCells->count(), c.count);
        popup->removeFromParent();
    }
    PopupLayer* withoutList = open(PopupLayer::create());
    petal::test::advance(3);
    EXPECT_EQ(withoutList->gridCells->count(), 0u);
    EXPECT_EQ(withoutList->getPosition(), Point(0, 0));
}

TEST_F(PopupLayerTest, DropsInFromAboveWithAnElasticBounceInThreeSeconds) {
    PopupLayer* popup = open(game()->blushItems);
    EXPECT_EQ(popup->getPosition(), Point(0, 1024));
    float lowest = 1024;
    for (int frame = 0; frame < 170; ++frame) {
        petal::test::frame();
        lowest = std::min(lowest, popup->getPositionY());
    }
    EXPECT_LT(lowest, 0);  // overshoots its resting place and springs back
    EXPECT_NE(popup->getPositionY(), 0);
    petal::test::advance(0.2);
    EXPECT_EQ(popup->getPosition(), Point(0, 0));
    EXPECT_EQ(popup->numberOfRunningActions(), 0u);
}

// A tapped cell hands its own item to the opener, when there is one, and the panel leaves.
TEST_F(PopupLayerTest, TappingACellChoosesItsItemAndThePanelSlidesAway) {
    struct Case {
        const char* name;
        std::function<PopupLayer*(Chooser*, petal::Array*)> make;
        double waitBeforeTap;
        bool callsBack;
    } cases[] = {
        {"with a target",
         [](Chooser* c, petal::Array* items) {
             return PopupLayer::create(c, &Chooser::chosen, items);
         },
         3, true},
        {"while still dropping in",
         [](Chooser* c, petal::Array* items) {
             return PopupLayer::create(c, &Chooser::chosen, items);
         },
         0.4, true},
        {"without a target",
         [](Chooser*, petal::Array* items) { return PopupLayer::create(nullptr, nullptr, items); },
         3, false},
        {"target without selector",
         [](Chooser* c, petal::Array* items) { return PopupLayer::create(c, nullptr, items); }, 3,
         false},
    };
    petal::Array* items = game()->neclaceItems;
    for (const Case& c : cases) {
        chooser->picks.clear();
        PopupLayer* popup = open(c.make(chooser, items));
        petal::test::advance(c.waitBeforeTap);
        petal::test::tapCentre(cell(popup, 4));
        if (c.callsBack) {
            EXPECT_EQ(chooser->picks, std::vector<petal::Ref*>{items->objectAtIndex(4)}) << c.name;
        } else {
            EXPECT_TRUE(chooser->picks.empty()) << c.name;
        }
        EXPECT_TRUE(leavesWithinHalfASecond(popup)) << c.name;
    }
}

TEST_F(PopupLayerTest, ClosingChoosesNothing) {
    PopupLayer* closed = openSettled(game()->lipstickItems);
    petal::MenuItem* cross = closeButton(closed);
    ASSERT_NE(cross, nullptr);
    EXPECT_EQ(cross->getPosition(), Point(0.98f * 640, 0.98f * 800));
    EXPECT_EQ(cross->getParent()->getZOrder(), 1);
    petal::test::tapCentre(cross);
    EXPECT_TRUE(leavesWithinHalfASecond(closed));

    // The opener dismisses an open grid when another category is chosen.
    PopupLayer* dismissed = open(game()->eyeshadeItems);
    petal::test::advance(1);
    dismissed->removeFromParentWithAnimation(nullptr);
    EXPECT_TRUE(leavesWithinHalfASecond(dismissed));
    EXPECT_TRUE(chooser->picks.empty());
}

TEST_F(PopupLayerTest, ADragOnTheGridScrollsAndSelectsNothing) {
    PopupLayer* popup = openSettled(longList());
    petal::ScrollView* view = popup->scrollView;
    const float opened = view->getContentOffset().y;
    petal::MenuItem* start = cell(popup, 4);
    const Point centre(start->getContentSize().width / 2, start->getContentSize().height / 2);
    petal::test::drag(start, centre, centre + Point(0, 150), 10);
    petal::test::advance(2);
    EXPECT_GT(view->getContentOffset().y, opened + 100);
    EXPECT_TRUE(chooser->picks.empty());
    EXPECT_EQ(popup->getParent(), chooser);
    EXPECT_FALSE(start->isSelected());
}

// Ten items all show as the grid opens; a fling of half the window upwards, short list or long,
// leaves at least one whole row in the view once the scroll has settled.
TEST_F(PopupLayerTest, AFlingNeverCarriesEveryRowOutOfSight) {
    const petal::RefPtr<petal::Array> lists[] = {game()->lipstickItems, longList()};
    for (petal::Array* items : lists) {
        PopupLayer* popup = openSettled(items);
        petal::ScrollView* view = popup->scrollView;
        const petal::Rect viewBox(view->convertToWorldSpace(Point(0, 0)), view->getViewSize());
        auto wholeInView = [&](std::size_t i) {
            const petal::Rect box = petal::test::worldBox(thumbnail(cell(popup, i)));
            return viewBox.containsPoint(box.origin) &&
                   viewBox.containsPoint(Point(box.getMaxX(), box.getMaxY()));
        };
        if (items->count() == 10) {
            for (std::size_t i = 0; i < 10; ++i)
                EXPECT_TRUE(wholeInView(i)) << "item " << i << " shows without scrolling";
        }
        const Point from = view->convertToWorldSpace(
            Point(0.5f * view->getViewSize().width, 0.3f * view->getViewSize().height));
        petal::test::drag(nullptr, from, from + Point(0, 512), 3);
        petal::test::advance(4);
        std::size_t shown = 0;
        for (std::size_t i = 0; i < items->count(); ++i)
            shown += wholeInView(i);
        EXPECT_GE(shown, 3u) << items->count() << " items";
        popup->removeFromParent();
    }
}

TEST_F(PopupLayerTest, MissingScrollViewIsReportedAndLeavesTheGridEmpty) {
    PopupLayer* popup = PopupLayer::create(chooser, &Chooser::chosen, game()->hairItems);
    popup->scrollView = nullptr;  // as if the engine could not make one
    LogCapture log;
    open(popup);
    EXPECT_EQ(log.count("in here"), 1);
    EXPECT_EQ(log.count("Assert error: jni/Classes/PopupLayer function:populateScrollView "
                        "line:114"),
              1);
    EXPECT_EQ(petal::test::findAll<petal::Menu>(popup).size(), 1u);  // the close button's only
    petal::test::advance(3);
    EXPECT_EQ(popup->getPosition(), Point(0, 0));
}

// Hair and crown thumbnails are drawn at half size, the others at 0.7; each sits in the middle of
// its cell and is drawn over it. With PETAL_KEEP_FRAMES set to a directory, every open grid is
// kept there as "wardrobe-grid-<kind>.png", over the girl on the gameplay background
// (docs/screenshots holds them).
TEST_F(PopupLayerTest, EveryKindShowsItsThumbnailsAtItsScale) {
    struct Case {
        const char* kind;
        petal::Array* items;
        float scale;
    } cases[] = {
        {"hair", game()->hairItems, 0.5f},        {"crown", game()->crownItems, 0.5f},
        {"necklace", game()->neclaceItems, 0.7f}, {"eyeshade", game()->eyeshadeItems, 0.7f},
        {"blush", game()->blushItems, 0.7f},      {"lipstick", game()->lipstickItems, 0.7f},
    };
    petal::Sprite* background = petal::Sprite::create("Common/background_gameplay.png");
    background->setPosition(Point(384, 512));
    chooser->addChild(background);
    CharacterLayer* girl = CharacterLayer::create();
    girl->setPosition(Point(384, 0.2f * 1024));
    background->addChild(girl);

    for (const Case& c : cases) {
        PopupLayer* popup = openSettled(c.items);
        std::vector<petal::Sprite*> thumbnails;
        for (std::size_t i = 0; i < c.items->count(); ++i) {
            petal::MenuItem* gridCell = cell(popup, i);
            petal::Sprite* picture = thumbnail(gridCell);
            ASSERT_NE(picture, nullptr) << c.kind << " " << i;
            EXPECT_EQ(picture->getFileName(), itemAt(c.items, i)->getGridImageName()->getCString());
            EXPECT_FLOAT_EQ(picture->getScaleX(), c.scale) << c.kind;
            EXPECT_FLOAT_EQ(picture->getScaleY(), c.scale) << c.kind;
            EXPECT_EQ(picture->getPosition(), Point(90, 90)) << c.kind;
            thumbnails.push_back(picture);
        }

        const petal::FrameCapture shown = petal::test::capture();
        petal::test::keepFrame(std::string("wardrobe-grid-") + c.kind + ".png");
        for (petal::Sprite* picture : thumbnails) {
            picture->setVisible(false);
        }
        const petal::FrameCapture bare = petal::test::capture();
        const petal::Rect box = petal::test::worldBox(thumbnails[0]);
        int changed = 0, all = 0;
        for (int y = static_cast<int>(box.getMinY()); y < static_cast<int>(box.getMaxY()); ++y) {
            for (int x = static_cast<int>(box.getMinX()); x < static_cast<int>(box.getMaxX());
                 ++x) {
                ++all;
                changed += shown.pixelAtWorld(x, y) == bare.pixelAtWorld(x, y) ? 0 : 1;
            }
        }
        EXPECT_GT(changed, all / 50) << c.kind << ": the first thumbnail is drawn";
        popup->removeFromParent();
    }
}

}  // namespace

// A scene button under the panel (the makeup and dress-up scenes' home button lies under the
// top-right cell) must not take a tap meant for the cell drawn over it.
TEST_F(PopupLayerTest, ACellOverTheOpenersOwnButtonTakesTheTap) {
    int homePresses = 0;
    auto* home =
        petal::MenuItemSprite::create(petal::Sprite::create("Common/grid_view_item_background.png"),
                                      nullptr, nullptr, [&](petal::Ref*) { ++homePresses; });
    petal::Menu* sceneMenu = petal::Menu::create(home, nullptr);
    chooser->addChild(sceneMenu, 1);
    PopupLayer* popup = openSettled(game()->crownItems);
    petal::MenuItem* corner = cell(popup, 2);
    home->setPosition(
        sceneMenu->convertToNodeSpace(petal::test::worldBox(corner).origin + Point(60, 60)));
    petal::test::tapCentre(corner);
    EXPECT_EQ(homePresses, 0);
    EXPECT_EQ(chooser->picks, std::vector<petal::Ref*>{game()->crownItems->objectAtIndex(2)});
}

// The open panel takes every touch that begins inside its frame: a scene button lying under its
// rim, its margin or the view's space beside the cells is not pressed, nor does the opener's
// layer hear of it; the grid still scrolls from there.
TEST_F(PopupLayerTest, TouchesOnThePanelBesideItsCellsReachNothingBeneath) {
    int presses = 0;
    auto* under =
        petal::MenuItemSprite::create(petal::Sprite::create("Common/grid_view_item_background.png"),
                                      nullptr, nullptr, [&](petal::Ref*) { ++presses; });
    under->setScale(3);
    petal::Menu* sceneMenu = petal::Menu::create(under, nullptr);
    sceneMenu->setPosition(Point(0, 0));
    chooser->addChild(sceneMenu, 1);
    chooser->setTouchEnabled(true);
    PopupLayer* popup = openSettled(firstItems(game()->hairItems, 4));
    petal::Sprite* panel = popup->gridBackground;
    const Size frame = panel->getContentSize();
    petal::ScrollView* view = popup->scrollView;
    const Point besideCells = view->convertToWorldSpace(
        Point(0.5f * view->getViewSize().width, 0.1f * view->getViewSize().height));
    for (std::size_t i = 0; i < popup->gridCells->count(); ++i)
        ASSERT_FALSE(petal::test::worldBox(cell(popup, i)).containsPoint(besideCells));

    const struct {
        const char* name;
        Point world;
    } spots[] = {
        {"rim", panel->convertToWorldSpace(Point(2, 0.5f * frame.height))},
        {"margin",
         panel->convertToWorldSpace(Point(0.5f * frame.width, 0.5f * view->getPositionY()))},
        {"beside the cells", besideCells},
    };
    for (const auto& spot : spots) {
        SCOPED_TRACE(spot.name);
        under->setPosition(spot.world);
        ASSERT_TRUE(petal::test::worldBox(under).containsPoint(spot.world));
        petal::test::tap(nullptr, spot.world);
    }
    EXPECT_EQ(presses, 0);
    EXPECT_TRUE(chooser->picks.empty());
    EXPECT_EQ(chooser->layerTouches, 0);

    // The drag reaches the scroll view: four items' content is no taller than the view, so it
    // follows the finger with the bounce's give.
    const float opened = view->getContentOffset().y;
    petal::test::drag(nullptr, besideCells, besideCells + Point(0, 150), 10);
    EXPECT_GT(view->getContentOffset().y, opened + 50);
    EXPECT_EQ(presses, 0);

    // Once the panel has gone, the same button answers.
    popup->removeFromParentWithAnimation(nullptr);
    petal::test::advance(0.6);
    petal::test::tap(nullptr, besideCells);
    EXPECT_EQ(presses, 1);
}
