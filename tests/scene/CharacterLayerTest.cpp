#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "CharacterLayer.h"
#include "GameAccess.h"
#include "GameManager.h"
#include "OffscreenTest.h"
#include "SceneTestSupport.h"
#include "petal/RefPtr.h"
#include "petal/Scene.h"
#include "petal/Sprite.h"
#include "petal/TextureCache.h"

using petal::Point;
using petal::Sprite;

namespace {

BaseItem* catalogueItem(petal::Array* list, std::size_t index) {
    return static_cast<BaseItem*>(list->objectAtIndex(index));
}

using petal::test::forgetChoices;
using petal::test::inGamePicture;

// One cosmetic layer of the girl: how it is chosen and replaced, and where it ends up.
struct Kind {
    const char* name;
    void (CharacterLayer::*replace)();
    petal::ObserverPtr<Sprite> CharacterLayer::*sprite;
    std::function<petal::Array*()> catalogue;
    std::function<void(Player*, BaseItem*)> choose;
    int zOrder;
    Point place;     // fractions of the body's size
    int slideStage;  // 0: never slides
};

const std::vector<Kind>& kinds() {
    static const std::vector<Kind> all = {
        {"necklace", &CharacterLayer::replaceNeclaceSprite, &CharacterLayer::neclaceSprite,
         [] { return game()->neclaceItems.get(); },
         [](Player* p, BaseItem* item) { p->neclace = static_cast<Neclace*>(item); }, 7,
         Point(0.5f, 0.28f), 2},
        {"blush", &CharacterLayer::replaceBlushesSprite, &CharacterLayer::blushSprite,
         [] { return game()->blushItems.get(); },
         [](Player* p, BaseItem* item) { p->blush = static_cast<Blush*>(item); }, 2,
         Point(0.5f, 0.45f), 1},
        {"eye shade", &CharacterLayer::replaceEyeShadesSprite, &CharacterLayer::eyeshadeSprite,
         [] { return game()->eyeshadeItems.get(); },
         [](Player* p, BaseItem* item) { p->eyeshade = static_cast<Eyeshade*>(item); }, 3,
         Point(0.5f, 0.647f), 1},
        {"lipstick", &CharacterLayer::replaceLipstickSprite, &CharacterLayer::lipstickSprite,
         [] { return game()->lipstickItems.get(); },
         [](Player* p, BaseItem* item) { p->lipstick = static_cast<Lipstick*>(item); }, 4,
         Point(0.51f, 0.4f), 0},
        {"hair", &CharacterLayer::replaceHairSprite, &CharacterLayer::hairSprite,
         [] { return game()->hairItems.get(); },
         [](Player* p, BaseItem* item) { p->hair = static_cast<Hair*>(item); }, 6,
         Point(0.52f, 0.67f), 0},
    };
    return all;
}

class CharacterLayerTest : public petal::test::OffscreenTest {
protected:
    void SetUp() override {
        petal::test::OffscreenTest::SetUp();
        forgetChoices();
        petal::Scene* scene = petal::Scene::create();
        layer = CharacterLayer::create();
        scene->addChild(layer);
        petal::test::run(scene);
    }
    void TearDown() override {
        forgetChoices();
        petal::test::OffscreenTest::TearDown();
    }

    Point onBody(double x, double y) const {
        const petal::Size& body = layer->characterSprite->getContentSize();
        return Point(static_cast<float>(x * body.width), static_cast<float>(y * body.height));
    }
    Point onBody(const Point& fraction) const { return onBody(fraction.x, fraction.y); }

