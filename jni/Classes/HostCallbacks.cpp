/*
 * Carries what the Java host reports into the game. Each exported native turns its Java arguments
 * into C++ values on the calling thread and hands a closure to HostBridge::onRenderingThread; the
 * closure calls the matching HostCallbacks function, which reports to the trace hook and, except
 * for cloud data, then calls the receiver. dispatch is a second way in, by callback name and text
 * words, and runs the callback directly on its caller's thread. The receiver and the hook live in
 * one shared state without a lock, so they are meant to be set and used on the same thread.
 */
#include "HostCallbacks.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>

#include "JavaText.h"
#include "KiwoAdServiceX.h"

namespace {

struct CallbackState {
    // Not owned: whoever sets it keeps it alive until another is set. Null selects the mediation
    // receiver.
    HostCallbackReceiver* receiver = nullptr;
    HostCallbackTraceHook traceHook;
};

// The state is made at first use and never destroyed, so a callback that arrives while static
// objects are being torn down still finds it.
CallbackState& state() {
    static CallbackState* instance = new CallbackState();
    return *instance;
}

// Hands each callback to the ad mediation service.
class MediationReceiver : public HostCallbackReceiver {
public:
    void interstitialReady(int network, const std::string& placement) override {
        service()->NAS_InterstitialReady(network, placement);
    }
    void interstitialFailedToLoad(int network, const std::string& placement) override {
        service()->NAS_InterstitialFailedToLoad(network, placement);
    }
    void bannerLoaded(int network) override { service()->NAS_BannerLoaded(network); }
    void bannerFailedToLoad(int network) override { service()->NAS_BannerFailedToLoad(network); }
    void rewardUser() override { service()->NAS_RewardUser(); }
    void showNativeMessageBox(const std::string& title, const std::string& message) override {
        service()->NAS_showNativeMessageBox(title, message);
    }
    void checkApplicationInstalled(int installed) override {
        service()->NAS_checkApplicationInstalled(installed);
    }
    void signInStatus(int status) override { service()->NAS_signInStatus(status); }

private:
    // Asked for again at each callback, so no service pointer is held between callbacks.
    static KiwoAdServiceX* service() { return KiwoAdServiceX::sharedKiwoAdServiceX(); }
};

// The receiver in force. It is looked up at each callback, so a change made by setReceiver counts
// from the next one; callers never get null, unlike getReceiver.
HostCallbackReceiver* receiver() {
    static MediationReceiver mediation;
    return state().receiver != nullptr ? state().receiver : &mediation;
}

void trace(const char* name, const std::vector<HostArg>& args) {
    if (state().traceHook) {
        state().traceHook(name, args);
    }
}

// Reads a whole word as a decimal int and leaves `value` untouched on failure. "12" gives 12 and
// "-3" gives -3; "12x" fails because reading stops at the 'x', and "2147483648" fails because it
// is one above INT_MAX.
bool parseInt(const std::string& word, int& value) {
    // strtol would read an empty word as 0 with `end` on the terminator, which the check below
    // would accept.
    if (word.empty()) {
        return false;
    }
    // strtol sets errno on overflow but never clears it, so an error left by an earlier call would
    // refuse a good number.
    errno = 0;
    char* end = nullptr;
    const long parsed = std::strtol(word.c_str(), &end, 10);
    // Where long has 64 bits the INT_MIN and INT_MAX comparisons catch what is too large; where it
    // has 32 bits, errno does.
    if (errno != 0 || *end != '\0' || parsed < INT_MIN || parsed > INT_MAX) {
        return false;
    }
    value = static_cast<int>(parsed);
    return true;
}

}  // namespace

// As in the callbacks below, the trace comes before the receiver, so host calls the receiver makes
// in answer are traced after the callback that caused them.
void HostCallbacks::interstitialReady(int network, const std::string& placement) {
    trace("interstitialReady", {network, placement});
    receiver()->interstitialReady(network, placement);
}

