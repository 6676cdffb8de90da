/*
 * Carries calls from the game to static Java methods, or to a table of registered handlers when
 * there is no JNI environment. The typed helpers all go through call(), which checks the thread,
 * parses the JNI signature, matches it against the arguments, announces the call to the trace
 * hook, runs it and gives the result to the return hook. A call that cannot be made returns a
 * default value instead of an error. The table, the hooks and the owning thread share one state,
 * in which only the thread id is atomic.
 */
#include "HostBridge.h"

#include <atomic>
#include <thread>
#include <unordered_map>
#include <utility>

#include "JavaText.h"
#include "JavaVmBridge.h"
#include "Redaction.h"
#include "ServiceHostMethods.h"
#include "petal/HostLoop.h"
#include "petal/Log.h"

namespace {

// Stands in for a text that did not come: a refused call, a missing method, an exception or a null
// result. An empty text that a handler returns stays empty.
const char* const kNeutralText = " ";

// The Java type of one parameter or of the result, as far as the bridge passes them.
enum class JavaType { Void, Boolean, Int, Long, String, Other };

// The other two fields may be half filled after a failed parse, so they mean something only when
// valid is true.
struct Signature {
    std::vector<JavaType> parameters;
    JavaType result = JavaType::Other;
    bool valid = false;
};

// Reads one type at signature[i], advancing i.
JavaType readType(const std::string& signature, size_t& i) {
    // The caller makes sure that i is inside the text; both uses in parseSignature test it first.
    const char c = signature[i++];
    switch (c) {
        case 'V':
            return JavaType::Void;
        case 'Z':
            return JavaType::Boolean;
        case 'I':
            return JavaType::Int;
        case 'J':
            return JavaType::Long;
        // For "Ljava/lang/String;" i stands just past the L, the 16 characters up to the semicolon
        // are compared, and i moves past the semicolon. Without a semicolon the rest of the text
        // is consumed, which ends the parse.
        case 'L': {
            const size_t end = signature.find(';', i);
            if (end == std::string::npos) {
                i = signature.size();
                return JavaType::Other;
            }
            const bool isString = signature.compare(i, end - i, "java/lang/String") == 0;
            i = end + 1;
            return isString ? JavaType::String : JavaType::Other;
        }
        // Other fits no argument and is no result that a helper expects, so a signature using such
        // a type is refused. An array parameter "[I" reads as two entries, Other and Int, and is
        // refused too.
        default:
            return JavaType::Other;
    }
}

// "(Ljava/lang/String;I)V" gives the parameters String and Int and the result Void. "(I" has no
// closing bracket and "(I)VV" has text left after the result, so both stay invalid.
Signature parseSignature(const std::string& text) {
    Signature signature;
    if (text.empty() || text[0] != '(') {
        return signature;
    }
    size_t i = 1;
    while (i < text.size() && text[i] != ')') {
        signature.parameters.push_back(readType(text, i));
    }
    if (i >= text.size()) {
        return signature;
    }
    ++i;
    if (i >= text.size()) {
        return signature;
    }
    signature.result = readType(text, i);
    signature.valid = i == text.size();
    return signature;
}

// An int may widen to a "J" parameter, but a long is never cut down to an "I", even when its value
// would fit.
bool argumentFits(const HostArg& arg, JavaType type) {
    switch (arg.kind) {
        case HostArg::Kind::Text:
            return type == JavaType::String;
        case HostArg::Kind::Int:
            return type == JavaType::Int || type == JavaType::Long;
        case HostArg::Kind::Long:
            return type == JavaType::Long;
        case HostArg::Kind::Boolean:
            return type == JavaType::Boolean;
    }
    return false;
}

// True when the call can be made as written: a well-formed signature with the result the
// operation expects and one argument of a fitting kind per parameter.
bool callFits(const Signature& signature, JavaType expectedResult,
              const std::vector<HostArg>& args) {
    // The counts are compared before the loop, which uses the argument's index to read the
    // parameters.
    if (!signature.valid || signature.result != expectedResult ||
        signature.parameters.size() != args.size()) {
        return false;
    }
    for (size_t k = 0; k < args.size(); ++k) {
        if (!argumentFits(args[k], signature.parameters[k])) {
            return false;
        }
    }
    return true;
}

// found says that the host has the method, not that it succeeded: a Java method that threw is
// found, with a default value.
struct Outcome {
    bool found = false;
    HostValue value;
};

struct BridgeState {
    // The thread host calls belong to; unset until the renderer starts or the first call.
    std::atomic<std::thread::id> renderingThread{};
    // Keyed by class, method and signature together, so overloads of one method are separate
    // entries.
    std::unordered_map<std::string, HostMethod> methods;
    HostTraceHook traceHook;
    HostReturnHook returnHook;
};

// Created on first use and never deleted, so it can still be reached while static objects are
// being destroyed.
BridgeState& state() {
    static BridgeState* instance = new BridgeState();
    return *instance;
}

std::string tableKey(const std::string& classPath, const std::string& method,
                     const std::string& signature) {
    // The NUL between the parts keeps different splits apart: class "ab" with method "c" and class
    // "a" with method "bc" would otherwise share a key.
    std::string key = classPath;
    key += '\0';
    key += method;
    key += '\0';
    key += signature;
    return key;
}

// Told whether the host has the method, after the lookup and before the method runs.
using Announce = std::function<void(bool found)>;

Outcome callTable(const char* classPath, const char* method, const char* signature,
                  const std::vector<HostArg>& args, const Announce& announce) {
    const auto found = state().methods.find(tableKey(classPath, method, signature));
    // A registered but empty handler counts as missing, since calling an empty std::function would
    // throw.
    if (found == state().methods.end() || !found->second) {
        announce(false);
        return {};
    }
    HostMethod handler = found->second;  // the method may change the table while it runs
    announce(true);
    return {true, handler(args)};
}

// Local references made for one call, deleted when the call is over.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : env_(env) {}
    // JNI frees local references by itself only when control returns to Java, so without this,
    // many calls made in one stretch of native code would pile them up.
    ~LocalFrame() {
        for (jobject ref : refs_) {
            env_->DeleteLocalRef(ref);
        }
    }
    // A copy would delete the same references a second time.
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

