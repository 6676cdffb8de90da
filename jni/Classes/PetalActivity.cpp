/*
 * Converts the two folder paths from Java strings to native text and hands them to the shared host
 * loop, resources first, then writable.
 */
#include "PetalActivity.h"

#include "JavaText.h"
#include "petal/HostLoop.h"

extern "C" {

JNIEXPORT void JNICALL Java_org_petal_lib_PetalActivity_nativeSetFolders(JNIEnv* env, jclass,
                                                                         jstring resources,
                                                                         jstring writable) {
    petal::HostLoop::shared()->setFolders(JavaText::fromJava(env, resources),
                                          JavaText::fromJava(env, writable));
}
}
