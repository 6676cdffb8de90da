#pragma once

#include <jni.h>

// The native side of Petal's host input (org.petal.lib.PetalInput): fingers in surface pixels
// from the top-left, and the back and menu keys. Called on the rendering thread; from another
// thread the input waits for the next frame (and a key is then reported unused).
extern "C" {

JNIEXPORT void JNICALL Java_org_petal_lib_PetalInput_nativeTouchDown(JNIEnv* env, jclass input,
                                                                     jint id, jfloat x, jfloat y);
JNIEXPORT void JNICALL Java_org_petal_lib_PetalInput_nativeTouchMove(JNIEnv* env, jclass input,
                                                                     jintArray ids, jfloatArray xs,
                                                                     jfloatArray ys);
JNIEXPORT void JNICALL Java_org_petal_lib_PetalInput_nativeTouchUp(JNIEnv* env, jclass input,
                                                                   jint id, jfloat x, jfloat y);
JNIEXPORT void JNICALL Java_org_petal_lib_PetalInput_nativeTouchCancel(JNIEnv* env, jclass input,
                                                                       jintArray ids,
                                                                       jfloatArray xs,
                                                                       jfloatArray ys);
// An Android key code: 4 is back, 82 menu. True when a scene heard it.
JNIEXPORT jboolean JNICALL Java_org_petal_lib_PetalInput_nativeKey(JNIEnv* env, jclass input,
                                                                   jint code);
}
