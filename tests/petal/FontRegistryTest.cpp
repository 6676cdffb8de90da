#include "FontCache.h"
#include "services/FontRegistry.h"

#include <gtest/gtest.h>

#include "petal/FileUtils.h"

namespace {

// The desktop host works with the resource directory "Images", relative to its working folder
// (tests run from the repository root, as the host does).
TEST(FontRegistryTest, FontsAreFoundThroughARelativeResourceDirectory) {
    petal::FileUtils* files = petal::FileUtils::sharedFileUtils();
    const std::string previous = files->getResourceDirectory();
    files->setResourceDirectory("Images");
    petal::FontRegistry* fonts = petal::FontRegistry::sharedFontRegistry();
    const std::string sans = fonts->resolve("Arial");
    EXPECT_EQ(sans, "Images/fonts/LiberationSans-Regular.ttf");
    EXPECT_NE(petal::FontCache::sharedFontCache()->openFont(sans, 20), nullptr);
    EXPECT_EQ(fonts->resolve("fonts/Roboto-Bold.ttf"), "Images/fonts/Roboto-Bold.ttf");
    EXPECT_EQ(fonts->resolve("Images/fonts/Roboto-Bold.ttf"), "Images/fonts/Roboto-Bold.ttf");
    petal::FontCache::sharedFontCache()->closeAll();
    files->setResourceDirectory(previous);
}

}  // namespace