    template <typename T>
    T keep(T ref) {
        // Null passes through unrecorded, so the caller can wrap a JNI call directly and test the
        // result afterwards.
        if (ref != nullptr) {
            refs_.push_back(ref);
        }
        return ref;
    }

private:
    JNIEnv* env_;
    std::vector<jobject> refs_;
};

// Clears a pending exception; true when there was one.
bool clearException(JNIEnv* env) {
    // Few JNI functions may be called while an exception is pending, so it has to be cleared
    // before other work goes on.
    if (env->ExceptionCheck() == JNI_FALSE) {
        return false;
    }
    env->ExceptionClear();
    return true;
}

// Texts become new Java strings; a parameter of type "J" receives a long even when the caller
// passed an int.
bool makeJavaArguments(JNIEnv* env, LocalFrame& frame, const Signature& signature,
                       const std::vector<HostArg>& args, std::vector<jvalue>& values) {
    values.assign(args.size(), jvalue{});
    for (size_t k = 0; k < args.size(); ++k) {
        const HostArg& arg = args[k];
        if (arg.kind == HostArg::Kind::Text) {
            values[k].l = frame.keep(JavaText::newString(env, arg.text));
            // One text that cannot be made abandons the whole call; the strings already made are
            // deleted with the frame.
            if (values[k].l == nullptr) {
                return false;
            }
        } else if (arg.kind == HostArg::Kind::Boolean) {
            values[k].z = arg.number != 0 ? JNI_TRUE : JNI_FALSE;
        } else if (signature.parameters[k] == JavaType::Long) {
            // jvalue is a union and the virtual machine reads the member that the signature names,
            // so the parameter's type decides here and not the argument's kind.
            values[k].j = static_cast<jlong>(arg.number);
        } else {
            values[k].i = static_cast<jint>(arg.number);
        }
    }
    return true;
}

HostValue invoke(JNIEnv* env, LocalFrame& frame, jclass cls, jmethodID id, JavaType result,
                 const jvalue* values) {
    HostValue value;
    // callFits has let through only Void, Boolean, Int and String, so the default branch is the
    // void call. After an exception the value means nothing; callJava checks for that and discards
    // it.
    switch (result) {
        case JavaType::Boolean:
            value.boolean = env->CallStaticBooleanMethodA(cls, id, values) == JNI_TRUE;
            break;
        case JavaType::Int:
            value.integer = env->CallStaticIntMethodA(cls, id, values);
            break;
        case JavaType::String: {
            auto string =
                frame.keep(static_cast<jstring>(env->CallStaticObjectMethodA(cls, id, values)));
            // Reading the string takes further JNI calls, which are not allowed while an exception
            // is pending.
            if (!env->ExceptionCheck() && string != nullptr) {
                value.text = JavaText::fromJava(env, string);
            }
            break;
        }
        default:
            env->CallStaticVoidMethodA(cls, id, values);
            break;
    }
    return value;
}