    CharacterLayer* layer = nullptr;
};

void expectPoint(const Point& actual, const Point& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST_F(CharacterLayerTest, FreshLayerShowsBodyEyesAndTheDefaultLipstickOnly) {
    EXPECT_EQ(layer->getContentSize(), petal::Size(768, 1024));
    Sprite* body = layer->characterSprite;
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->getFileName(), "Character/character.png");
    EXPECT_EQ(body->getParent(), layer);
    EXPECT_EQ(body->getZOrder(), 1);
    EXPECT_EQ(body->getContentSize(), petal::Size(560, 708));
    expectPoint(body->getPosition(), Point(0, 0.22f * 708), "body");

    Sprite* eyes = petal::test::findSprite("Character/eyes_default.png", layer);
    struct Case {
        const char* picture;
        Sprite* sprite;
        int zOrder;
        Point place;
        bool visible;
    } cases[] = {
        {"Character/blush_1.png", layer->blushSprite, 2, Point(0.5f, 0.45f), false},
        {"Character/eyeshade_1.png", layer->eyeshadeSprite, 3, Point(0.5f, 0.647f), false},
        {"Character/lipstick_1.png", layer->lipstickSprite, 4, Point(0.51f, 0.4f), true},
        {"Character/eyes_default.png", eyes, 5, Point(0.505f, 0.62f), true},
        {"Character/hair_default.png", layer->hairSprite, 6, Point(0.52f, 0.67f), false},
        {"Character/neclace_1.png", layer->neclaceSprite, 7, Point(0.5f, 0.28f), false},
    };
    // The body's children in drawing order: exactly these, bottom to top.
    ASSERT_EQ(body->getChildrenCount(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        ASSERT_NE(c.sprite, nullptr) << c.picture;
        EXPECT_EQ(body->getChildren()[i], c.sprite) << c.picture;
        EXPECT_EQ(c.sprite->getFileName(), c.picture);
        EXPECT_EQ(c.sprite->getZOrder(), c.zOrder) << c.picture;
        EXPECT_EQ(c.sprite->isVisible(), c.visible) << c.picture;
        expectPoint(c.sprite->getPosition(), onBody(c.place), c.picture);
    }
}

// A newly chosen item starts low on the body and slides up in 0.5 s in its kind's stage (blush
// and eye shade while making up, the necklace while dressing up); otherwise it is put in place.
TEST_F(CharacterLayerTest, ChosenItemsSlideInOnlyInTheirStage) {
    for (int stage : {1, 2, -1}) {
        for (const Kind& kind : kinds()) {
            const std::string what = std::string(kind.name) + " in stage " + std::to_string(stage);
            forgetChoices();
            player()->currentStage = stage;
            BaseItem* item = catalogueItem(kind.catalogue(), 4);
            kind.choose(player(), item);
            const petal::RefPtr<Sprite> before = (layer->*kind.sprite).get();  // kept to look at

            // Through a local: GCC 12's -fsanitize=vptr code for `member->*f`, f not virtual,
            // takes the fixture's address from an unset temporary and crashes.
            CharacterLayer* girl = layer;
            (girl->*kind.replace)();
            Sprite* after = layer->*kind.sprite;
            ASSERT_NE(after, before.get()) << what;
            EXPECT_EQ(before->getParent(), nullptr) << what;
            EXPECT_EQ(after->getParent(), layer->characterSprite) << what;
            EXPECT_EQ(after->getFileName(), inGamePicture(item)) << what;
            EXPECT_EQ(after->getZOrder(), kind.zOrder) << what;
            EXPECT_TRUE(after->isVisible()) << what;

            if (stage == kind.slideStage) {
                expectPoint(after->getPosition(), onBody(kind.place.x, 0.1), what);
                petal::test::advance(0.25);
                EXPECT_GT(after->getPositionY(), onBody(0, 0.1).y) << what;
                EXPECT_LT(after->getPositionY(), onBody(kind.place).y) << what;
                petal::test::advance(0.25);
            } else {
                EXPECT_EQ(after->numberOfRunningActions(), 0u) << what;
            }
            expectPoint(after->getPosition(), onBody(kind.place), what);
        }
    }
}

TEST_F(CharacterLayerTest, RepeatedChoicesKeepOneSpritePerLayer) {
    player()->currentStage = 1;
    for (std::size_t index : {2, 7, 7, 0}) {
        for (const Kind& kind : kinds()) {
            kind.choose(player(), catalogueItem(kind.catalogue(), index));
        }
        layer->updateCharacterLayer();
        petal::test::frame();
    }
    Sprite* body = layer->characterSprite;
    ASSERT_EQ(body->getChildrenCount(), 6u);  // eyes and the five cosmetic layers
    for (const Kind& kind : kinds()) {
        Sprite* sprite = layer->*kind.sprite;
        EXPECT_EQ(sprite->getParent(), body) << kind.name;
        EXPECT_EQ(sprite->getFileName(), inGamePicture(catalogueItem(kind.catalogue(), 0)))
            << kind.name;
        for (std::size_t other = 1; other < 10; ++other) {
            const std::string picture = inGamePicture(catalogueItem(kind.catalogue(), other));
            EXPECT_TRUE(petal::test::findSprites(picture, layer).empty()) << picture;
        }
    }
    EXPECT_EQ(petal::test::findSprites("Character/lipstick_1.png", layer).size(), 0u);
}

TEST_F(CharacterLayerTest, UpdateWithNothingChosenRevealsOnlyTheDefaultHair) {
    player()->currentStage = 2;
    Sprite* body = layer->characterSprite;
    const std::vector<petal::Node*> children = body->getChildren();
    std::vector<bool> visible;
    for (petal::Node* child : children) {
        visible.push_back(child->isVisible());
    }

    layer->updateCharacterLayer();
    EXPECT_EQ(body->getChildren(), children);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const bool expected = children[i] == layer->hairSprite ? true : visible[i];
        EXPECT_EQ(children[i]->isVisible(), expected) << i;
        EXPECT_EQ(children[i]->numberOfRunningActions(), 0u) << i;
    }
    EXPECT_EQ(layer->hairSprite->getFileName(), "Character/hair_default.png");
    EXPECT_EQ(layer->lipstickSprite->getFileName(), "Character/lipstick_1.png");
}

// The crown is drawn by the scenes, not by the layer; the position they store in the chosen
// crown is the catalogue's own object, so every later reader sees it.
TEST_F(CharacterLayerTest, ChosenCrownStaysOffTheLayerAndSharesItsPositionWithTheCatalogue) {
    auto* crown = static_cast<Crown*>(catalogueItem(game()->crownItems, 3));
    player()->crown = crown;
    player()->crown->setPosition(Point(230.5f, 716));
    for (const Kind& kind : kinds()) {
        kind.choose(player(), catalogueItem(kind.catalogue(), 1));
    }
    player()->currentStage = -1;

    layer->updateCharacterLayer();
    EXPECT_EQ(layer->characterSprite->getChildrenCount(), 6u);
    EXPECT_TRUE(petal::test::findSprites(inGamePicture(crown), layer).empty());
    auto* seenByTheEndScene =
        static_cast<Crown*>(GameManager::sharedGameManager()->crownItems->objectAtIndex(3));
    EXPECT_EQ(seenByTheEndScene->getPosition(), Point(230.5f, 716));
    seenByTheEndScene->setPosition(Point());
}

TEST_F(CharacterLayerTest, ThePlayerHoldsALayerWithTheDefaultLook) {
    CharacterLayer* held = player()->getCharacterLayer();
    ASSERT_NE(held, nullptr);
    ASSERT_NE(held->characterSprite, nullptr);
    EXPECT_TRUE(held->lipstickSprite->isVisible());
    EXPECT_FALSE(held->hairSprite->isVisible());
}

// The girl as the dress-up and end scenes show her, on the gameplay background, before and after
// one item of every kind is chosen; each chosen picture must change what is drawn where it sits.
// With PETAL_KEEP_FRAMES set to a directory, both frames are kept there as
// "wardrobe-girl-default.png" and "wardrobe-girl-dressed.png" (docs/screenshots holds them).
TEST_F(CharacterLayerTest, EveryChosenItemIsDrawnOnTheGirl) {
    petal::Scene* scene = petal::Scene::create();
    Sprite* background = Sprite::create("Common/background_gameplay.png");
    background->setPosition(Point(384, 512));
    scene->addChild(background);
    CharacterLayer* girl = CharacterLayer::create();
    girl->setPosition(Point(384, 0.2f * girl->getContentSize().height));
    background->addChild(girl);
    petal::test::run(scene);
    const petal::FrameCapture plain = petal::test::capture();
    petal::test::keepFrame("wardrobe-girl-default.png");

    player()->currentStage = -1;
    for (const Kind& kind : kinds()) {
        kind.choose(player(), catalogueItem(kind.catalogue(), 5));
    }
    auto* crown = static_cast<Crown*>(catalogueItem(game()->crownItems, 5));
    player()->crown = crown;
    girl->replaceHairSprite();
    girl->updateCharacterLayer();
    Sprite* crownSprite = Sprite::create(inGamePicture(crown));
    crownSprite->setPosition(Point(0.485f * 768, 0.7f * 1024));
    background->addChild(crownSprite, 10);
    const petal::FrameCapture dressed = petal::test::capture();
    petal::test::keepFrame("wardrobe-girl-dressed.png");

    std::vector<std::pair<std::string, Sprite*>> drawn = {{"crown", crownSprite}};
    for (const Kind& kind : kinds()) {
        drawn.emplace_back(kind.name, girl->*kind.sprite);
    }
    for (const auto& [name, sprite] : drawn) {
        const petal::Rect box = petal::test::worldBox(sprite);
        int changed = 0, all = 0;
        for (int y = static_cast<int>(box.getMinY()); y < static_cast<int>(box.getMaxY()); ++y) {
            for (int x = static_cast<int>(box.getMinX()); x < static_cast<int>(box.getMaxX());
                 ++x) {
                ++all;
                changed += plain.pixelAtWorld(x, y) == dressed.pixelAtWorld(x, y) ? 0 : 1;
            }
        }
        EXPECT_GT(all, 0) << name;
        EXPECT_GT(changed, all / 20) << name << " is drawn on the girl";
    }
}

}  // namespace

