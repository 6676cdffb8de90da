/*
 * Describes the interface between library and host as data and renders it as Markdown. The natives
 * come from a table kept here, the host methods from the tables of AdHostMethods and
 * ServiceHostMethods. document() passes one stream through the introduction, the natives and the
 * host methods in turn; symbol names, short class names and neutral results are derived from the
 * rows as they are written. The rows only describe: nothing here registers a native or makes a
 * host call, so a changed native needs its row changed by hand.
 */
#include "HostContract.h"

#include <sstream>

#include "AdHostMethods.h"
#include "ServiceHostMethods.h"

namespace {

// Class paths are written with slashes, as JNI wants them; symbolOf turns the slashes into
// underscores and className keeps the last part.
constexpr const char* kRenderer = "org/petal/lib/PetalRenderer";
constexpr const char* kInput = "org/petal/lib/PetalInput";
constexpr const char* kLifecycle = "org/petal/lib/PetalLifecycle";
constexpr const char* kActivity = "org/petal/lib/PetalActivity";
// Taken from the bridge, so the table names the same class that the library's calls look up.
constexpr const char* kAds = HostBridge::kAdsHandler;
constexpr const char* kGames = HostBridge::kGameCenter;
// Serves as the thread cell of natives and of every host method row.
constexpr const char* kRendering = "rendering";
// The introduction explains natives marked "any", so this text has to keep starting with that
// word.
constexpr const char* kAnyQueued = "any (queued to the next frame off the rendering thread)";

// Rows appear in the document in this order. All six fields are C strings filled by position
// (class path, name, signature, Java method, thread, effect), so two swapped texts would still
// compile. They go into table cells unescaped: a '|' or a line break in one would split its row.
// Signature and Java method must agree, as "(IFF)V" does with touchDown(int id, float x, float y).
// The vector is built during static initialisation, so another file's static initialiser must not
// rely on it.
const std::vector<NativeRow> kNatives = {
    {kRenderer, "nativeInit", "(II)V", "PetalRenderer.onSurfaceCreated(int width, int height)",
     kRendering,
     "makes the calling thread the rendering thread; the first call sizes the view, creates the "
     "application and launches the game, later ones (the surface was recreated) reload the "
     "textures and post \"event_come_to_foreground\""},
    {kRenderer, "nativeSurfaceChanged", "(II)V",
     "PetalRenderer.onSurfaceChanged(int width, int height)", kRendering,
     "the view and the director's window take the new size in pixels"},
    {kRenderer, "nativeDrawFrame", "()V", "PetalRenderer.drawFrame()", kRendering,
     "runs what other threads queued, in order, then advances the game by the real time since "
     "the last frame (at most 0.25 s) or by the fixed step, and draws it"},
    {kRenderer, "nativeSetFixedStep", "(F)V", "PetalRenderer.setFixedStep(float seconds)",
     kRendering, "each frame advances by these seconds; 0 is the real clock (for tests)"},
    {kRenderer, "nativeReadFrame", "()[I", "PetalRenderer.readFrame()", kRendering,
     "the state last drawn, read back: width, height, then 0xAARRGGBB pixels, rows from the top "
     "(for checks)"},
    {kInput, "nativeTouchDown", "(IFF)V", "PetalInput.touchDown(int id, float x, float y)",
     kAnyQueued, "a finger goes down, in surface pixels from the top-left"},
    {kInput, "nativeTouchMove", "([I[F[F)V",
     "PetalInput.touchMove(int[] ids, float[] xs, float[] ys)", kAnyQueued, "fingers move"},
    {kInput, "nativeTouchUp", "(IFF)V", "PetalInput.touchUp(int id, float x, float y)", kAnyQueued,
     "a finger goes up"},
    {kInput, "nativeTouchCancel", "([I[F[F)V",
     "PetalInput.touchCancel(int[] ids, float[] xs, float[] ys)", kAnyQueued,
     "the fingers are taken away (the system took the gesture)"},
    {kInput, "nativeKey", "(I)Z", "PetalInput.key(int code)",
     "rendering (from another thread queued, and reported unused)",
     "the back (4) or menu (82) key; true when a scene heard it"},
    {kLifecycle, "nativePause", "()V", "PetalLifecycle.pause()", kAnyQueued,
     "to the background, once: the music paused, then the director"},
    {kLifecycle, "nativeResume", "()V", "PetalLifecycle.resume()", kAnyQueued,
     "back to the foreground, once: the director resumed, then the music"},
    {kActivity, "nativeSetFolders", "(Ljava/lang/String;Ljava/lang/String;)V",
     "PetalActivity.setFolders(String resources, String writable)", "any, before the first surface",
     "resources: the folder that holds Images/; writable: the folder of the settings and caches"},
    {kAds, "interstitialReady", "(ILjava/lang/String;)V",
     "AdsHandler.interstitialReady(int network, String placement)", kAnyQueued,
     "NAS_InterstitialReady: the network's interstitial for the placement is ready"},
    {kAds, "interstitialFailedToLoad", "(ILjava/lang/String;)V",
     "AdsHandler.interstitialFailedToLoad(int network, String placement)", kAnyQueued,
     "NAS_InterstitialFailedToLoad: the placement's list moves on past the network"},
    {kAds, "bannerLoaded", "(I)V", "AdsHandler.bannerLoaded(int network)", kAnyQueued,
     "NAS_BannerLoaded"},
    {kAds, "bannerFailedToLoad", "(I)V", "AdsHandler.bannerFailedToLoad(int network)", kAnyQueued,
     "NAS_BannerFailedToLoad: the banner walk tries the next network"},
    {kAds, "rewardUser", "()V", "AdsHandler.rewardUser()", kAnyQueued, "NAS_RewardUser"},
    {kAds, "showNativeMessageBox", "(Ljava/lang/String;Ljava/lang/String;)V",
     "AdsHandler.showNativeMessageBox(String title, String message)", kAnyQueued,
     "NAS_showNativeMessageBox"},
    {kAds, "checkApplicationInstalled", "(I)V",
     "AdsHandler.checkApplicationInstalled(int installed)", kAnyQueued,
     "NAS_checkApplicationInstalled (non-zero: installed)"},
    {kAds, "signInStatus", "(I)V", "AdsHandler.signInStatus(int status)", kAnyQueued,
     "NAS_signInStatus: 0 connected, 1 failed, 2 suspended"},
    {kGames, "cloudDataReceived", "(ILjava/lang/String;)V",
     "GameCenter.cloudDataReceived(int key, String data)", kAnyQueued,
     "the data's text is read; nothing more"},
};

// JNI's short names: '_' is written "_1" and '/' '_'.
std::string mangled(const std::string& name) {
    // "org/petal/lib/PetalInput" becomes "org_petal_lib_PetalInput", and "a_b/c" becomes "a_1b_c".
    // Without the "_1", "a_b" and "a/b" would give the same symbol.
    std::string out;
    for (char c : name) {
        if (c == '_') {
            out += "_1";
        } else if (c == '/') {
            out += '_';
        } else {
            // Other characters pass unchanged, so names must be plain ASCII letters and digits
            // beside '_' and '/'; JNI has further escapes for the rest.
            out += c;
        }
    }
    return out;
}

// "org/petal/lib/PetalInput" gives "PetalInput". Without a slash rfind returns npos, npos + 1
// wraps to 0, and the whole path is kept.
std::string className(const char* classPath) {
    const std::string path = classPath;
    return path.substr(path.rfind('/') + 1);
}

// The null test comes first, so the text is read only when there is one.
std::string orDash(const char* text) {
    return text != nullptr && *text != '\0' ? text : "—";
}

// The fixed opening text. It refers to the "last column" for the neutral result, so missingYields
// has to stay the last cell that writeHostMethods writes.
void writeIntroduction(std::ostringstream& out) {
    out << "# The host contract\n\n"
           "<!-- Written by `velora-host-contract` from the library's own tables; a test fails "
           "when they differ. Regenerate: `cmake --build --preset debug --target "
           "host-contract`. -->\n\n"
           "`libvelora` is loaded by a thin host application. The host calls the natives below "
           "(and `JNI_OnLoad`, run by `System.loadLibrary`, which records the Java VM and "
           "returns JNI 1.4); the library calls the host's static methods further down, looked "
           "up by class, name and JNI signature. A host that lacks a method is no error: nothing "
           "is called, and the operation gets the neutral result of the last column. Texts travel "
           "as Java strings made from UTF-8, numbers as `int` (`long` where the signature says "
           "`J`); an exception thrown by a host method is cleared and gives the neutral result.\n\n"
           "Threads: the rendering thread is the one that calls "
           "`PetalRenderer.onSurfaceCreated` (a phone's GL thread). The library makes every host "
           "call on it. A native marked \"any\" may come from another thread (ad libraries answer "
           "on their UI thread): it is queued and runs on the rendering thread at the start of "
           "the next frame, in the order it came.\n\n";
}

void writeNatives(std::ostringstream& out) {
    out << "## Natives the library exports\n\n"
           "| exported symbol | Java declaration | called through | signature | thread | effect "
           "|\n|---|---|---|---|---|---|\n";
    // Written by hand because JNI_OnLoad belongs to no Java class and has no row in natives(). It
    // needs the same six cells as the header.
    out << "| `JNI_OnLoad` | — | `System.loadLibrary` | — | the loading thread, first | records "
           "the Java VM for the host calls; returns JNI 1.4 |\n";
    // The cells follow the header, not the struct: the Java method is written before the
    // signature.
    for (const NativeRow& native : HostContract::natives()) {
        out << "| `" << HostContract::symbolOf(native) << "` | `" << className(native.classPath)
            << "." << native.name << "` | `" << native.javaMethod << "` | `" << native.signature
            << "` | " << native.thread << " | " << native.effect << " |\n";
    }
    // The blank line closes the table before the next heading.
    out << "\n";
}

void writeHostMethods(std::ostringstream& out) {
    out << "## Host methods the library calls\n\n"
           "Every one is a `public static` method of the host, called on the rendering "
           "thread.\n\n"
           "| class | method | signature | operation | arguments | called | thread | a missing "
           "method gives |\n|---|---|---|---|---|---|---|---|\n";
    // hostMethods() returns a new vector, which the loop keeps alive until it ends.
    for (const HostMethodRow& method : HostContract::hostMethods()) {
        // Only the arguments go through orDash; the other texts are used as they are and must not
        // be null.
        out << "| `" << method.classPath << "` | `" << method.name << "` | `" << method.signature
            << "` | `" << method.operation << "` | " << orDash(method.arguments) << " | "
            << method.calledWhen << " | " << kRendering << " | "
            << HostContract::missingYields(method.signature) << " |\n";
    }
}

}  // namespace

