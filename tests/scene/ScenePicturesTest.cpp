/*
 * Creates each scene of a table with an empty texture cache, then looks up every path the cache
 * holds in that scene's list. The comparison goes one way: a listed picture that creation never
 * reads passes unnoticed. A missing one fails the test and is also printed with its scene's name,
 * and the loop goes on, so one run reports the gaps of all the scenes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "AcnneScene.h"
#include "DressupScene.h"
#include "EndGameScene.h"
#include "FaceMaskScene.h"
#include "MainMenuScene.h"
#include "MakeupScene.h"
#include "ModeSelectionScene.h"
#include "SceneTestSupport.h"
#include "ScenePictures.h"
#include "SoapScene.h"
#include "SteamScene.h"
#include "petal/FileUtils.h"
#include "petal/TextureCache.h"

using namespace petal;

namespace {

class ScenePicturesTest : public test::SceneTest {};

struct SceneCase {
    ScenePictures::Scene scene;
    const char* name;
    std::function<Scene*()> create;
};

// Every picture a scene reads while it is being created is on its list: a picture missing
// from it would be decoded on the rendering thread during the scene change.
TEST_F(ScenePicturesTest, EveryPictureAScenesCreationReadsIsOnItsList) {
    using S = ScenePictures::Scene;
    const std::vector<SceneCase> cases = {
        {S::MainMenu, "MainMenu", [] { return MainMenuScene::scene(); }},
        {S::ModeSelection, "ModeSelection", [] { return ModeSelectionScene::scene(); }},
        {S::Soap, "Soap", [] { return SoapScene::scene(); }},
        {S::Steam, "Steam", [] { return SteamScene::scene(); }},
        {S::Acnne, "Acnne", [] { return AcnneScene::scene(); }},
        {S::FaceMask, "FaceMask", [] { return FaceMaskScene::scene(); }},
        {S::Makeup, "Makeup", [] { return MakeupScene::scene(); }},
        {S::Dressup, "Dressup", [] { return DressupScene::scene(); }},
        {S::End, "End", [] { return EndGameScene::scene(); }},
    };
    TextureCache* cache = TextureCache::sharedTextureCache();
    const std::string images = FileUtils::sharedFileUtils()->fullPathForFilename("");
    for (const SceneCase& each : cases) {
        SCOPED_TRACE(each.name);
        // Loads still under way are finished before the cache is emptied; otherwise a picture of
        // the previous scene could arrive later and be counted against this one.
        cache->settleAsyncLoads();
        cache->removeAllTextures();
        RefPtr<Scene> created = each.create();
        std::vector<std::string> listed;
        // The cache's paths are compared as full paths, so the listed names are resolved the same
        // way first.
        for (const std::string& path : ScenePictures::of(each.scene))
            listed.push_back(FileUtils::sharedFileUtils()->fullPathForFilename(path));
        for (const std::string& read : cache->cachedPaths()) {
            bool onList = std::find(listed.begin(), listed.end(), read) != listed.end();
            EXPECT_TRUE(onList) << read;
            if (!onList)
                std::printf("LIST %s \"%s\",\n", each.name, read.c_str());
        }
        // Run only after the comparison, so pictures read once the scene is on screen do not count
        // as read by its creation.
        test::run(created.get());
    }
}

}  // namespace