namespace {

bool isShownAt(Sprite* sprite, double seconds) {
    petal::test::advance(seconds);
    return sprite->isVisible();
}

}  // namespace

// Her eyes come alive, never among the body's described children: she blinks every few
// seconds, now and then twice, with lids lying on the open eyes (so under her hair, as they
// are), and her eyes sparkle after a reaction, over the whole girl.
TEST_F(CharacterLayerTest, SheBlinksEveryFewSecondsAndHerEyesSparkleAfterAReaction) {
    ASSERT_NE(layer->blinkSprite, nullptr);
    ASSERT_NE(layer->sparkleSprite, nullptr);
    auto* eyes = dynamic_cast<Sprite*>(layer->blinkSprite->getParent());
    ASSERT_NE(eyes, nullptr);
    EXPECT_EQ(eyes->getFileName(), "Character/eyes_default.png");
    EXPECT_EQ(eyes->getParent(), layer->characterSprite);
    expectPoint(layer->blinkSprite->getPosition(),
                Point(eyes->getContentSize().width / 2, eyes->getContentSize().height / 2),
                "on the open eyes' centre");
    EXPECT_EQ(layer->sparkleSprite->getParent(), layer);
    expectPoint(layer->sparkleSprite->getPosition(),
                layer->characterSprite->getPosition() + onBody(0.005, 0.12), "over her eyes");
    EXPECT_EQ(layer->blinkSprite->getFileName(), "Character/eyes_blink.png");
    // open for 3.2 s, shut for 0.13 s; again 2.6 s later, then at once a second time
    for (auto [seconds, shut] : {std::pair{3.1, false},
                                 {0.15, true},
                                 {0.15, false},
                                 {2.6, true},
                                 {0.15, false},
                                 {0.18, true},
                                 {0.17, false}}) {
        EXPECT_EQ(isShownAt(layer->blinkSprite, seconds), shut);
    }
    EXPECT_FALSE(layer->sparkleSprite->isVisible());
    layer->react();
    EXPECT_TRUE(isShownAt(layer->sparkleSprite, 0.5));
    EXPECT_FALSE(isShownAt(layer->sparkleSprite, 0.6));
}

