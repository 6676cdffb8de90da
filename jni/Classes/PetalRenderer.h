#pragma once

#include <jni.h>

// The native side of Petal's host renderer (org.petal.lib.PetalRenderer), called on the
// rendering thread (a phone's GL thread).
extern "C" {

// Each time the rendering surface is created, with its size in pixels. The first call sizes the
// view, creates the application object and runs it; later calls (the surface was lost and
// recreated) only restore graphics state and post "event_come_to_foreground".
JNIEXPORT void JNICALL Java_org_petal_lib_PetalRenderer_nativeInit(JNIEnv* env, jclass renderer,
                                                                   jint width, jint height);
// The surface has a new size in pixels.
JNIEXPORT void JNICALL Java_org_petal_lib_PetalRenderer_nativeSurfaceChanged(JNIEnv* env,
                                                                             jclass renderer,
                                                                             jint width,
                                                                             jint height);
// One frame: what other threads posted, then the game advanced and drawn.
JNIEXPORT void JNICALL Java_org_petal_lib_PetalRenderer_nativeDrawFrame(JNIEnv* env,
                                                                        jclass renderer);
// Seconds each frame advances by (tests); 0 or less is the real clock.
JNIEXPORT void JNICALL Java_org_petal_lib_PetalRenderer_nativeSetFixedStep(JNIEnv* env,
                                                                           jclass renderer,
                                                                           jfloat seconds);
// The state last drawn, read back: width, height, then one 0xAARRGGBB pixel per int, rows from
// the top; {0, 0} before a surface.
JNIEXPORT jintArray JNICALL Java_org_petal_lib_PetalRenderer_nativeReadFrame(JNIEnv* env,
                                                                             jclass renderer);
}
