/*
 * Builds a full-screen card with three centred lines of text, which takes touches until one ends
 * on it or it leaves its scene. Both ways out lead to finish(), which calls the owner's callback
 * at most once and tells it which way it was.
 */
#include "SimulatedAdCard.h"

#include "petal/Director.h"
#include "petal/LabelTTF.h"

namespace {

const petal::Color4B kCardColour(32, 40, 96, 255);

void addLine(petal::Node* card, const std::string& text, float size, float y) {
    petal::LabelTTF* label = petal::LabelTTF::create(text, "Arial", size);
    label->setPosition(petal::Point(card->getContentSize().width / 2, y));
    card->addChild(label);
}

}  // namespace

SimulatedAdCard* SimulatedAdCard::create(const std::string& title, const std::string& detail,
                                         Closed closed) {
    return petal::createAutoreleased<SimulatedAdCard>(title, detail, std::move(closed));
}

// Text sizes and positions are shares of the card's height, so the layout follows the window: at a
// height of 640 the title has size 32 and sits at y = 384. The colour has to be set up first, as
// the content size is read right after it.
bool SimulatedAdCard::init(const std::string& title, const std::string& detail, Closed closed) {
    if (!petal::LayerColor::initWithColor(kCardColour)) {
        return false;
    }
    closed_ = std::move(closed);
    const float height = getContentSize().height;
    addLine(this, title, height * 0.05f, height * 0.6f);
    addLine(this, detail, height * 0.03f, height * 0.5f);
    addLine(this, "click to close", height * 0.025f, height * 0.3f);
    setTouchMode(petal::TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

bool SimulatedAdCard::touchBegan(petal::Touch*) {
    return true;
}

void SimulatedAdCard::touchEnded(petal::Touch*) {
    // Comes before the removal, so that an onExit brought about by it finds the card finished. In
    // the other order a click would be reported as gone with its scene.
    finish(true);
    removeFromParentAndCleanup(true);
}

void SimulatedAdCard::onExit() {
    petal::LayerColor::onExit();
    finish(false);
}

void SimulatedAdCard::finish(bool byClick) {
    if (finished_) {
        return;
    }
    // Set before the callback runs, so that a callback which makes the card leave its scene
    // doesn't get called again.
    finished_ = true;
    if (closed_) {
        closed_(this, byClick);
    }
}
