/*
 * Draws an animated garden that alternates between day and night until the back key ends the
 * director. `init()` builds the sky, flowers and drifting petals, then schedules one change of
 * scene; the scene that follows is built with the flag reversed and schedules its own change,
 * which keeps the cycle going. The sprites share two generated white textures and get their
 * colours by tinting. A touch adds a ring of petals that remove themselves when they have faded.
 */
#include "DemoScenes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "petal/ActionEase.h"
#include "petal/ActionInstant.h"
#include "petal/ActionInterval.h"
#include "petal/Director.h"
#include "petal/LayerColor.h"
#include "petal/Sprite.h"
#include "petal/Transition.h"

namespace petal {
namespace demo {

namespace {

constexpr int kPictureSize = 64;
constexpr float kSceneSeconds = 3;

// Alpha of a shape given by `inside(x, y)` in −1…1, feathered at its edge.
template <class Shape>
Texture2D* makeTexture(Shape inside) {
    // Every byte starts at 255 and only alpha is rewritten below, so the shape is pure white and
    // `setColor()` gives exactly the tint asked for.
    std::vector<std::uint8_t> pixels(kPictureSize * kPictureSize * 4, 255);
    for (int y = 0; y < kPictureSize; ++y) {
        for (int x = 0; x < kPictureSize; ++x) {
            // The half samples pixel centres, which keeps the shape symmetric: column 0 gives
            // -0.984 and column 63 gives 0.984.
            float u = (x + 0.5f) / kPictureSize * 2 - 1;
            float v = (y + 0.5f) / kPictureSize * 2 - 1;
            // `inside` is 1 on the outline and smaller within. At 0.9375 the result is 0.75, an
            // alpha of 191; below about 0.917 it is clamped to opaque, and from 1 outwards to
            // clear.
            float edge = std::clamp((1 - inside(u, v)) * 12, 0.f, 1.f);
            pixels[(y * kPictureSize + x) * 4 + 3] = static_cast<std::uint8_t>(edge * 255);
        }
    }
    Texture2D* texture = Texture2D::createWithRGBA(pixels.data(), kPictureSize, kPictureSize, 1);
    // Held for the life of the demo: the reference is never given back.
    return RefPtr<Texture2D>(texture).detach();
}

// Both ends, 0 and 1, can come up.
float random01() {
    return static_cast<float>(std::rand()) / static_cast<float>(RAND_MAX);
}

}  // namespace

Texture2D* discTexture() {
    static Texture2D* texture = makeTexture([](float u, float v) { return u * u + v * v; });
    return texture;
}

Texture2D* petalTexture() {
    // Dividing by 0.35 narrows the disc to an upright ellipse: it reaches about 0.59 sideways and
    // 1 up and down.
    static Texture2D* texture = makeTexture([](float u, float v) { return u * u / 0.35f + v * v; });
    return texture;
}

Scene* GardenLayer::scene(bool night) {
    Scene* scene = Scene::create();
    // If the layer cannot be made, the caller still gets a scene, an empty one.
    if (GardenLayer* layer = create(night))
        scene->addChild(layer);
    return scene;
}

GardenLayer* GardenLayer::create(bool night) {
    return createAutoreleased<GardenLayer>(night);
}

bool GardenLayer::init(bool night) {
    if (!Layer::init())
        return false;
    // Set before the builders run, because they read it to pick their colours.
    night_ = night;
    addSky();
    const Size size = getContentSize();
    addFlower(size.width * 0.25f, size.height * 0.35f, 0);
    addFlower(size.width * 0.55f, size.height * 0.45f, 0.3f);
    addFlower(size.width * 0.8f, size.height * 0.3f, 0.6f);
    addPetals();
    setTouchEnabled(true);
    setKeypadEnabled(true);
    scheduleOnce(&GardenLayer::showOtherScene, kSceneSeconds);
    return true;
}

void GardenLayer::addSky() {
    const Size size = getContentSize();
    Color4B sky = night_ ? Color4B(28, 30, 70, 255) : Color4B(250, 214, 226, 255);
    // Drawing order from back to front: sky -2, ground -1, sun and flowers 0, drifting petals 1,
    // burst petals 2.
    addChild(LayerColor::create(sky), -2);
    LayerColor* ground =
        LayerColor::create(night_ ? Color4B(30, 70, 50, 255) : Color4B(120, 190, 110, 255),
                           size.width, size.height * 0.22f);
    addChild(ground, -1);

    Sprite* sun = Sprite::createWithTexture(discTexture());
    sun->setColor(night_ ? Color3B(235, 235, 255) : Color3B(255, 200, 60));
    sun->setScale(size.height / 400);
    sun->setPosition(size.width * 0.78f, size.height * 0.82f);
    addChild(sun);
    // The two factors multiply to 1, so each round ends at the starting size and the sun does not
    // grow over time.
    sun->runAction(RepeatForever::create(
        Sequence::create(ScaleBy::create(1.2f, 1.08f), ScaleBy::create(1.2f, 1 / 1.08f), nullptr)));
}

void GardenLayer::addFlower(float x, float height, float delay) {
    Node* flower = Node::create();
    // The foot is at 0.2 of the height, just under the ground's top at 0.22, so the stem rises
    // from within the ground. Turning this node sways the whole flower about its foot.
    flower->setPosition(x, getContentSize().height * 0.2f);
    addChild(flower);
    LayerColor* stem = LayerColor::create(Color4B(60, 140, 60, 255), 8, height);
    // Half the stem's width of 8, which centres it on the foot.
    stem->setPosition(-4, 0);
    flower->addChild(stem);
    // A node of its own lets the head spin while the flower sways.
    Node* head = Node::create();
    head->setPosition(0, height);
    flower->addChild(head);
    for (int i = 0; i < 6; ++i) {
        Sprite* petal = Sprite::createWithTexture(petalTexture());
        // Anchored at its lower end, each petal turns about the head's centre; six steps of 60
        // degrees close the circle.
        petal->setAnchorPoint(Point(0.5f, 0));
        petal->setRotation(60.f * i);
        petal->setColor(night_ ? Color3B(180, 150, 255) : Color3B(255, 110, 160));
        head->addChild(petal);
    }
    Sprite* heart = Sprite::createWithTexture(discTexture());
    heart->setScale(0.5f);
    heart->setColor(Color3B(255, 220, 80));
    head->addChild(heart);
    head->runAction(RepeatForever::create(RotateBy::create(6, 360)));
    flower->setRotation(-4);
    // The delay is inside the loop, so rounds last 3, 3.3 and 3.6 seconds for the three flowers
    // and they keep shifting against each other. The start at -4 matches the end of a round, so
    // there is no jump.
    flower->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(delay), EaseInOut::create(RotateTo::create(1.5f, 4), 2),
                         EaseInOut::create(RotateTo::create(1.5f, -4), 2), nullptr)));
}

