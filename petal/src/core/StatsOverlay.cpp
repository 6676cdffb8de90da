/*
 * Shows frame time, draw count, texture memory and live object count as text on a translucent
 * panel. Calling record refreshes the text and sizes the panel around it; place then works from
 * that size and the window's height, so it has to follow a record that changed the size.
 */
#include "petal/StatsOverlay.h"

#include <cstdio>

#include "petal/LabelTTF.h"
#include "petal/LayerColor.h"

namespace petal {
namespace {

constexpr float kPadding = 6;
const Color4B kPanelColour(0, 0, 0, 170);

}  // namespace

StatsOverlay* StatsOverlay::create() {
    return createAutoreleased<StatsOverlay>();
}

bool StatsOverlay::init() {
    if (!Node::init())
        return false;
    setName("stats");
    panel_ = LayerColor::create(kPanelColour);
    label_ = LabelTTF::create(" ", "Arial", kFontSize);
    if (!panel_ || !label_)
        return false;
    label_->setHorizontalAlignment(TextAlignment::Left);
    label_->setAnchorPoint(Point(0, 0));
    label_->setPosition(Point(kPadding, kPadding));
    addChild(panel_);
    addChild(label_);
    return true;
}

unsigned StatsOverlay::drawCalls(const Renderer::Stats& stats) {
    return stats.copies + stats.rotatedCopies + stats.triangleBatches + stats.fills;
}

std::string StatsOverlay::describe(const Figures& figures) {
    char text[160];
    std::snprintf(text, sizeof text, "%.2f ms  %u draws\n%.1f MB textures  %zu objects",
                  figures.frameMilliseconds, figures.drawCalls,
                  static_cast<double>(figures.textureBytes) / (1024.0 * 1024.0),
                  figures.liveObjects);
    return text;
}

void StatsOverlay::record(const Figures& figures, double now) {
    // A negative shownAt_ means nothing has been shown yet. A clock that has gone back refreshes
    // at once, since the text would otherwise stay frozen until the clock caught up.
    if (shownAt_ >= 0 && now >= shownAt_ && now - shownAt_ < kRefreshSeconds)
        return;
    shownAt_ = now;
    text_ = describe(figures);
    label_->setString(text_);
    const Size text = label_->getContentSize();
    // The padding counts on both sides: text of 100 by 30 gives a panel of 112 by 42.
    panel_->setContentSize(Size(text.width + 2 * kPadding, text.height + 2 * kPadding));
    setContentSize(panel_->getContentSize());
}

void StatsOverlay::place(const Size& window) {
    setPosition(Point(0, window.height - getContentSize().height));
}

}  // namespace petal
