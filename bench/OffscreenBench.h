#pragma once

// Shared set-up of the engine benchmarks: an off-screen director drawing every frame.
#include <cstdlib>

#include "petal/Director.h"
#include "petal/GLView.h"

namespace petal {
namespace bench {

inline void startOffscreenDirector(float width = 768, float height = 1024) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    GLView* view = GLView::sharedOpenGLView();
    view->setFrameSize(width, height);
    Director* director = Director::sharedDirector();
    director->setOpenGLView(view);
    director->setContentScaleFactor(1024 / height);
    director->setDrawEnabled(true);
}

}  // namespace bench
}  // namespace petal
