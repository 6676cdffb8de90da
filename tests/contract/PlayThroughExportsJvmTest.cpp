// A Java host that knows only the host classes and the library's natives plays the game: the
// surface is created and frames drawn, the privacy notice answered by touches (only its okay
// answers, and the ad networks wait for it), the title's play, the mode selection, the facial
// chain's soap rubbed, a pause and a resume, an ad network's ready sent from a Java worker thread,
// the back key. Each step is checked by the frame read back through the natives or by the host
// calls the Java classes recorded.

#define VELORA_JAVA_CLASS_PATH VELORA_JAVA_HOST_CLASSES ":" VELORA_JAVA_PLAYING_CLASSES
#include "JavaVmFixture.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "PrivacyConsent.h"
#include "TempDirectory.h"
#include "VeloraSettings.h"

namespace {

constexpr const char* kHost = "org/petal/contract/PlayingHost";
constexpr int kWidth = 576;
constexpr int kHeight = 768;

// A part of the surface, in fractions of it from the top-left.
struct Region {
    float left, top, right, bottom;
};
constexpr Region kWhole{0, 0, 1, 1};
constexpr Region kProgressBarLowerHalf{0.065f, 0.25f, 0.105f, 0.4f};
// Mean differences of two frames: below the first they show one scene (its idle animations
// aside), above the second another scene or a change of the scene.
constexpr double kSameScene = 5;
constexpr double kOtherScene = 12;
constexpr int kKeyBack = 4;

struct Frame {
    int width = 0;
    int height = 0;
    std::vector<jint> pixels;  // 0xAARRGGBB, rows from the top

    // The mean difference of the two frames' colour channels over a region, 0 to 255.
    double differenceFrom(const Frame& other, const Region& region = kWhole) const {
        if (width != other.width || height != other.height || width == 0) {
            return 255;
        }
        double sum = 0;
        long count = 0;
        for (int y = int(region.top * height); y < int(region.bottom * height); ++y) {
            for (int x = int(region.left * width); x < int(region.right * width); ++x) {
                const auto a = static_cast<uint32_t>(pixels[y * width + x]);
                const auto b = static_cast<uint32_t>(other.pixels[y * width + x]);
                for (int shift : {0, 8, 16}) {
                    sum += std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
                }
                ++count;
            }
        }
        return count > 0 ? sum / (3.0 * count) : 0;
    }
};

class PlayThroughExportsJvmTest : public JavaVmTest {
protected:
    // A first launch as the build ships it, the notice holding back what waits for it.
    void SetUp() override {
        JavaVmTest::SetUp();
        PrivacyConsent::reset();
    }

    static jclass host() {
        static jclass cls = static_cast<jclass>(env()->NewGlobalRef(findClass(kHost)));
        return cls;
    }

    static void call(const char* method, const char* signature, ...) {
        jmethodID id = env()->GetStaticMethodID(host(), method, signature);
        ASSERT_NE(id, nullptr) << method;
        va_list args;
        va_start(args, signature);
        env()->CallStaticVoidMethodV(host(), id, args);
        va_end(args);
        if (env()->ExceptionCheck()) {
            env()->ExceptionDescribe();
            FAIL() << method << " threw";
        }
    }

    static void play(float seconds) { call("play", "(F)V", static_cast<jfloat>(seconds)); }
    static void tap(float x, float y) { call("tap", "(FF)V", x, y); }

    static void rub(const std::vector<float>& xs, const std::vector<float>& ys) {
        jfloatArray xArray = env()->NewFloatArray(jsize(xs.size()));
        jfloatArray yArray = env()->NewFloatArray(jsize(ys.size()));
        env()->SetFloatArrayRegion(xArray, 0, jsize(xs.size()), xs.data());
        env()->SetFloatArrayRegion(yArray, 0, jsize(ys.size()), ys.data());
        call("rub", "([F[F)V", xArray, yArray);
        env()->DeleteLocalRef(xArray);
        env()->DeleteLocalRef(yArray);
    }

    static bool key(int code) {
        jmethodID id = env()->GetStaticMethodID(host(), "key", "(I)Z");
        const bool used = env()->CallStaticBooleanMethod(host(), id, code) == JNI_TRUE;
        EXPECT_FALSE(env()->ExceptionCheck());
        return used;
    }

    static Frame frame() {
        jmethodID id = env()->GetStaticMethodID(host(), "frame", "()[I");
        auto array = static_cast<jintArray>(env()->CallStaticObjectMethod(host(), id));
        EXPECT_FALSE(env()->ExceptionCheck());
        Frame read;
        const jsize length = array != nullptr ? env()->GetArrayLength(array) : 0;
        if (length >= 2) {
            std::vector<jint> all(static_cast<size_t>(length));
            env()->GetIntArrayRegion(array, 0, length, all.data());
            read.width = all[0];
            read.height = all[1];
            read.pixels.assign(all.begin() + 2, all.end());
        }
        env()->DeleteLocalRef(array);
        return read;
    }

