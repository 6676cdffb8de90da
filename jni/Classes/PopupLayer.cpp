#include "PopupLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "BaseItem.h"
#include "CrossPromoX.h"
#include "GameManager.h"
#include "HouseIconsBannerLayer.h"
#include "petal/ActionEase.h"
#include "petal/ActionInstant.h"
#include "petal/ActionInterval.h"
#include "petal/Director.h"
#include "petal/Log.h"
#include "petal/Menu.h"
#include "petal/MenuItemImage.h"
#include "petal/MessageBox.h"
#include "petal/String.h"

namespace {

const char* const kPanelPicture = "Common/grid_background.png";
const char* const kCloseButtonPicture = "Common/cross.png";
const char* const kCellPicture = "Common/grid_view_item_background.png";

constexpr int kColumns = 3;
// Design lengths (768 × 1024): the scroll view's corner in the panel, the grid's top margin.
constexpr float kScrollViewX = 60;
constexpr float kScrollViewY = 80;
constexpr float kGridTopMargin = 190;

constexpr float kDropInSeconds = 3;
constexpr float kDropInElasticPeriod = 0.5f;
constexpr float kLeaveSeconds = 0.5f;

// The panel lies over its opener's own buttons (the home button among them): its menus, then its
// scrolling, answer a touch before its frame swallows what is left.
constexpr int kPanelMenuPriority = PopupLayer::kTouchPriority - 2;
constexpr int kScrollPriority = PopupLayer::kTouchPriority - 1;

petal::Size windowSize() {
    return petal::Director::sharedDirector()->getWinSize();
}

float thumbnailScale(const BaseItem* item) {
    const petal::String* category = item->getCategory();
    if (category != nullptr && (std::strcmp(category->getCString(), "Hair") == 0 ||
                                std::strcmp(category->getCString(), "Crown") == 0)) {
        return 0.5f;
    }
    return 0.7f;
}

void reportMissingScrollView() {
    char text[128];
    std::snprintf(text, sizeof text, "%s function:%s line:%d", "jni/Classes/PopupLayer",
                  "populateScrollView", 114);
    petal::messageBox(text, "Assert error");
}

}  // namespace

PopupLayer* PopupLayer::create() {
    return petal::createAutoreleased<PopupLayer>();
}

PopupLayer* PopupLayer::node() {
    return create();
}

PopupLayer* PopupLayer::create(petal::Ref* target, SEL_ItemHandler selector, petal::Array* items) {
    PopupLayer* popup = create();
    if (popup != nullptr) {
        popup->target = target;
        popup->selector = selector;
        popup->items = items;
    }
    return popup;
}

bool PopupLayer::init() {
    if (!petal::Layer::init()) {
        return false;
    }
    setBackground();
    setScrollView();
    setTouchMode(petal::TouchMode::OneByOne);
    setSwallowsTouches(true);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    return true;
}

void PopupLayer::setBackground() {
    gridBackground = petal::Sprite::create(kPanelPicture);
    addChild(gridBackground);

    const petal::Size& panel = gridBackground->getContentSize();
    petal::MenuItemImage* close = petal::MenuItemImage::create(
        kCloseButtonPicture, kCloseButtonPicture, this, &PopupLayer::closeButtonClicked);
    close->setPosition(petal::Point(0.98f * panel.width, 0.98f * panel.height));
    petal::Menu* menu = petal::Menu::create(close, nullptr);
    menu->setPosition(petal::Point(0, 0));
    menu->setTouchPriority(kPanelMenuPriority);
    gridBackground->addChild(menu, 1);

    const float closeTop = close->getPositionY() + 0.5f * close->getContentSize().height;
    gridBackground->setPosition(
        petal::Point(0.5f * windowSize().width, panelCentreY(closeTop - 0.5f * panel.height)));
}

// The panel hangs from the window's top. The icon banner along the top is a tenth of the window
// high, which on a tall window reaches over the panel's top and its close button: there the
// panel hangs just below the banner instead.
float PopupLayer::panelCentreY(float reachAboveCentre) const {
    const float height = windowSize().height;
    const float hanging = height - 0.7f * gridBackground->getContentSize().height;
    const HouseIconsBannerLayer* banner = CrossPromoX::sharedCrossPromoX()->getBanner();
    if (banner == nullptr || !banner->isVisible() ||
        GameManager::sharedGameManager()->bannerPosition != BannerPosition::Top) {
        return hanging;
    }
    // The strip in its scene's coordinates, which are this layer's: on a window where the scene
    // is fitted beside the strip, the strip lies above them.
    const float belowBanner = banner->getRestingBox().getMinY() - reachAboveCentre;
    return std::min(hanging, belowBanner);
}

void PopupLayer::setScrollView() {
    const petal::Size& panel = gridBackground->getContentSize();
    scrollView = petal::ScrollView::create(petal::Size(0.9f * panel.width, 0.85f * panel.height));
    if (scrollView == nullptr) {
        return;
    }
    scrollView->setPosition(petal::Point(GameManager::getWidthAdjustedPoint(kScrollViewX),
                                         GameManager::getHeightAdjustedPoint(kScrollViewY)));
    scrollView->updateInset();
    scrollView->setDirection(petal::ScrollViewDirection::Vertical);
    scrollView->setBounceable(true);
    scrollView->setTouchPriority(kScrollPriority);
    scrollView->setContentSize(petal::Size(panel.width, scrollView->getViewSize().height));
    gridBackground->addChild(scrollView);
}

