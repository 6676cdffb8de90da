/*
 * Hands each pause or resume from the host to the rendering thread as a task that fetches the
 * shared loop when it runs.
 */
#include "PetalLifecycle.h"

#include "HostBridge.h"
#include "petal/HostLoop.h"

extern "C" {

JNIEXPORT void JNICALL Java_org_petal_lib_PetalLifecycle_nativePause(JNIEnv*, jclass) {
    HostBridge::onRenderingThread([] { petal::HostLoop::shared()->pause(); });
}

JNIEXPORT void JNICALL Java_org_petal_lib_PetalLifecycle_nativeResume(JNIEnv*, jclass) {
    HostBridge::onRenderingThread([] { petal::HostLoop::shared()->resume(); });
}
}