// Copies the rows of both tables, ads first. Ids count from 0 within each table, so in the joined
// list a service row's id is not its index.
std::vector<HostMethodRow> HostContract::hostMethods() {
    std::vector<HostMethodRow> rows(AdHostMethods::all().begin(), AdHostMethods::all().end());
    rows.insert(rows.end(), ServiceHostMethods::all().begin(), ServiceHostMethods::all().end());
    return rows;
}

const std::vector<NativeRow>& HostContract::natives() {
    return kNatives;
}

// For AdsHandler's bannerLoaded this gives "Java_com_kiwoapps_AdNetworks_AdsHandler_bannerLoaded".
// The joining underscores are added after mangling, or they would become "_1". Parameters are not
// part of the name, so two overloads would share one symbol.
std::string HostContract::symbolOf(const NativeRow& native) {
    return "Java_" + mangled(native.classPath) + "_" + mangled(native.name);
}

std::string HostContract::missingYields(const std::string& signature) {
    // Takes what follows the last ')': "(Ljava/lang/String;)Z" leaves "Z", which gives "false".
    // The parameter types play no part.
    const std::string result = signature.substr(signature.rfind(')') + 1);
    if (result == "Z") {
        return "false";
    }
    if (result == "I" || result == "J") {
        return "0";
    }
    if (result == "Ljava/lang/String;") {
        // The quotes are part of the text, so that the blank can be seen in the table cell.
        return "\" \" (one blank)";
    }
    // Reached for "V", and equally for any result type not named above.
    return "nothing happens";
}

// Built anew at each call from the tables alone, so equal tables give equal text.
std::string HostContract::document() {
    std::ostringstream out;
    writeIntroduction(out);
    writeNatives(out);
    writeHostMethods(out);
    return out.str();
}
