/*
 * Ties start names to scene factories through one constant table, which the lookup, the creation
 * and the usage text all read, so they cannot disagree. The table holds functions rather than
 * scenes, so nothing is built until a name is matched and its function called.
 */
#include "StartScenes.h"

#include "AcnneScene.h"
#include "DressupScene.h"
#include "EndGameScene.h"
#include "FaceMaskScene.h"
#include "MainMenuScene.h"
#include "MakeupScene.h"
#include "ModeSelectionScene.h"
#include "SoapScene.h"
#include "SteamScene.h"

namespace {

struct StartScene {
    const char* name;
    petal::Scene* (*create)();
};

const StartScene kScenes[] = {
    {"title", &MainMenuScene::scene}, {"mode-selection", &ModeSelectionScene::scene},
    {"soap", &SoapScene::scene},      {"steam", &SteamScene::scene},
    {"acne", &AcnneScene::scene},     {"face-mask", &FaceMaskScene::scene},
    {"makeup", &MakeupScene::scene},  {"dressup", &DressupScene::scene},
    {"end", &EndGameScene::scene},
};

// Compares exactly, case included, so "Title" gives null. The result points into the constant
// table and stays valid for the whole run.
const StartScene* find(const std::string& name) {
    for (const StartScene& scene : kScenes) {
        if (name == scene.name) {
            return &scene;
        }
    }
    return nullptr;
}

}  // namespace

bool StartScenes::isKnown(const std::string& name) {
    return find(name) != nullptr;
}

petal::Scene* StartScenes::create(const std::string& name) {
    const StartScene* scene = find(name);
    return scene != nullptr ? scene->create() : nullptr;
}

std::string StartScenes::names() {
    std::string names;
    for (const StartScene& scene : kScenes) {
        // The separator depends on what is already collected: "title" first, then "title,
        // mode-selection".
        names += (names.empty() ? "" : ", ") + std::string(scene.name);
    }
    return names;
}