void HostCallbacks::interstitialFailedToLoad(int network, const std::string& placement) {
    trace("interstitialFailedToLoad", {network, placement});
    receiver()->interstitialFailedToLoad(network, placement);
}

void HostCallbacks::bannerLoaded(int network) {
    trace("bannerLoaded", {network});
    receiver()->bannerLoaded(network);
}

void HostCallbacks::bannerFailedToLoad(int network) {
    trace("bannerFailedToLoad", {network});
    receiver()->bannerFailedToLoad(network);
}

void HostCallbacks::rewardUser() {
    trace("rewardUser", {});
    receiver()->rewardUser();
}

void HostCallbacks::showNativeMessageBox(const std::string& title, const std::string& message) {
    trace("showNativeMessageBox", {title, message});
    receiver()->showNativeMessageBox(title, message);
}

void HostCallbacks::checkApplicationInstalled(int installed) {
    trace("checkApplicationInstalled", {installed});
    receiver()->checkApplicationInstalled(installed);
}

void HostCallbacks::signInStatus(int status) {
    trace("signInStatus", {status});
    receiver()->signInStatus(status);
}

// Ends at the trace: no receiver is called, so the data changes nothing in the game.
void HostCallbacks::cloudDataReceived(int key, const std::string& data) {
    trace("cloudDataReceived", {key, data});
}

namespace {

// The call a callback's name and words make, or none when they fit no callback.
std::function<void()> resolve(const std::string& name, const std::vector<std::string>& words) {
    // Stays 0 when no word parses; the branches that use it first require oneNumber or
    // numberAndText.
    int number = 0;
    // The size is tested first, so words[0] is read only when it exists. With {"3"} oneNumber
    // holds, with {"3", "x"} numberAndText, and with {"x"} neither.
    const bool oneNumber = words.size() == 1 && parseInt(words[0], number);
    const bool numberAndText = words.size() == 2 && parseInt(words[0], number);
    if (name == "interstitialReady" && numberAndText) {
        // The closures capture by copy, words included, so the returned call stays valid after the
        // caller's vector is gone.
        return [=] { HostCallbacks::interstitialReady(number, words[1]); };
    } else if (name == "interstitialFailedToLoad" && numberAndText) {
        return [=] { HostCallbacks::interstitialFailedToLoad(number, words[1]); };
    } else if (name == "bannerLoaded" && oneNumber) {
        return [=] { HostCallbacks::bannerLoaded(number); };
    } else if (name == "bannerFailedToLoad" && oneNumber) {
        return [=] { HostCallbacks::bannerFailedToLoad(number); };
    } else if (name == "rewardUser" && words.empty()) {
        return [] { HostCallbacks::rewardUser(); };
    } else if (name == "showNativeMessageBox" && words.size() == 2) {
        // Both words are texts here, so a pair such as {"1", "2"} is accepted without being
        // parsed.
        return [=] { HostCallbacks::showNativeMessageBox(words[0], words[1]); };
    } else if (name == "checkApplicationInstalled" && oneNumber) {
        return [=] { HostCallbacks::checkApplicationInstalled(number); };
    } else if (name == "signInStatus" && oneNumber) {
        return [=] { HostCallbacks::signInStatus(number); };
    } else if (name == "cloudDataReceived" && numberAndText) {
        return [=] { HostCallbacks::cloudDataReceived(number, words[1]); };
    }
    // An empty function, which dispatch and accepts test as false. A known name with the wrong
    // number of words ends here too.
    return nullptr;
}

}  // namespace

// Runs the callback before returning and does not queue it, so the caller must already be on the
// rendering thread. False means that nothing was traced or called.
bool HostCallbacks::dispatch(const std::string& name, const std::vector<std::string>& words) {
    const std::function<void()> call = resolve(name, words);
    if (!call) {
        return false;
    }
    call();
    return true;
}

// Builds the call and drops it without running it, so it agrees with dispatch on every input.
bool HostCallbacks::accepts(const std::string& name, const std::vector<std::string>& words) {
    return static_cast<bool>(resolve(name, words));
}

