#include <gtest/gtest.h>

#include <cstdlib>

// Tests never open a window or a sound device: SDL renders off-screen and plays to nowhere.
int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
