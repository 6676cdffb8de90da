// The whole game played by host/desktop/full-chain.script (facial chain, makeup, dress-up and the
// end scene's photographs), off-screen in the desktop host's own set-up, drawing every frame as a
// window would. Reports the peak resident memory of the process and the longest frame (the
// director's frame with its drawing and any photograph saved in it; the script's own shots are
// not part of a frame). Targets in a release build: under 150 MB and no frame over 33 ms.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

namespace {

constexpr int kWindowWidth = 576;
constexpr int kWindowHeight = 768;
constexpr double kFrameBudgetMs = 33;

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
    double longestMs = 0;
    double longestAtSeconds = 0;
    double totalMs = 0;
    long frames = 0;
    long overBudget = 0;

    void add(double ms, double atSeconds) {
        if (ms > longestMs) {
            longestMs = ms;
            longestAtSeconds = atSeconds;
        }
        totalMs += ms;
        frames += 1;
        overBudget += ms > kFrameBudgetMs;
    }
};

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
    JNI_OnLoad(nullptr, nullptr);
    Java_org_petal_lib_PetalRenderer_nativeInit(nullptr, nullptr, kWindowWidth, kWindowHeight);

    petal::Director* director = petal::Director::sharedDirector();
    petal::GLView* view = petal::GLView::sharedOpenGLView();
    director->setDrawEnabled(true);
    FrameTimes times;
    const float dt = static_cast<float>(ScriptRunner::kFrameSeconds);
    auto frame = [&] {
        const auto start = std::chrono::steady_clock::now();
        view->pollEvents();
        director->mainLoop(dt);
        // Nothing paces an off-screen surface: wait for the frame to be drawn, as a display's
        // swap would, so that frames neither pile up in the driver nor look cheaper than they are.
        view->getRenderer()->finish();
        const std::chrono::duration<double, std::milli> spent =
            std::chrono::steady_clock::now() - start;
        times.add(spent.count(), director->getTotalTime());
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
    services.finishPhotographs();
    long photographs = 0;
    for (std::filesystem::directory_iterator entry(scratch.path("gallery"), failure), end;
         !failure && entry != end; entry.increment(failure)) {
        photographs += 1;
    }

    state.counters["peak_rss_MB"] = peakResidentMegabytes();
    state.counters["longest_frame_ms"] = times.longestMs;
    state.counters["longest_frame_at_s"] = times.longestAtSeconds;
    state.counters["mean_frame_ms"] = times.totalMs / std::max(times.frames, 1L);
    state.counters["frames"] = static_cast<double>(times.frames);
    state.counters["frames_over_33ms"] = static_cast<double>(times.overBudget);
    state.counters["photographs"] = static_cast<double>(photographs);
}
BENCHMARK(BM_FullChainScript)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
