// Planted: a platform source that asks the director for the scale. The check must refuse it.
#include "petal/Director.h"

float pixelsPerPoint() {
    return petal::Director::sharedDirector()->getContentScaleFactor();
}
