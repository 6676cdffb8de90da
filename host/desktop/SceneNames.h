#pragma once

namespace petal {
class Node;
}

// Names the nodes the game's scenes keep as members after those members ("soap", "playButton",
// "iconBanner"), so that a dump shows which node is which. A node that already has a name keeps
// it; nodes no scene keeps stay unnamed.
class SceneNames {
public:
    static void nameMembers(petal::Node* root);
};