void PopupLayer::populateScrollView() {
    petal::log("in here");
    if (scrollView == nullptr) {
        reportMissingScrollView();
        return;
    }
    const std::size_t count = items ? items->count() : 0;
    const petal::Size cell = petal::Sprite::create(kCellPicture)->getContentSize();
    const int columnPitch = static_cast<int>(cell.width);
    const int rowPitch = static_cast<int>(0.9 * cell.height + 0.01 * cell.height);
    fitContentToRows(count, cell, rowPitch);
    const int top = static_cast<int>(scrollView->getContentSize().height -
                                     GameManager::getHeightAdjustedPoint(kGridTopMargin));

    gridCells = petal::Array::create();
    for (std::size_t i = 0; i < count; ++i) {
        const int column = static_cast<int>(i % kColumns);
        const int row = static_cast<int>(i / kColumns);
        petal::MenuItemImage* gridCell = petal::MenuItemImage::create(
            kCellPicture, kCellPicture, this, &PopupLayer::menuItemCallback);
        gridCell->setPosition(petal::Point(static_cast<float>(columnPitch * column),
                                           static_cast<float>(top - rowPitch * row)));
        gridCells->addObject(gridCell);

        auto* item = static_cast<BaseItem*>(items->objectAtIndex(i));
        petal::Sprite* thumbnail = petal::Sprite::create(item->getGridImageName()->getCString());
        const petal::Size& cellSize = gridCell->getContentSize();
        thumbnail->setPosition(petal::Point(0.5f * cellSize.width, 0.5f * cellSize.height));
        gridCell->addChild(thumbnail);
        thumbnail->setScale(thumbnailScale(item));
    }

    petal::Menu* grid = petal::Menu::createWithArray(gridCells);
    grid->setTouchPriority(kPanelMenuPriority);
    grid->setPosition(
        petal::Point(static_cast<float>(columnPitch / 2), static_cast<float>(rowPitch / 2)));
    scrollView->addChild(grid, 1);
    // To the top only: the content is wider than the view, and its lowest horizontal offset
    // would push the first column out of sight.
    scrollView->setContentOffset(
        petal::Point(scrollView->getContentOffset().x, scrollView->minContainerOffset().y), false);
}

// As tall as the rows need, from the top margin down to the lowest cell's bottom edge, and never
// shorter than the view: a fixed height let a swipe carry every row of a short list out of sight.
void PopupLayer::fitContentToRows(std::size_t count, const petal::Size& cell, int rowPitch) {
    const std::size_t rows = (count + kColumns - 1) / kColumns;
    const float lowestRow = static_cast<float>(rowPitch) * (rows > 0 ? rows - 1 : 0);
    const float needed = GameManager::getHeightAdjustedPoint(kGridTopMargin) + lowestRow -
                         static_cast<float>(rowPitch / 2) + 0.5f * cell.height;
    const petal::Size& panel = gridBackground->getContentSize();
    scrollView->setContentSize(
        petal::Size(panel.width, std::max(scrollView->getViewSize().height, std::ceil(needed))));
}

void PopupLayer::onEnter() {
    petal::Layer::onEnter();
    leaving = false;
    populateScrollView();
    const float height = getContentSize().height;
    setPosition(petal::Point(0, height));
    runAction(petal::EaseElasticOut::create(
        petal::MoveBy::create(kDropInSeconds, petal::Point(0, -height)), kDropInElasticPeriod));
}

void PopupLayer::menuItemCallback(petal::Ref* sender) {
    if (target != nullptr && selector != nullptr) {
        (target->*selector)(items->objectAtIndex(gridCells->indexOfObject(sender)));
    }
    removeFromParentWithAnimation(this);
}

void PopupLayer::closeButtonClicked(petal::Ref* sender) {
    if (leaving) {
        return;
    }
    std::function<void()> closed = closeCallback;
    removeFromParentWithAnimation(sender);
    if (closed) {
        closed();
    }
}

void PopupLayer::removeFromParentWithAnimation(petal::Ref* /*sender*/) {
    // A second slide would only wait, or run again, on a panel that is already on its way out.
    if (leaving || getParent() == nullptr) {
        return;
    }
    leaving = true;
    runAction(petal::Sequence::create(
        petal::MoveTo::create(kLeaveSeconds, petal::Point(getPositionX(), windowSize().height)),
        petal::CallFunc::create(this, &PopupLayer::removeFromParent), nullptr));
}

bool PopupLayer::touchBegan(petal::Touch* touch) {
    if (!isVisibleInTree()) {
        return false;
    }
    const petal::Point point = gridBackground->convertTouchToNodeSpace(touch);
    return petal::Rect(petal::Point(), gridBackground->getContentSize()).containsPoint(point);
}

void PopupLayer::removeFromParent() {
    if (petal::Node* parent = getParent()) {
        parent->removeChild(this, true);
    }
}