Outcome callJava(JNIEnv* env, const char* classPath, const char* method, const char* signature,
                 const Signature& parsed, const std::vector<HostArg>& args,
                 const Announce& announce) {
    LocalFrame frame(env);
    jclass cls = frame.keep(env->FindClass(classPath));
    jmethodID id = cls != nullptr ? env->GetStaticMethodID(cls, method, signature) : nullptr;
    // Either lookup can fail, and a failed one leaves a Java exception pending. It is cleared here
    // so that a missing method is an ordinary outcome and later JNI calls can go on.
    if (id == nullptr) {
        clearException(env);
        announce(false);
        return {};
    }
    announce(true);
    std::vector<jvalue> values;
    if (!makeJavaArguments(env, frame, parsed, args, values)) {
        return {true, HostValue{}};
    }
    HostValue value = invoke(env, frame, cls, id, parsed.result, values.data());
    // The exception ends here: it is logged, the result is dropped, and the game's code goes on
    // with a default value.
    if (clearException(env)) {
        petal::log("HostBridge: %s.%s threw an exception", classPath, method);
        return {true, HostValue{}};
    }
    return {true, std::move(value)};
}

bool containsSecret(const std::string& text) {
    return Redaction::contains(text);
}

HostCall tracedCall(const char* classPath, const char* method, const char* signature,
                    const std::vector<HostArg>& args) {
    // Only this copy for the hooks is marked. The method itself receives the caller's arguments
    // unchanged.
    HostCall call{classPath, method, signature, args};
    for (HostArg& arg : call.args) {
        arg.secret = arg.secret || (arg.kind == HostArg::Kind::Text && containsSecret(arg.text));
    }
    return call;
}

// The result as a trace writes it: "" for void, a text quoted (redacted when it holds a secret).
std::string resultText(JavaType type, const HostValue& value) {
    switch (type) {
        case JavaType::Boolean:
            return value.boolean ? "true" : "false";
        case JavaType::Int:
            return std::to_string(value.integer);
        case JavaType::String:
            if (!value.text) {
                return "null";
            }
            return containsSecret(*value.text) ? "<redacted>" : "\"" + *value.text + "\"";
        default:
            return "";
    }
}

// Whether the calling thread may reach the host; the first caller claims the rendering thread
// when the renderer has not.
bool claimsRenderingThread() {
    const std::thread::id self = std::this_thread::get_id();
    std::thread::id owner{};
    // With no owner yet, the exchange stores this thread and succeeds. Otherwise it fails and
    // loads the present owner into the local variable, so the second test is true for the owning
    // thread and false for any other.
    return state().renderingThread.compare_exchange_strong(owner, self) || owner == self;
}

// A secret result is known as a secret before the return is traced.
Outcome call(const char* classPath, const char* method, const char* signature, JavaType result,
             const std::vector<HostArg>& args, bool secretResult = false) {
    // Null names become empty texts because strings are built from them below. An empty signature
    // does not parse, so such a call is refused and logged.
    classPath = classPath != nullptr ? classPath : "";
    method = method != nullptr ? method : "";
    signature = signature != nullptr ? signature : "";
    // Refused before anything is traced, so this path never touches the hooks or the table from
    // another thread.
    if (!claimsRenderingThread()) {
        petal::logError("HostBridge: %s.%s refused: host calls belong to the rendering thread",
                        classPath, method);
        return {};
    }
    const HostCall traced = tracedCall(classPath, method, signature, args);
    // Handed down so that the trace is written once the lookup is settled but before the method
    // runs; calls that the method makes in turn are traced after it.
    const Announce announce = [&traced](bool found) {
        if (state().traceHook) {
            state().traceHook(traced, found);
        }
    };
    Outcome outcome;
    const Signature parsed = parseSignature(signature);
    if (callFits(parsed, result, args)) {
        // The environment alone picks the route: when there is one, a method that Java lacks is
        // not looked for in the table.
        JNIEnv* env = JavaVmBridge::getEnv();
        outcome = env != nullptr
                      ? callJava(env, classPath, method, signature, parsed, args, announce)
                      : callTable(classPath, method, signature, args, announce);
    } else {
        petal::logError("HostBridge: %s.%s%s does not fit its arguments", classPath, method,
                        signature);
        announce(false);
    }
    if (secretResult && outcome.value.text) {
        Redaction::add(*outcome.value.text);
    }
    // Tested again after the call, since the method may have changed the hook. A method that was
    // not found has no return to report.
    if (outcome.found && state().returnHook) {
        state().returnHook(traced, resultText(result, outcome.value));
    }
    return outcome;
}

}  // namespace

// A null pointer becomes an empty text, so Java receives an empty string and not null.
HostArg::HostArg(const char* value) : kind(Kind::Text), text(value != nullptr ? value : "") {}

HostArg::HostArg(std::string value) : kind(Kind::Text), text(std::move(value)) {}

HostArg::HostArg(int32_t value) : kind(Kind::Int), number(value) {}

