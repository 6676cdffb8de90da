// The whole game played by host/desktop/full-chain.script (facial chain, makeup, dress-up and the
// end scene's photographs), off-screen in the desktop host's own set-up, drawing every frame as a
// window would. Reports the peak resident memory of the process, the longest frame (the
// director's frame with its drawing and any photograph saved in it; the script's own shots are
// not part of a frame) in wall time and in the rendering thread's own processor time, which a
// busy machine hardly changes, the first frame (the title appearing) on its own, the frames in
// which a scene replacement lands and the new scene's first frame (the longest and the median of
// the play-through's), the 99th percentile of all frames, and the game's own memory
// (heap in use plus texture bytes, sampled after every frame) per scene and at its peak. Then the
// script is played ROUND_TRIPS more times (default 50, without per-frame drawing) and the game's
// memory at the end of each trip shows any growth. PREFETCH=0 plays it with every picture decoded
// when first used, for comparison; UPLOAD_BUDGET_MB sets the texture cache's per-frame budget for
// pictures arriving. Targets in a release build: no frame over 16.7 ms, scene changes under 8 ms,
// the game's own memory under 64 MB and flat over the round trips.
#include <benchmark/benchmark.h>

#include <cxxabi.h>
#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DesktopServices.h"
#include "LifeCycle.h"
#include "PetalRenderer.h"
#include "Script.h"
#include "ScriptRunner.h"
#include "petal/Director.h"
#include "petal/FileUtils.h"
#include "petal/GLView.h"
#include "petal/Renderer.h"
#include "petal/Scene.h"
#include "petal/Texture2D.h"
#include "petal/TextureCache.h"
#include "petal/Transition.h"

namespace {

std::atomic<long long> heapInUse{0};

}  // namespace

void* operator new(std::size_t size) {
    void* block = std::malloc(size ? size : 1);
    if (!block)
        std::abort();
    heapInUse.fetch_add(static_cast<long long>(malloc_usable_size(block)),
                        std::memory_order_relaxed);
    return block;
}

void operator delete(void* block) noexcept {
    if (block) {
        heapInUse.fetch_sub(static_cast<long long>(malloc_usable_size(block)),
                            std::memory_order_relaxed);
        std::free(block);
    }
}

void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}

namespace {

constexpr int kWindowWidth = 576;
constexpr int kWindowHeight = 768;
constexpr double kFrameBudgetMs = 1000.0 / 60;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The process's peak resident set ("VmHWM" in /proc/self/status), in megabytes.
double peakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtod(line.c_str() + 6, nullptr) / 1024;
        }
    }
    return 0;
}

// The game's own memory: what it holds through operator new (counted by the replacements
// above; the GL driver and SDL allocate with malloc and are left out) and the pixels of every
// texture, in megabytes.
double gameMegabytes() {
    const double bytes = static_cast<double>(heapInUse.load(std::memory_order_relaxed)) +
                         static_cast<double>(petal::Texture2D::totalMemoryBytes());
    return bytes / (1024 * 1024);
}

// The calling thread's processor time: unlike the wall time, a busy machine hardly changes it.
double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The class of the running scene's layer ("SoapScene"), or "transition".
std::string sceneName(petal::Scene* scene) {
    if (!scene)
        return "none";
    if (dynamic_cast<petal::TransitionScene*>(scene))
        return "transition";
    if (scene->getChildren().empty())
        return "scene";
    petal::Node* layer = scene->getChildren().front();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(*layer).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : typeid(*layer).name();
}

class Scratch {
public:
    Scratch() {
        std::string pattern =
            std::filesystem::temp_directory_path().string() + "/velora-fullgame-XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        directory_ = mkdtemp(buffer.data()) ? buffer.data() : "";
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }
    std::string path(const std::string& name) const { return directory_ + "/" + name; }

private:
    std::string directory_;
};

