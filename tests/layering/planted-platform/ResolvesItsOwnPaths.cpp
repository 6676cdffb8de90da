// Planted: a platform source that resolves a sound's path through the core's file singleton
// instead of being given the full path. The check must refuse it.
#include <string>

#include "petal/FileUtils.h"

std::string soundPath(const std::string& name) {
    return petal::FileUtils::sharedFileUtils()->fullPathForFilename(name);
}
