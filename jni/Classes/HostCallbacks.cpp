#include "HostCallbacks.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>

#include "JavaText.h"

namespace {

struct CallbackState {
    HostCallbackReceiver* receiver = nullptr;
    HostCallbackTraceHook traceHook;
};

CallbackState& state() {
    static CallbackState* instance = new CallbackState();
    return *instance;
}

void trace(const char* name, const std::vector<HostArg>& args) {
    if (state().traceHook) {
        state().traceHook(name, args);
    }
}

bool parseInt(const std::string& word, int& value) {
    if (word.empty()) {
        return false;
    }
    errno = 0;
    char* end = nullptr;
    const long parsed = std::strtol(word.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || parsed < INT_MIN || parsed > INT_MAX) {
        return false;
    }
    value = static_cast<int>(parsed);
    return true;
}

}  // namespace

void HostCallbacks::interstitialReady(int network, const std::string& placement) {
    trace("interstitialReady", {network, placement});
    if (auto* receiver = state().receiver) {
        receiver->interstitialReady(network, placement);
    }
}

void HostCallbacks::interstitialFailedToLoad(int network, const std::string& placement) {
    trace("interstitialFailedToLoad", {network, placement});
    if (auto* receiver = state().receiver) {
        receiver->interstitialFailedToLoad(network, placement);
    }
}

void HostCallbacks::bannerLoaded(int network) {
    trace("bannerLoaded", {network});
    if (auto* receiver = state().receiver) {
        receiver->bannerLoaded(network);
    }
}

void HostCallbacks::bannerFailedToLoad(int network) {
    trace("bannerFailedToLoad", {network});
    if (auto* receiver = state().receiver) {
        receiver->bannerFailedToLoad(network);
    }
}

void HostCallbacks::rewardUser() {
    trace("rewardUser", {});
    if (auto* receiver = state().receiver) {
        receiver->rewardUser();
    }
}

void HostCallbacks::showNativeMessageBox(const std::string& title, const std::string& message) {
    trace("showNativeMessageBox", {title, message});
    if (auto* receiver = state().receiver) {
        receiver->showNativeMessageBox(title, message);
    }
}

void HostCallbacks::checkApplicationInstalled(int installed) {
    trace("checkApplicationInstalled", {installed});
    if (auto* receiver = state().receiver) {
        receiver->checkApplicationInstalled(installed);
    }
}

void HostCallbacks::signInStatus(int status) {
    trace("signInStatus", {status});
    if (auto* receiver = state().receiver) {
        receiver->signInStatus(status);
    }
}

void HostCallbacks::cloudDataReceived(int key, const std::string& data) {
    trace("cloudDataReceived", {key, data});
}

bool HostCallbacks::dispatch(const std::string& name, const std::vector<std::string>& words) {
    int number = 0;
    const bool oneNumber = words.size() == 1 && parseInt(words[0], number);
    const bool numberAndText = words.size() == 2 && parseInt(words[0], number);
    if (name == "interstitialReady" && numberAndText) {
        interstitialReady(number, words[1]);
    } else if (name == "interstitialFailedToLoad" && numberAndText) {
        interstitialFailedToLoad(number, words[1]);
    } else if (name == "bannerLoaded" && oneNumber) {
        bannerLoaded(number);
    } else if (name == "bannerFailedToLoad" && oneNumber) {
        bannerFailedToLoad(number);
    } else if (name == "rewardUser" && words.empty()) {
        rewardUser();
    } else if (name == "showNativeMessageBox" && words.size() == 2) {
        showNativeMessageBox(words[0], words[1]);
    } else if (name == "checkApplicationInstalled" && oneNumber) {
        checkApplicationInstalled(number);
    } else if (name == "signInStatus" && oneNumber) {
        signInStatus(number);
    } else if (name == "cloudDataReceived" && numberAndText) {
        cloudDataReceived(number, words[1]);
    } else {
        return false;
    }
    return true;
}

void HostCallbacks::setReceiver(HostCallbackReceiver* receiver) {
    state().receiver = receiver;
}

HostCallbackReceiver* HostCallbacks::getReceiver() {
    return state().receiver;
}

void HostCallbacks::setTraceHook(HostCallbackTraceHook hook) {
    state().traceHook = std::move(hook);
}

extern "C" {

JNIEXPORT void JNICALL Java_com_kiwoapps_AdNetworks_AdsHandler_interstitialReady(
    JNIEnv* env, jclass, jint network, jstring placement) {
    HostCallbacks::interstitialReady(network, JavaText::fromJava(env, placement));
}

JNIEXPORT void JNICALL Java_com_kiwoapps_AdNetworks_AdsHandler_interstitialFailedToLoad(
    JNIEnv* env, jclass, jint network, jstring placement) {
    HostCallbacks::interstitialFailedToLoad(network, JavaText::fromJava(env, placement));
}

JNIEXPORT void JNICALL Java_com_kiwoapps_AdNetworks_AdsHandler_bannerLoaded(JNIEnv*, jclass,
                                                                            jint network) {
    HostCallbacks::bannerLoaded(network);
}

JNIEXPORT void JNICALL Java_com_kiwoapps_AdNetworks_AdsHandler_bannerFailedToLoad(JNIEnv*, jclass,
                                                                                  jint network) {
    HostCallbacks::bannerFailedToLoad(network);
}

JNIEXPORT void JNICALL Java_com_kiwoapps_AdNetworks_AdsHandler_rewardUser(JNIEnv*, jclass) {
    HostCallbacks::rewardUser();
}

JNIEXPORT void JNICALL Java_com_kiwoapps_AdNetworks_AdsHandler_showNativeMessageBox(
    JNIEnv* env, jclass, jstring title, jstring message) {
    HostCallbacks::showNativeMessageBox(JavaText::fromJava(env, title),
                                        JavaText::fromJava(env, message));
}

JNIEXPORT void JNICALL
Java_com_kiwoapps_AdNetworks_AdsHandler_checkApplicationInstalled(JNIEnv*, jclass, jint installed) {
    HostCallbacks::checkApplicationInstalled(installed);
}

JNIEXPORT void JNICALL Java_com_kiwoapps_AdNetworks_AdsHandler_signInStatus(JNIEnv*, jclass,
                                                                            jint status) {
    HostCallbacks::signInStatus(status);
}

JNIEXPORT void JNICALL Java_com_android_googleplayservices_GameCenter_cloudDataReceived(
    JNIEnv* env, jclass, jint key, jstring data) {
    HostCallbacks::cloudDataReceived(key, JavaText::fromJava(env, data));
}
}
