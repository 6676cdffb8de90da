#include "PetalRenderer.h"

#include "AppDelegate.h"
#include "HostBridge.h"
#include "petal/Director.h"
#include "petal/GLView.h"
#include "petal/NotificationCenter.h"
#include "petal/TextureCache.h"

namespace {

void restoreGraphicsState() {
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

}  // namespace

extern "C" JNIEXPORT void JNICALL Java_org_petal_lib_PetalRenderer_nativeInit(JNIEnv* /*env*/,
                                                                              jclass /*renderer*/,
                                                                              jint width,
                                                                              jint height) {
    HostBridge::setRenderingThread();
    if (petal::Director::sharedDirector()->getOpenGLView() != nullptr) {
        restoreGraphicsState();
    } else {
        startApplication(width, height);
    }
}
