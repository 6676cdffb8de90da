#pragma once

#include "petal/Node.h"

namespace petal {

// The root of what the director shows: window-sized, anchor (0.5, 0.5) ignored for positioning
// (its position is its lower-left corner).
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

}  // namespace petal
