#pragma once

// What the tests of the game's scenes share: a fixture that runs one scene, the player's fresh
// start, lookups of menu items and particles, the check of a scene change, and frames kept for
// a look. Header only: the support library links the engine alone, and these helpers use the
// game's classes, which the scene tests link.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "BaseItem.h"
#include "GameManager.h"
#include "HostBridge.h"
#include "OffscreenTest.h"
#include "Player.h"
#include "SoundManager.h"
#include "petal/Director.h"
#include "petal/MenuItemSprite.h"
#include "petal/ParticleSystem.h"
#include "petal/RefPtr.h"
#include "petal/Scene.h"
#include "petal/Sprite.h"
#include "petal/String.h"
#include "petal/Transition.h"

namespace petal {
namespace test {

// With PETAL_KEEP_FRAMES set to a directory, the current frame is kept there under `name`.
inline void keepFrame(const std::string& name) {
    if (const char* keep = std::getenv("PETAL_KEEP_FRAMES"))
        saveFrame(std::string(keep) + "/" + name);
}

// Touch points pass through the window's top-left coordinates and back, and eased moves end
// within rounding of their goal: points match within `tolerance` in each coordinate.
inline void expectNear(const Point& actual, const Point& expected, double tolerance = 1e-3) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// The player as a new game starts: no item chosen, stage 0.
inline void forgetChoices() {
    Player* player = GameManager::sharedGameManager()->player;
    player->clearChosenItems();
    player->currentStage = 0;
}

// The picture an item shows on the girl.
inline std::string inGamePicture(BaseItem* item) {
    return item->getInGameImageName()->getCString();
}

// The menu item showing `picture` below `root` (the parent of the first sprite drawing it), or
// null.
inline MenuItemSprite* menuItemShowing(const std::string& picture, Node* root = nullptr) {
    Sprite* sprite = findSprite(picture, root);
    return sprite ? dynamic_cast<MenuItemSprite*>(sprite->getParent()) : nullptr;
}

// The particle systems among `node`'s children that draw `texture` ("drop.png" for a shower,
// "sparkle.png" for sparkles).
inline std::vector<ParticleSystem*> particlesOn(Node* node, const std::string& texture) {
    std::vector<ParticleSystem*> found;
    for (Node* child : node->getChildren()) {
        auto* system = dynamic_cast<ParticleSystem*>(child);
        if (system != nullptr && system->getDefinition().textureFileName == texture)
            found.push_back(system);
    }
    return found;
}

// How many times the sound manager's recent requests play the effect `sound`.
inline int timesPlayed(const std::string& sound) {
    int count = 0;
    for (const std::string& request : SoundManager::sharedSoundManager()->recentRequests())
        count += request == "effect " + sound;
    return count;
}

// Stroke sounds of a rub of `seconds`: at least one, and never more than one per gap.
inline void expectStrokeSounds(const std::string& sound, double seconds) {
    const int played = timesPlayed(sound);
    EXPECT_GE(played, 1) << sound;
    EXPECT_LE(played, static_cast<int>(seconds / SoundManager::kStrokeGapSeconds) + 1) << sound;
}

// The move-in transition the director is running towards the next scene, or null.
inline TransitionMoveInL* runningMoveIn() {
    return dynamic_cast<TransitionMoveInL*>(Director::sharedDirector()->getRunningScene());
}

// The director runs a 0.5 s move-in from the right (or the left) towards a scene for which
// `arrived` holds, and the last sound asked for is `sound`.
inline void expectMoveIn(bool fromRight, const std::function<bool(Scene*)>& arrived,
                         const std::string& sound) {
    TransitionMoveInL* transition = runningMoveIn();
    ASSERT_NE(transition, nullptr);
    EXPECT_EQ(dynamic_cast<TransitionMoveInR*>(transition) != nullptr, fromRight);
    EXPECT_FLOAT_EQ(transition->getDuration(), 0.5f);
    EXPECT_TRUE(arrived(transition->getInScene()));
    SoundManager* sounds = SoundManager::sharedSoundManager();
    ASSERT_FALSE(sounds->recentRequests().empty());
    EXPECT_EQ(sounds->recentRequests().back(), sound);
}

// A fixture for the tests of one scene on the 768 × 1024 design frame.
class SceneTest : public OffscreenTest {
protected:
    // Runs a new `Layer::scene()` at once: `layer` is its layer, W and H its background's size.
    // Call through ASSERT_NO_FATAL_FAILURE: it fails when the scene holds no such layer.
    template <class Layer>
    void runScene(Layer*& layer) {
        scene = Layer::scene();
        run(scene);
        layer = findFirst<Layer>(scene);
        ASSERT_NE(layer, nullptr);
        W = layer->getBackgroundSize().width;
        H = layer->getBackgroundSize().height;
    }

    RefPtr<Scene> scene;
    float W = 0;
    float H = 0;
    SoundManager* sounds = SoundManager::sharedSoundManager();
};

// A scene test that starts and ends with a new game's player (see forgetChoices).
class NewPlayerSceneTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        forgetChoices();
    }
    void TearDown() override {
        forgetChoices();
        SceneTest::TearDown();
    }
};

// Serves the host's openURL by recording each address the game asks it to open in `opened`.
inline void recordOpenedURLs(std::vector<std::string>& opened) {
    HostBridge::registerMethod(HostBridge::kActivity, "openURL", "(Ljava/lang/String;)V",
                               [&opened](const std::vector<HostArg>& args) {
                                   opened.push_back(args[0].text);
                                   return HostValue::none();
                               });
}

}  // namespace test
}  // namespace petal
