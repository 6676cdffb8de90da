/*
 * Runs the change from one scene to another as a scene of its own. onEnter turns input off and
 * enters the incoming scene, update advances the time and calls the subclass's layout with a
 * progress from 0 to 1, and finish exits and cleans up the outgoing scene and turns input back on.
 * Both the end of the time and an early onExit lead to finish, which acts once.
 */
#include "petal/Transition.h"

#include <algorithm>
#include <cmath>

#include "petal/ActionEase.h"
#include "petal/Director.h"
#include "petal/KeypadDispatcher.h"
#include "petal/LayerColor.h"
#include "petal/TouchDispatcher.h"

namespace petal {

namespace {

void setInputEnabled(bool enabled) {
    Director* director = Director::sharedDirector();
    director->getTouchDispatcher()->setDispatchEvents(enabled);
    director->getKeypadDispatcher()->setDispatchEvents(enabled);
}

template <class T, class... Args>
T* createTransition(Args&&... args) {
    auto* transition = new T();
    // A failed init, such as one with a null incoming scene, deletes the object here and gives the
    // caller null.
    if (transition->initWithDuration(static_cast<Args&&>(args)...)) {
        transition->autorelease();
        return transition;
    }
    delete transition;
    return nullptr;
}

}  // namespace

TransitionScene::~TransitionScene() = default;

bool TransitionScene::initWithDuration(float duration, Scene* incoming) {
    if (!incoming || !Scene::init())
        return false;
    duration_ = std::max(0.f, duration);
    inScene_ = incoming;
    return true;
}

float TransitionScene::getProgress() const {
    // A zero duration reports 0 until finished, which also avoids dividing by zero; otherwise 0.5
    // s into a 2 s transition gives 0.25.
    if (finished_ || duration_ <= 0)
        return finished_ ? 1.f : 0.f;
    return static_cast<float>(std::min(1.0, elapsed_ / duration_));
}

void TransitionScene::setOutScene(Scene* outgoing) {
    if (outgoing == inScene_ || outgoing == outScene_)
        return;
    outScene_ = outgoing;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    setInputEnabled(false);
    if (outScene_)
        outScene_->onExitTransitionDidStart();
    // The incoming scene is placed before it enters, so it enters at the starting position of the
    // effect.
    layout(0);
    if (!inScene_->isRunning())
        inScene_->onEnter();
    scheduleUpdate();
}

void TransitionScene::update(float dt) {
    if (finished_)
        return;
    elapsed_ += dt;
    layout(getProgress());
    // The small tolerance lets summed steps that fall a hair short of the duration count as
    // complete.
    if (elapsed_ + 1e-9 < duration_)
        return;
    finish();
    Director* director = Director::sharedDirector();
    // Callbacks run by finish may have chosen another scene, and that choice is kept.
    if (!director->getNextScene())
        director->replaceScene(inScene_);
}

void TransitionScene::finish() {
    if (finished_)
        return;
    // Set first so that a nested call from one of the callbacks below returns at once.
    finished_ = true;
    unscheduleUpdate();
    layout(1);
    inScene_->setPosition(Point());
    inScene_->setVisible(true);
    if (outScene_ && !outExited_) {
        outExited_ = true;
        if (outScene_->isRunning())
            outScene_->onExit();
        outScene_->cleanup();
    }
    setInputEnabled(true);
    if (inScene_->isRunning())
        inScene_->onEnterTransitionDidFinish();
}

void TransitionScene::onExit() {
    // If the transition is left early, this still cleans up the outgoing scene and restores input.
    finish();
    Scene::onExit();
}

void TransitionScene::cleanup() {
    Scene::cleanup();
}

void TransitionScene::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (isVisible())
        drawScenes(renderer, parentTransform);
}

void TransitionScene::drawScenes(Renderer& renderer, const AffineTransform& parentTransform) {
    if (outScene_ && !finished_)
        outScene_->visit(renderer, parentTransform);
    inScene_->visit(renderer, parentTransform);
}

// ---- move-in

TransitionMoveInL* TransitionMoveInL::create(float duration, Scene* scene) {
    return createTransition<TransitionMoveInL>(duration, scene);
}

float TransitionMoveInL::startX() const {
    return -Director::sharedDirector()->getWinSize().width;
}

void TransitionMoveInL::layout(float progress) {
    // With a width of 800 and an eased value of 0.75, the scene stands at -800 * 0.25 = -200.
    getInScene()->setPosition(Point(startX() * (1 - easing::rateOut(progress, 2.f)), 0));
}

TransitionMoveInR* TransitionMoveInR::create(float duration, Scene* scene) {
    return createTransition<TransitionMoveInR>(duration, scene);
}

float TransitionMoveInR::startX() const {
    return Director::sharedDirector()->getWinSize().width;
}

// ---- fade

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    return createTransition<TransitionFade>(duration, scene, color);
}

bool TransitionFade::initWithDuration(float duration, Scene* incoming, const Color3B& color) {
    if (!TransitionScene::initWithDuration(duration, incoming))
        return false;
    curtain_ = LayerColor::create(Color4B(color, 0));
    return curtain_ != nullptr;
}

TransitionFade::~TransitionFade() = default;

void TransitionFade::layout(float progress) {
    showingIncoming_ = progress >= 0.5f;
    // The curtain closes over the first half and opens over the second: progress 0.25 and 0.75
    // both give cover 0.5 and opacity 128, while at 0.5 it is opaque and hides the switch of
    // scenes.
    float cover = showingIncoming_ ? (1 - progress) * 2 : progress * 2;
    curtain_->setOpacity(static_cast<std::uint8_t>(std::lround(std::clamp(cover, 0.f, 1.f) * 255)));
}

void TransitionFade::drawScenes(Renderer& renderer, const AffineTransform& parentTransform) {
    if (isFinished()) {
        getInScene()->visit(renderer, parentTransform);
        return;
    }
    if (showingIncoming_)
        getInScene()->visit(renderer, parentTransform);
    else if (getOutScene())
        getOutScene()->visit(renderer, parentTransform);
    curtain_->visit(renderer, parentTransform);
}

}  // namespace petal
