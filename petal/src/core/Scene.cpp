/*
 * A root-style node sized to the window at initialisation, positioned by its corner but scaled
 * around its centre.
 */
#include "petal/Scene.h"

#include "petal/Director.h"

namespace petal {

Scene* Scene::create() {
    return createAutoreleased<Scene>();
}

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(Director::sharedDirector()->getWinSize());
    return true;
}

}  // namespace petal
