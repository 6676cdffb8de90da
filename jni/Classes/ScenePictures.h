#pragma once

#include <initializer_list>
#include <string>
#include <vector>

// The pictures each scene shows when it is created, so that a scene can have its neighbours'
// pictures decoded in the background while it plays: the next scene is then built from the
// texture cache instead of decoding on the rendering thread during the change.
class ScenePictures {
public:
    enum class Scene {
        MainMenu,
        ModeSelection,
        Soap,
        Steam,
        Acnne,
        FaceMask,
        Makeup,
        Dressup,
        End
    };

    static const std::vector<std::string>& of(Scene scene);
    // The girl as the character layer first draws her.
    static const std::vector<std::string>& girl();
    // Asks the texture cache for the pictures of `scenes` ahead of need.
    static void prefetch(std::initializer_list<Scene> scenes);
};
