#pragma once

#include <jni.h>

// The native side of Petal's host life cycle (org.petal.lib.PetalLifecycle): the application
// goes to the background (music paused, then the director) and comes back (the director resumed,
// then the music), once per change. From another thread the change waits for the next frame.
extern "C" {

JNIEXPORT void JNICALL Java_org_petal_lib_PetalLifecycle_nativePause(JNIEnv* env, jclass lifecycle);
JNIEXPORT void JNICALL Java_org_petal_lib_PetalLifecycle_nativeResume(JNIEnv* env,
                                                                      jclass lifecycle);
}