    // The host calls recorded since the last take.
    static std::vector<std::string> calls() {
        jclass record = findClass("org/petal/lib/HostCallRecord");
        jmethodID take = env()->GetStaticMethodID(record, "take", "()[Ljava/lang/String;");
        auto taken = static_cast<jobjectArray>(env()->CallStaticObjectMethod(record, take));
        EXPECT_FALSE(env()->ExceptionCheck());
        env()->DeleteLocalRef(record);
        std::vector<std::string> out;
        for (const std::u16string& line : utf16Strings(taken)) {
            out.emplace_back(line.begin(), line.end());
        }
        return out;
    }

    static int countStartingWith(const std::vector<std::string>& lines, const std::string& start) {
        return int(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.rfind(start, 0) == 0;
        }));
    }
};

TEST_F(PlayThroughExportsJvmTest, AJavaHostPlaysThroughTheExportsAlone) {
    TempDirectory writable;
    TempDirectory elsewhere;
    // The library finds Images/ through the folder the host names, not the working folder.
    ASSERT_EQ(chdir(elsewhere.path().c_str()), 0);
    jstring resources = env()->NewStringUTF(VELORA_SOURCE_DIR);
    jstring data = env()->NewStringUTF(writable.path().c_str());
    call("start", "(Ljava/lang/String;Ljava/lang/String;II)V", resources, data, kWidth, kHeight);
    env()->DeleteLocalRef(resources);
    env()->DeleteLocalRef(data);

    const Frame first = frame();
    ASSERT_EQ(first.width, kWidth);
    ASSERT_EQ(first.height, kHeight);
    const std::vector<std::string> launch = calls();
    EXPECT_EQ(countStartingWith(launch, "AdsHandler.setChildDirected("), 1);

    // The notice drops in over the title; under it the title's play does nothing.
    play(4);
    const Frame notice = frame();
    tap(0.75f, 0.52f);
    play(2.2f);
    const Frame stillNotice = frame();
    EXPECT_LT(notice.differenceFrom(stillNotice), kSameScene);
    const std::vector<std::string> beforeOkay = calls();
    // Its okay closes it; the ad networks start on the first launch once it is pressed.
    tap(0.5f, 0.755f);
    play(1.5f);
    const Frame title = frame();
    EXPECT_GT(stillNotice.differenceFrom(title), kOtherScene);
    const std::vector<std::string> afterOkay = calls();
    const std::vector<std::string>& adsStart = VeloraSettings::kAdsAfterNotice ? afterOkay : launch;
    EXPECT_GE(countStartingWith(adsStart, "ChartboostBridge.startSession()"), 1);
    EXPECT_GE(countStartingWith(adsStart, "AdsHandler.initHZInterstitial(main_menu, "), 1);
    if (VeloraSettings::kAdsAfterNotice) {
        EXPECT_EQ(countStartingWith(launch, "ChartboostBridge."), 0);
        EXPECT_EQ(countStartingWith(beforeOkay, "ChartboostBridge."), 0);
    }
    tap(0.75f, 0.52f);
    play(2.2f);
    const Frame modes = frame();
    EXPECT_GT(title.differenceFrom(modes), kOtherScene);
    tap(0.45f, 0.25f);
    play(2);
    const Frame soap = frame();
    EXPECT_GT(modes.differenceFrom(soap), kOtherScene);
    EXPECT_TRUE(calls().empty()) << "the first visit of the mode selection asks for no ad";

    // The soap rubbed over her face: the progress bar fills.
    std::vector<float> xs{0.5f};
    std::vector<float> ys{0.8f};
    for (int stroke = 0; stroke < 12; ++stroke) {
        for (int step = 0; step <= 10; ++step) {
            const float along = (stroke % 2 == 0 ? step : 10 - step) / 10.0f;
            xs.push_back(0.38f + 0.27f * along);
            ys.push_back(0.5f + 0.012f * stroke);
        }
    }
    rub(xs, ys);
    play(0.5f);
    const Frame rubbed = frame();
    EXPECT_GT(soap.differenceFrom(rubbed, kProgressBarLowerHalf), kOtherScene);

    // While paused the game stands still; resumed, it goes on where it was.
    call("pause", "()V");
    play(1);
    const Frame paused = frame();
    play(1);
    EXPECT_EQ(paused.differenceFrom(frame()), 0);
    call("resume", "()V");
    play(0.5f);
    EXPECT_LT(paused.differenceFrom(frame()), kSameScene);

    // Chartboost's ready from a thread of the host's own waits for the next frame.
    LogCapture log;
    jstring placement = env()->NewStringUTF("game_start");
    call("interstitialReadyFromWorker", "(ILjava/lang/String;)V", 6, placement);
    env()->DeleteLocalRef(placement);
    const std::string ready = "Method: Ready | Network: Chartboost | Placement: game_start";
    EXPECT_EQ(log.count(ready), 0);
    play(1.0f / 60);
    EXPECT_EQ(log.count(ready), 1);

    // Back is the soap's previous: the mode selection again, which on this second visit shows
    // the ready interstitial after 1.5 s.
    EXPECT_TRUE(key(kKeyBack));
    play(2.2f);
    EXPECT_LT(modes.differenceFrom(frame()), kSameScene);
    EXPECT_EQ(countStartingWith(calls(), "ChartboostBridge.showInterstitial("), 1);
}

}  // namespace
