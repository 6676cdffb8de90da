// Loads the game as a host without a Java VM would (as Velora's own desktop host does): the
// library's entry, the surface, one frame on a fixed step, from the working folder that holds
// Images/.

#include <velora/PetalRenderer.h>

#include <cstdio>

int main() {
    JNI_OnLoad(nullptr, nullptr);
    Java_org_petal_lib_PetalRenderer_nativeSetFixedStep(nullptr, nullptr, 1.0f / 60);
    Java_org_petal_lib_PetalRenderer_nativeInit(nullptr, nullptr, 576, 768);
    Java_org_petal_lib_PetalRenderer_nativeDrawFrame(nullptr, nullptr);
    std::printf("one frame drawn from %s\n", VELORA_RESOURCES_DIR);
    return 0;
}
