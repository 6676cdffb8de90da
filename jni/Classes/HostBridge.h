#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// One argument of a host call: a UTF-8 text, a Java int, a Java long (where the signature
// says "J") or a Java boolean ("Z"). Texts that carry a secret are marked so that traces write
// them redacted.
struct HostArg {
    enum class Kind { Text, Int, Long, Boolean };

    Kind kind = Kind::Text;
    std::string text;
    int64_t number = 0;
    bool secret = false;

    HostArg(const char* value);  // a null pointer is passed as an empty text
    HostArg(std::string value);
    HostArg(int32_t value);
    static HostArg longValue(int64_t value);
    static HostArg booleanValue(bool value);
    static HostArg secretText(std::string value);

    // The argument as a trace writes it: texts quoted, numbers in decimal, booleans as true or
    // false, secrets redacted.
    std::string traceText() const;
};

// The answer of an in-process host method; each calling operation reads the field of its kind.
// An unset text stands for a null Java string.
struct HostValue {
    bool boolean = false;
    int32_t integer = 0;
    std::optional<std::string> text;

    static HostValue none() { return {}; }
    static HostValue ofBool(bool value) { return {value, 0, std::nullopt}; }
    static HostValue ofInt(int32_t value) { return {false, value, std::nullopt}; }
    static HostValue ofText(std::string value) { return {false, 0, std::move(value)}; }
};

// A host call as the trace sees it.
struct HostCall {
    std::string classPath;
    std::string method;
    std::string signature;
    std::vector<HostArg> args;

    // "com/x/Cls.method(Ljava/lang/String;)V \"text\", 5" with secrets redacted.
    std::string describe() const;
};

using HostMethod = std::function<HostValue(const std::vector<HostArg>& args)>;
using HostTraceHook = std::function<void(const HostCall& call, bool found)>;
// `result` as a trace writes it: "" for void, true/false, a number, a quoted text or null.
using HostReturnHook = std::function<void(const HostCall& call, const std::string& result)>;

// The library's only way to reach its host: static methods of host classes named by class path,
// method name and JNI signature. With a Java VM recorded by JNI_OnLoad (JavaVmBridge) the call goes
// through JNI (every local reference deleted, pending exceptions cleared); without one it goes to
// the in-process table the desktop host fills. A missing class or method is a neutral result: void
// does nothing, bool gives false, int 0, string " " (also for a null string). Every call, found
// or not, is reported to the trace hook when it starts (before the host method runs, so whatever
// the host does meanwhile comes after it), and a found one to the return hook when it returns.
// Host calls belong to the rendering thread: the one the renderer started on, or else the first
// to call. A call from any other thread is refused (logged, neutral result, nothing traced) and
// never attaches that thread to the Java VM; what the host tells the library from another thread
// waits for the rendering thread (onRenderingThread).
class HostBridge {
public:
    static constexpr const char* kAdsHandler = "com/kiwoapps/AdNetworks/AdsHandler";
    static constexpr const char* kGameCenter = "com/android/googleplayservices/GameCenter";
    static constexpr const char* kActivity = "org/petal/lib/PetalActivity";

    static void callVoid(const char* classPath, const char* method, const char* signature,
                         const std::vector<HostArg>& args = {});
    static bool callBool(const char* classPath, const char* method, const char* signature,
                         const std::vector<HostArg>& args = {});
    static int callInt(const char* classPath, const char* method, const char* signature,
                       const std::vector<HostArg>& args = {});
    // The caller passes the buffer it owns; the returned reference is that buffer, valid until
    // the caller's next call with it.
    static const std::string& callString(std::string& buffer, const char* classPath,
                                         const char* method, const char* signature,
                                         const std::vector<HostArg>& args = {});
    // The same for a text that is personal or secret (an e-mail address, a token): from the
    // moment it arrives it is redacted wherever it would be logged or traced.
    static const std::string& callSecretString(std::string& buffer, const char* classPath,
                                               const char* method, const char* signature,
                                               const std::vector<HostArg>& args = {});

    // The engine's host activity: openURL(String).
    static void openURL(const std::string& url);

    // Makes the calling thread the rendering thread (the renderer calls it when it starts).
    static void setRenderingThread();
    // Whether the calling thread is the rendering thread (claiming it when none is yet).
    static bool isRenderingThread();
    // Runs `work` at once on the rendering thread; from any other thread it is queued and runs
    // on the rendering thread at the start of the next frame, in the order queued.
    static void onRenderingThread(std::function<void()> work);

    // The in-process table (used only while no Java VM is recorded).
    static void registerMethod(const std::string& classPath, const std::string& method,
                               const std::string& signature, HostMethod handler);
    static void unregisterAllMethods();

    static void setTraceHook(HostTraceHook hook);
    static void setReturnHook(HostReturnHook hook);

    // Texts the trace never shows (kept by Redaction): an argument containing one is written
    // redacted even when its caller did not mark it. The secret build-time settings are known
    // from the start; texts that become secret at run time (a sign-in token) are added here.
    static void addSecret(const std::string& secret);
    // `text` with every known secret replaced by "<redacted>".
    static std::string redactSecrets(std::string text);
};