struct FrameTimes {
    double firstMs = 0;  // the game's first frame, the title appearing
    double firstCpuMs = 0;
    double longestMs = 0;
    double longestCpuMs = 0;  // the rendering thread's own processor time, any frame
    double longestCpuAtSeconds = 0;
    double longestAtSeconds = 0;
    double totalMs = 0;
    long frames = 0;
    long overBudget = 0;
    double replacementCpuMs = 0;  // the rendering thread's own processor time in those two frames
    double firstNewFrameCpuMs = 0;
    double replacementMs = 0;    // the frame in which a scene change lands
    double firstNewFrameMs = 0;  // the frame after it: the new scene's first
    double transitionEndMs = 0;  // the frame in which the transition hands over
    double gamePeakMB = 0;
    std::map<std::string, double> scenePeakMB;
    // Every frame's and every scene change's wall time: on a shared machine one neighbour's burst
    // sets a maximum, so the medians and the 99th percentile go beside the maxima.
    std::vector<double> allMs;
    std::vector<double> replacementsMs;
    std::vector<double> firstNewFramesMs;

    void add(double ms, double cpuMs, double atSeconds) {
        if (frames == 0) {
            firstMs = ms;
            firstCpuMs = cpuMs;
        }
        if (cpuMs > longestCpuMs) {
            longestCpuMs = cpuMs;
            longestCpuAtSeconds = atSeconds;
        }
        if (ms > longestMs) {
            longestMs = ms;
            longestAtSeconds = atSeconds;
        }
        totalMs += ms;
        frames += 1;
        overBudget += ms > kFrameBudgetMs;
        allMs.push_back(ms);
    }
};

// The value below which `share` of `values` lie (nearest rank); 0 for none.
double percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto rank =
        static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::min(values.size(), std::max<std::size_t>(rank, 1)) - 1];
}