// A bare number builds an int argument; this makes one that keeps all 64 bits and fits only a "J"
// parameter.
HostArg HostArg::longValue(int64_t value) {
    HostArg arg(0);
    arg.kind = Kind::Long;
    arg.number = value;
    return arg;
}

// A bare true would turn into the int 1, which does not fit a "Z" parameter.
HostArg HostArg::booleanValue(bool value) {
    HostArg arg(value ? 1 : 0);
    arg.kind = Kind::Boolean;
    return arg;
}

// Hides this one argument in traces. The text is not added to the secrets that Redaction knows, so
// other places do not learn of it from here.
HostArg HostArg::secretText(std::string value) {
    HostArg arg(std::move(value));
    arg.secret = true;
    return arg;
}

std::string HostArg::traceText() const {
    // Tested before the kind, so a secret of any kind is hidden.
    if (secret) {
        return "<redacted>";
    }
    if (kind == Kind::Boolean) {
        return number != 0 ? "true" : "false";
    }
    if (kind != Kind::Text) {
        return std::to_string(number);
    }
    return "\"" + text + "\"";
}

// A call with the text x and the number 3 reads: a/B.open(Ljava/lang/String;I)V "x", 3.
std::string HostCall::describe() const {
    std::string line = classPath + "." + method + signature;
    for (size_t k = 0; k < args.size(); ++k) {
        line += k == 0 ? " " : ", ";
        line += args[k].traceText();
    }
    return line;
}

void HostBridge::callVoid(const char* classPath, const char* method, const char* signature,
                          const std::vector<HostArg>& args) {
    call(classPath, method, signature, JavaType::Void, args);
}

// The default value also stands for a refused call, a missing method or an exception, so the
// caller cannot tell these from a real answer that is the same.
bool HostBridge::callBool(const char* classPath, const char* method, const char* signature,
                          const std::vector<HostArg>& args) {
    return call(classPath, method, signature, JavaType::Boolean, args).value.boolean;
}

int HostBridge::callInt(const char* classPath, const char* method, const char* signature,
                        const std::vector<HostArg>& args) {
    return call(classPath, method, signature, JavaType::Int, args).value.integer;
}

// The reference returned is the caller's own buffer: it lasts as long as the buffer does and
// changes when the buffer is used again.
const std::string& HostBridge::callString(std::string& buffer, const char* classPath,
                                          const char* method, const char* signature,
                                          const std::vector<HostArg>& args) {
    Outcome outcome = call(classPath, method, signature, JavaType::String, args);
    buffer = outcome.value.text ? std::move(*outcome.value.text) : kNeutralText;
    return buffer;
}

// Like callString, but the text received joins the known secrets, so later traces that contain it
// are redacted as well.
const std::string& HostBridge::callSecretString(std::string& buffer, const char* classPath,
                                                const char* method, const char* signature,
                                                const std::vector<HostArg>& args) {
    Outcome outcome = call(classPath, method, signature, JavaType::String, args, true);
    buffer = outcome.value.text ? std::move(*outcome.value.text) : kNeutralText;
    return buffer;
}

void HostBridge::openURL(const std::string& url) {
    ServiceHostMethods::callVoid(ServiceHostMethods::OpenUrl, {url});
}

// Asking can also claim: while no thread owns the host calls, the first one to ask becomes the
// rendering thread.
bool HostBridge::isRenderingThread() {
    return claimsRenderingThread();
}

// On the rendering thread the work is finished when this returns; from any other thread it is only
// queued, so whatever it captures has to live until it runs.
void HostBridge::onRenderingThread(std::function<void()> work) {
    if (isRenderingThread()) {
        work();
    } else {
        petal::HostLoop::shared()->post(std::move(work));
    }
}

// Stores the calling thread whatever was there before, so it takes over from a thread that claimed
// the role by an early call.
void HostBridge::setRenderingThread() {
    state().renderingThread = std::this_thread::get_id();
}

// A second registration under the same three names replaces the first. The table is consulted only
// when there is no JNI environment.
void HostBridge::registerMethod(const std::string& classPath, const std::string& method,
                                const std::string& signature, HostMethod handler) {
    state().methods[tableKey(classPath, method, signature)] = std::move(handler);
}

void HostBridge::unregisterAllMethods() {
    state().methods.clear();
}

// An empty hook turns tracing off, as call() tests it before each use.
void HostBridge::setTraceHook(HostTraceHook hook) {
    state().traceHook = std::move(hook);
}

void HostBridge::setReturnHook(HostReturnHook hook) {
    state().returnHook = std::move(hook);
}

void HostBridge::addSecret(const std::string& secret) {
    Redaction::add(secret);
}

std::string HostBridge::redactSecrets(std::string text) {
    return Redaction::apply(std::move(text));
}
