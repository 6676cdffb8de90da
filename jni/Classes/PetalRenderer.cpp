/*
 * Passes the host renderer's calls to the shared loop and handles surface creation itself.
 * Creation either starts the application or, when the director already has a view, restores
 * graphics state for the running one. Frame reading goes the other way: the loop's captured bytes
 * are packed into ints and copied into a Java array.
 */
#include "PetalRenderer.h"

#include <vector>

#include "AppDelegate.h"
#include "HostBridge.h"
#include "petal/Director.h"
#include "petal/GLView.h"
#include "petal/HostLoop.h"
#include "petal/NotificationCenter.h"
#include "petal/TextureCache.h"

namespace {

void restoreGraphicsState() {
    // Textures are reloaded before the notification goes out, so its observers run after the
    // reload.
    petal::TextureCache::sharedTextureCache()->reloadAllTextures();
    petal::NotificationCenter::sharedNotificationCenter()->postNotification(
        "event_come_to_foreground");
    petal::Director::sharedDirector()->setGLDefaultValues();
}

void startApplication(jint width, jint height) {
    petal::GLView::sharedOpenGLView()->setFrameSize(static_cast<float>(width),
                                                    static_cast<float>(height));
    // Lives as long as the process.
    static AppDelegate* application = new AppDelegate();
    application->run();
}

std::vector<jint> packedPixels(const petal::FrameCapture& frame) {
    std::vector<jint> packed{frame.width, frame.height};
    packed.reserve(2 + frame.rgba.size() / 4);
    // Four bytes make one pixel; the bound drops an incomplete last group, and an empty capture
    // yields just the two size entries.
    for (std::size_t i = 0; i + 3 < frame.rgba.size(); i += 4) {
        // Bytes 0x11, 0x22, 0x33, 0xFF become 0xFF112233. Widening to unsigned first keeps an
        // alpha of 255 shifted by 24 from overflowing a signed int.
        const auto pixel = (static_cast<uint32_t>(frame.rgba[i + 3]) << 24) |
                           (static_cast<uint32_t>(frame.rgba[i]) << 16) |
                           (static_cast<uint32_t>(frame.rgba[i + 1]) << 8) | frame.rgba[i + 2];
        packed.push_back(static_cast<jint>(pixel));
    }
    return packed;
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_org_petal_lib_PetalRenderer_nativeInit(JNIEnv* /*env*/,
                                                                   jclass /*renderer*/, jint width,
                                                                   jint height) {
    // Marked before anything else, so that start-up and restoring already run with this thread
    // known as the rendering thread.
    HostBridge::setRenderingThread();
    if (petal::Director::sharedDirector()->getOpenGLView() != nullptr) {
        restoreGraphicsState();
    } else {
        startApplication(width, height);
    }
}

JNIEXPORT void JNICALL Java_org_petal_lib_PetalRenderer_nativeSurfaceChanged(JNIEnv*, jclass,
                                                                             jint width,
                                                                             jint height) {
    petal::HostLoop::shared()->surfaceChanged(width, height);
}

JNIEXPORT void JNICALL Java_org_petal_lib_PetalRenderer_nativeDrawFrame(JNIEnv*, jclass) {
    petal::HostLoop::shared()->drawFrame();
}

JNIEXPORT void JNICALL Java_org_petal_lib_PetalRenderer_nativeSetFixedStep(JNIEnv*, jclass,
                                                                           jfloat seconds) {
    petal::HostLoop::shared()->setFixedStep(seconds);
}

JNIEXPORT jintArray JNICALL Java_org_petal_lib_PetalRenderer_nativeReadFrame(JNIEnv* env, jclass) {
    const std::vector<jint> packed = packedPixels(petal::HostLoop::shared()->readFrame());
    jintArray array = env->NewIntArray(static_cast<jsize>(packed.size()));
    // On failed allocation JNI returns null with an OutOfMemoryError pending; the copy is skipped
    // and Java sees the exception.
    if (array != nullptr) {
        env->SetIntArrayRegion(array, 0, static_cast<jsize>(packed.size()), packed.data());
    }
    return array;
}
}
