#pragma once

#include <jni.h>

// The native side of Petal's host renderer (org.petal.lib.PetalRenderer). The host calls it each
// time its rendering surface is created, with the surface size in pixels. The first call sizes
// the view, creates the application object and runs it; later calls (the surface was lost and
// recreated) only restore graphics state and post "event_come_to_foreground".
extern "C" JNIEXPORT void JNICALL Java_org_petal_lib_PetalRenderer_nativeInit(JNIEnv* env,
                                                                              jclass rendererClass,
                                                                              jint width,
                                                                              jint height);
