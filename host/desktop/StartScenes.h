#pragma once

#include <string>

namespace petal {
class Scene;
}

// The scenes a developer may start the game at (--start-scene): "title", "mode-selection",
// "soap", "steam", "acne", "face-mask", "makeup", "dressup" and "end".
class StartScenes {
public:
    static bool isKnown(const std::string& name);
    // A new scene of that name, or null for an unknown one.
    static petal::Scene* create(const std::string& name);
    // The names, comma-separated, for the usage text.
    static std::string names();
};
