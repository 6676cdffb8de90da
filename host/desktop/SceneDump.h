#pragma once

#include <string>

namespace petal {
class Node;
}

// Writes a node tree as JSON: per node its type, name (nodes that have one), texture (sprites) or
// text (labels), position, anchor, content size, world bounding box, the box and its centre in a
// script's coordinates (fractions of the window from the top-left, so "tap" at the centre touches
// the node), scale, rotation, opacity (nodes that have one), visibility, z-order, tag and children,
// drawing order kept. The file is written whole or not at all.
class SceneDump {
public:
    // The tree of `root` with the window size and the virtual time; false if not written.
    static bool writeFile(const petal::Node* root, const std::string& path);
};
