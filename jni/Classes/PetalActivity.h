#pragma once

#include <jni.h>

// The native side of Petal's host activity (org.petal.lib.PetalActivity).
extern "C" {

// Before the first surface: `resources` holds Images/ (a phone's unpacked assets), `writable`
// the settings' and caches' folder (the app's files folder; null or empty keeps the default).
JNIEXPORT void JNICALL Java_org_petal_lib_PetalActivity_nativeSetFolders(JNIEnv* env,
                                                                         jclass activity,
                                                                         jstring resources,
                                                                         jstring writable);
}