// The game can be started once per process, so the whole script is one iteration.
void BM_FullChainScript(benchmark::State& state) {
    const std::string scriptPath = VELORA_SOURCE_DIR "/host/desktop/full-chain.script";
    std::vector<ScriptCommand> commands;
    std::string error;
    if (!parseScript(readFile(scriptPath), commands, error) || commands.empty()) {
        state.SkipWithError(("cannot play " + scriptPath + ": " + error).c_str());
        return;
    }

    // As the host does off-screen: work from the folder holding Images, a writable folder of
    // its own, the desktop's host methods, then the game's native start.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::error_code failure;
    std::filesystem::current_path(VELORA_SOURCE_DIR, failure);
    Scratch scratch;
    petal::FileUtils::sharedFileUtils()->setWritablePath(scratch.path("data"));
    DesktopServices services(scratch.path("gallery"), false, true, [](const std::string&) {});
    services.registerMethods();
    const char* prefetch = std::getenv("PREFETCH");
    petal::TextureCache::sharedTextureCache()->setPrefetchEnabled(!prefetch ||
                                                                  std::string(prefetch) != "0");
    if (const char* budget = std::getenv("UPLOAD_BUDGET_MB"))
        petal::TextureCache::sharedTextureCache()->setUploadBudgetBytes(
            static_cast<std::size_t>(std::atof(budget) * (1 << 20)));
    JNI_OnLoad(nullptr, nullptr);
    Java_org_petal_lib_PetalRenderer_nativeInit(nullptr, nullptr, kWindowWidth, kWindowHeight);

    petal::Director* director = petal::Director::sharedDirector();
    petal::GLView* view = petal::GLView::sharedOpenGLView();
    director->setDrawEnabled(true);
    FrameTimes times;
    const float dt = static_cast<float>(ScriptRunner::kFrameSeconds);
    bool measuring = true;
    bool afterReplacement = false;
    auto frame = [&] {
        petal::Scene* before = director->getRunningScene();
        const double cpuStart = threadCpuMs();
        const auto start = std::chrono::steady_clock::now();
        view->pollEvents();
        director->mainLoop(dt);
        // Nothing paces an off-screen surface: wait for the frame to be drawn, as a display's
        // swap would, so that frames neither pile up in the driver nor look cheaper than they are.
        view->getRenderer()->finish();
        const std::chrono::duration<double, std::milli> spent =
            std::chrono::steady_clock::now() - start;
        if (!measuring)
            return;
        const double ms = spent.count();
        const double cpu = threadCpuMs() - cpuStart;
        times.add(ms, cpu, director->getTotalTime());
        petal::Scene* after = director->getRunningScene();
        if (afterReplacement) {
            times.firstNewFrameMs = std::max(times.firstNewFrameMs, ms);
            times.firstNewFramesMs.push_back(ms);
            times.firstNewFrameCpuMs = std::max(times.firstNewFrameCpuMs, cpu);
        }
        afterReplacement = false;
        if (after != before && dynamic_cast<petal::TransitionScene*>(after)) {
            times.replacementMs = std::max(times.replacementMs, ms);
            times.replacementsMs.push_back(ms);
            times.replacementCpuMs = std::max(times.replacementCpuMs, cpu);
            afterReplacement = true;
        } else if (after != before) {
            times.transitionEndMs = std::max(times.transitionEndMs, ms);
        }
        const double game = gameMegabytes();
        times.gamePeakMB = std::max(times.gamePeakMB, game);
        double& scenePeak = times.scenePeakMB[sceneName(after)];
        scenePeak = std::max(scenePeak, game);
    };
    LifeCycle lifeCycle([](const std::string&) {});
    ScriptRunner runner(lifeCycle, scratch.path("shots"), frame);

    for (auto _ : state) {
        frame();
        if (!runner.run(commands, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    const double residentPeak = peakResidentMegabytes();
    measuring = false;
    const char* tripsSetting = std::getenv("ROUND_TRIPS");
    const int trips = tripsSetting ? std::atoi(tripsSetting) : 50;
    std::vector<double> tripMB;
    director->setDrawEnabled(false);
    for (int trip = 0; trip < trips; ++trip) {
        if (!runner.run(commands, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        tripMB.push_back(gameMegabytes());
    }
    services.finishPhotographs();
    for (const auto& scene : times.scenePeakMB)
        std::printf("game memory in %-20s peak %6.1f MB\n", scene.first.c_str(), scene.second);
    if (!tripMB.empty()) {
        std::printf("game memory after round trip 1: %.1f MB, after %d: %.1f MB, most %.1f MB\n",
                    tripMB.front(), trips, tripMB.back(),
                    *std::max_element(tripMB.begin(), tripMB.end()));
        state.counters["round_trip_growth_MB"] = tripMB.back() - tripMB.front();
    }
    long photographs = 0;
    for (std::filesystem::directory_iterator entry(scratch.path("gallery"), failure), end;
         !failure && entry != end; entry.increment(failure)) {
        photographs += 1;
    }

    state.counters["peak_rss_MB"] = residentPeak;
    state.counters["game_peak_MB"] = times.gamePeakMB;
    state.counters["replacement_frame_ms"] = times.replacementMs;
    state.counters["replacement_frame_cpu_ms"] = times.replacementCpuMs;
    state.counters["replacement_frame_median_ms"] = percentile(times.replacementsMs, 0.5);
    state.counters["new_scene_first_frame_median_ms"] = percentile(times.firstNewFramesMs, 0.5);
    state.counters["frame_p99_ms"] = percentile(times.allMs, 0.99);
    state.counters["new_scene_first_frame_cpu_ms"] = times.firstNewFrameCpuMs;
    state.counters["new_scene_first_frame_ms"] = times.firstNewFrameMs;
    state.counters["transition_end_frame_ms"] = times.transitionEndMs;
    state.counters["first_frame_ms"] = times.firstMs;
    state.counters["first_frame_cpu_ms"] = times.firstCpuMs;
    state.counters["longest_frame_ms"] = times.longestMs;
    state.counters["longest_frame_cpu_ms"] = times.longestCpuMs;
    state.counters["longest_frame_cpu_at_s"] = times.longestCpuAtSeconds;
    state.counters["longest_frame_at_s"] = times.longestAtSeconds;
    state.counters["mean_frame_ms"] = times.totalMs / std::max(times.frames, 1L);
    state.counters["frames"] = static_cast<double>(times.frames);
    state.counters["frames_over_16.7ms"] = static_cast<double>(times.overBudget);
    state.counters["photographs"] = static_cast<double>(photographs);
}
BENCHMARK(BM_FullChainScript)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