// With the sparkle she smiles, in the colours of the lipstick she wears: a picture over her lips
// that comes and goes with the sparkle; a second reaction starts a fresh smile.
TEST_F(CharacterLayerTest, SheSmilesInHerLipsticksColoursWhileHerEyesSparkle) {
    auto smile = [this] {
        return static_cast<Sprite*>(
            layer->lipstickSprite->getChildByTag(CharacterLayer::kSmileTag));
    };
    EXPECT_EQ(smile(), nullptr);
    layer->react();
    ASSERT_NE(smile(), nullptr);
    EXPECT_EQ(smile()->getFileName(), "Character/lipstick_1_smile.png");
    const petal::Size lips = layer->lipstickSprite->getContentSize();
    expectPoint(smile()->getPosition(), Point(lips.width / 2, lips.height / 2), "on her lips");
    EXPECT_EQ(smile()->getContentSize(), lips);
    petal::test::advance(0.5);
    EXPECT_EQ(smile()->getOpacity(), 255);
    petal::test::advance(0.6);
    EXPECT_EQ(smile(), nullptr);

    // the fourth lipstick of the catalogue (index 3)
    player()->lipstick = static_cast<Lipstick*>(catalogueItem(game()->lipstickItems.get(), 3));
    layer->replaceLipstickSprite();
    layer->react();
    petal::test::advance(0.5);
    layer->react();
    ASSERT_NE(smile(), nullptr);
    EXPECT_EQ(smile()->getFileName(), "3_MakeupMode/Makeup/Lipstick/lipstick_4_smile.png");
    EXPECT_EQ(layer->lipstickSprite->getChildrenCount(), 1u);
    EXPECT_LT(smile()->getOpacity(), 255);  // fading in again
}