void GardenLayer::addPetals() {
    const Size size = getContentSize();
    for (int i = 0; i < 24; ++i) {
        Sprite* petal = Sprite::createWithTexture(petalTexture());
        petal->setScale(0.3f + 0.3f * random01());
        petal->setOpacity(200);
        petal->setPosition(size.width * random01(), size.height * (0.3f + 0.7f * random01()));
        petal->setColor(night_
                            ? Color3B(255, 200, 230)
                            : Color3B(235, static_cast<std::uint8_t>(70 + 60 * random01()), 140));
        if (night_)
            petal->setBlendFunc(BlendFunc::additive());
        addChild(petal, 1);
        float drift = 40 + 60 * random01();
        petal->runAction(RepeatForever::create(RotateBy::create(2 + 2 * random01(), 360)));
        // The moves cancel out, so a petal returns to its place every four seconds; the spin runs
        // beside them as a separate action.
        petal->runAction(RepeatForever::create(Sequence::create(
            MoveBy::create(2, Point(drift, -30)), MoveBy::create(2, Point(-drift, 30)), nullptr)));
    }
}

void GardenLayer::burst(const Point& where) {
    for (int i = 0; i < 10; ++i) {
        Sprite* petal = Sprite::createWithTexture(petalTexture());
        petal->setPosition(convertToNodeSpace(where));
        petal->setScale(0.4f);
        // Green runs from 80 to 233 over the ten petals, within a byte.
        petal->setColor(Color3B(255, static_cast<std::uint8_t>(80 + 17 * i), 120));
        addChild(petal, 2);
        // Steps of 36 degrees, in radians, spread ten petals evenly; petal 5, at 180 degrees,
        // flies 120 to the left.
        float angle = 36.f * i * 3.14159265f / 180;
        Point away(std::cos(angle) * 120, std::sin(angle) * 120);
        // Movement, spin and fade share 0.8 seconds; the removal after them keeps invisible petals
        // from piling up.
        petal->runAction(Sequence::create(
            Spawn::create(EaseOut::create(MoveBy::create(0.8f, away), 2),
                          RotateBy::create(0.8f, 270), FadeOut::create(0.8f), nullptr),
            RemoveSelf::create(), nullptr));
    }
}

void GardenLayer::touchesBegan(const TouchSet& touches) {
    for (Touch* touch : touches)
        burst(touch->getLocation());
}

void GardenLayer::keyBackClicked() {
    Director::sharedDirector()->end();
}

void GardenLayer::showOtherScene(float) {
    Scene* next = scene(!night_);
    Director* director = Director::sharedDirector();
    // Night gives way to day by a slide from the right, day to night through a white fade.
    if (night_)
        director->replaceScene(TransitionMoveInR::create(0.5f, next));
    else
        director->replaceScene(TransitionFade::create(0.5f, next, Color3B(255, 255, 255)));
}

}  // namespace demo
}  // namespace petal
