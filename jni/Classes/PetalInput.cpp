/*
 * Carries touches and keys from the Java host to the shared host loop. Touch calls pack their
 * values into a task for HostBridge, which runs it on the rendering thread, so the loop is not
 * called directly from another thread. Moves and cancels bring several fingers as parallel arrays,
 * which are copied into vectors first. Keys differ in that the caller wants an answer, so on the
 * rendering thread they are delivered directly.
 */
#include "PetalInput.h"

#include <vector>

#include "HostBridge.h"
#include "petal/HostLoop.h"

namespace {

constexpr jint kKeyBack = 4;
constexpr jint kKeyMenu = 82;

// Copies a Java primitive array into a vector, with the JNI region reader for its type passed in
// as `read`. A null array counts as length 0, and an empty result skips the read, so a null array
// never reaches it.
template <typename Element, typename Array>
std::vector<Element> elements(JNIEnv* env, Array array,
                              void (JNIEnv::*read)(Array, jsize, jsize, Element*)) {
    std::vector<Element> values(array != nullptr ? env->GetArrayLength(array) : 0);
    if (!values.empty()) {
        (env->*read)(array, 0, static_cast<jsize>(values.size()), values.data());
    }
    return values;
}

struct TouchPoints {
    std::vector<int> ids;
    std::vector<float> xs;
    std::vector<float> ys;
};

TouchPoints touchPoints(JNIEnv* env, jintArray ids, jfloatArray xs, jfloatArray ys) {
    const std::vector<jint> idValues = elements<jint>(env, ids, &JNIEnv::GetIntArrayRegion);
    const std::vector<jfloat> xValues = elements<jfloat>(env, xs, &JNIEnv::GetFloatArrayRegion);
    const std::vector<jfloat> yValues = elements<jfloat>(env, ys, &JNIEnv::GetFloatArrayRegion);
    return {{idValues.begin(), idValues.end()},
            {xValues.begin(), xValues.end()},
            {yValues.begin(), yValues.end()}};
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_org_petal_lib_PetalInput_nativeTouchDown(JNIEnv*, jclass, jint id,
                                                                     jfloat x, jfloat y) {
    HostBridge::onRenderingThread([=] { petal::HostLoop::shared()->touchDown(id, x, y); });
}

JNIEXPORT void JNICALL Java_org_petal_lib_PetalInput_nativeTouchMove(JNIEnv* env, jclass,
                                                                     jintArray ids, jfloatArray xs,
                                                                     jfloatArray ys) {
    // The capture is evaluated now, on the calling thread. It has to be, because env and the array
    // references are valid only during this call, while the task may run later; it therefore holds
    // only the copied points.
    HostBridge::onRenderingThread([points = touchPoints(env, ids, xs, ys)] {
        petal::HostLoop::shared()->touchesMoved(points.ids, points.xs, points.ys);
    });
}

JNIEXPORT void JNICALL Java_org_petal_lib_PetalInput_nativeTouchUp(JNIEnv*, jclass, jint id,
                                                                   jfloat x, jfloat y) {
    HostBridge::onRenderingThread([=] { petal::HostLoop::shared()->touchUp(id, x, y); });
}

JNIEXPORT void JNICALL Java_org_petal_lib_PetalInput_nativeTouchCancel(JNIEnv* env, jclass,
                                                                       jintArray ids,
                                                                       jfloatArray xs,
                                                                       jfloatArray ys) {
    HostBridge::onRenderingThread([points = touchPoints(env, ids, xs, ys)] {
        petal::HostLoop::shared()->touchesCancelled(points.ids, points.xs, points.ys);
    });
}

JNIEXPORT jboolean JNICALL Java_org_petal_lib_PetalInput_nativeKey(JNIEnv*, jclass, jint code) {
    // Other keys are turned down at once, without troubling the loop, and are left to the host.
    if (code != kKeyBack && code != kKeyMenu) {
        return JNI_FALSE;
    }
    const petal::KeypadKey key = code == kKeyBack ? petal::KeypadKey::Back : petal::KeypadKey::Menu;
    // A queued key has not been heard by a scene when this returns, so there is no real answer to
    // give yet.
    if (!HostBridge::isRenderingThread()) {
        HostBridge::onRenderingThread([key] { petal::HostLoop::shared()->key(key); });
        return JNI_FALSE;
    }
    return petal::HostLoop::shared()->key(key) ? JNI_TRUE : JNI_FALSE;
}
}