// The soap scene shows the player's own layer on every visit. The scene she was last in stopped
// her actions as it was cleaned up, here with her eyes shut and the sparkle half shown.
TEST_F(CharacterLayerTest, ShownInANewSceneSheWakesWithHerEyesOpenAndBlinksAgain) {
    const petal::RefPtr<CharacterLayer> kept(layer);
    ASSERT_TRUE(isShownAt(layer->blinkSprite, 3.25));
    layer->react();
    ASSERT_TRUE(isShownAt(layer->sparkleSprite, 0.05));
    petal::test::run(petal::Scene::create());

    layer->removeFromParentAndCleanup(false);
    petal::Scene* next = petal::Scene::create();
    next->addChild(layer);
    petal::test::run(next);
    EXPECT_FALSE(isShownAt(layer->blinkSprite, 0.05));
    EXPECT_FALSE(layer->sparkleSprite->isVisible());
    EXPECT_EQ(layer->lipstickSprite->getChildByTag(CharacterLayer::kSmileTag), nullptr);
    EXPECT_TRUE(isShownAt(layer->blinkSprite, 3.2));
}

TEST_F(CharacterLayerTest, NeitherBlinkNorSparkleShowsUnderTheScenesOwnClosedEyes) {
    Sprite* closed = Sprite::create("2_FacialMode/4_MaskScene/Close-eyes.png");
    closed->setPosition(Point(0.01f * 768, 0.263f * 1024));
    layer->addChild(closed, 11);
    layer->react();
    EXPECT_FALSE(isShownAt(layer->sparkleSprite, 0.3));
    EXPECT_FALSE(isShownAt(layer->blinkSprite, 3.25));
    // once the scene takes its picture away she blinks again
    closed->setVisible(false);
    EXPECT_TRUE(isShownAt(layer->blinkSprite, 2.45));
}

TEST_F(CharacterLayerTest, HerLidsTakeTheColourOfTheEyeShadeAndSheHoldsStillForAPhoto) {
    player()->eyeshade = static_cast<Eyeshade*>(catalogueItem(game()->eyeshadeItems.get(), 2));
    layer->replaceEyeShadesSprite();
    EXPECT_EQ(layer->blinkSprite->getTexture(),
              petal::TextureCache::sharedTextureCache()->addImage(
                  "3_MakeupMode/Makeup/Eyeshades/eyeshade_3_blink.png"));
    layer->holdStill();
    for (int i = 0; i < 40; ++i) {
        EXPECT_FALSE(isShownAt(layer->blinkSprite, 0.1));
    }
}

// For the photograph she poses: eyes open and sparkling, beaming, and she keeps it, also once
// a scene she is put in starts.
TEST_F(CharacterLayerTest, ForThePhotographSheBeamsAndKeepsThePose) {
    const petal::RefPtr<CharacterLayer> kept(layer);
    layer->removeFromParentAndCleanup(false);
    layer->pose();
    petal::Scene* end = petal::Scene::create();
    end->addChild(layer);
    petal::test::run(end);
    for (int i = 0; i < 20; ++i) {
        EXPECT_FALSE(isShownAt(layer->blinkSprite, 0.5));
        EXPECT_TRUE(layer->sparkleSprite->isVisible());
        EXPECT_EQ(layer->sparkleSprite->getOpacity(), 255);
        auto* smile =
            static_cast<Sprite*>(layer->lipstickSprite->getChildByTag(CharacterLayer::kSmileTag));
        ASSERT_NE(smile, nullptr);
        EXPECT_EQ(smile->getOpacity(), 255);
    }
}