// Null brings the mediation receiver back.
void HostCallbacks::setReceiver(HostCallbackReceiver* receiver) {
    state().receiver = receiver;
}

// Null while the mediation receiver is in use, so the result can be saved and given back to
// setReceiver later.
HostCallbackReceiver* HostCallbacks::getReceiver() {
    return state().receiver;
}

// An empty hook turns tracing off.
void HostCallbacks::setTraceHook(HostCallbackTraceHook hook) {
    state().traceHook = std::move(hook);
}

// The host may call back on any thread (ad libraries answer on their UI thread): the Java
// arguments are read on the calling thread, and the callback runs on the rendering thread.
extern "C" {

JNIEXPORT void JNICALL Java_com_kiwoapps_AdNetworks_AdsHandler_interstitialReady(
    JNIEnv* env, jclass, jint network, jstring placement) {
    // The capture converts the Java string now, because `env` belongs to this thread and the
    // jstring is a local reference that ends with this native call. The queued closure may run a
    // frame later and holds only the C++ copy.
    HostBridge::onRenderingThread([network, text = JavaText::fromJava(env, placement)] {
        HostCallbacks::interstitialReady(network, text);
    });
}

JNIEXPORT void JNICALL Java_com_kiwoapps_AdNetworks_AdsHandler_interstitialFailedToLoad(
    JNIEnv* env, jclass, jint network, jstring placement) {
    HostBridge::onRenderingThread([network, text = JavaText::fromJava(env, placement)] {
        HostCallbacks::interstitialFailedToLoad(network, text);
    });
}

JNIEXPORT void JNICALL Java_com_kiwoapps_AdNetworks_AdsHandler_bannerLoaded(JNIEnv*, jclass,
                                                                            jint network) {
    // A jint is copied by value, so nothing of the Java call has to outlive it.
    HostBridge::onRenderingThread([network] { HostCallbacks::bannerLoaded(network); });
}

JNIEXPORT void JNICALL Java_com_kiwoapps_AdNetworks_AdsHandler_bannerFailedToLoad(JNIEnv*, jclass,
                                                                                  jint network) {
    HostBridge::onRenderingThread([network] { HostCallbacks::bannerFailedToLoad(network); });
}

JNIEXPORT void JNICALL Java_com_kiwoapps_AdNetworks_AdsHandler_rewardUser(JNIEnv*, jclass) {
    HostBridge::onRenderingThread([] { HostCallbacks::rewardUser(); });
}

JNIEXPORT void JNICALL Java_com_kiwoapps_AdNetworks_AdsHandler_showNativeMessageBox(
    JNIEnv* env, jclass, jstring title, jstring message) {
    HostBridge::onRenderingThread(
        [heading = JavaText::fromJava(env, title), text = JavaText::fromJava(env, message)] {
            HostCallbacks::showNativeMessageBox(heading, text);
        });
}

JNIEXPORT void JNICALL
Java_com_kiwoapps_AdNetworks_AdsHandler_checkApplicationInstalled(JNIEnv*, jclass, jint installed) {
    HostBridge::onRenderingThread(
        [installed] { HostCallbacks::checkApplicationInstalled(installed); });
}

JNIEXPORT void JNICALL Java_com_kiwoapps_AdNetworks_AdsHandler_signInStatus(JNIEnv*, jclass,
                                                                            jint status) {
    HostBridge::onRenderingThread([status] { HostCallbacks::signInStatus(status); });
}

// Belongs to the GameCenter class, not AdsHandler. The JVM finds a native by this symbol, so a
// renamed Java class or method needs the same change here and in the contract's table.
JNIEXPORT void JNICALL Java_com_android_googleplayservices_GameCenter_cloudDataReceived(
    JNIEnv* env, jclass, jint key, jstring data) {
    HostBridge::onRenderingThread([key, text = JavaText::fromJava(env, data)] {
        HostCallbacks::cloudDataReceived(key, text);
    });
}
}
