// Start-up of the desktop host off-screen: from process start to the first frame drawn, which
// the host tells on the pipe given with --ready-fd (it is given a script with no commands, so it
// exits right after that frame; "whole_process_ms" is the time to its exit, closing the audio
// device and the driver included). Target: < 150 ms to the first frame in a release build. Then
// the split, in this process (once: a driver starts once per process): the driver's own start,
// decoding the title's pictures one after the other and on the texture cache's workers, and the
// game's launch through its first frame with the driver already up.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PetalRenderer.h"
#include "ScenePictures.h"
#include "petal/Director.h"
#include "petal/FileUtils.h"
#include "petal/GLView.h"
#include "petal/Image.h"
#include "petal/Renderer.h"
#include "petal/TextureCache.h"

extern char** environ;

namespace {

// The host is built beside the benchmarks.
std::string hostPath() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (self.parent_path() / "velora").string();
}

class Scratch {
public:
    Scratch() {
        std::string pattern =
            std::filesystem::temp_directory_path().string() + "/velora-startup-XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        directory_ = mkdtemp(buffer.data()) ? buffer.data() : "";
        std::ofstream(script()) << "# start, draw the first frame, exit\n";
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }
    std::string script() const { return directory_ + "/first-frame.script"; }
    std::string data() const { return directory_ + "/data"; }

private:
    std::string directory_;
};

struct HostTimes {
    double firstFrameSeconds = 0;
    double wholeSeconds = 0;
};

bool runHostOnce(const std::string& host, const Scratch& scratch, HostTimes& times) {
    int ready[2];
    if (pipe(ready) != 0)
        return false;
    std::vector<std::string> args = {
        host,         "--headless",   "--script",   scratch.script(),
        "--data-dir", scratch.data(), "--ready-fd", std::to_string(ready[1])};
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, ready[0]);
    pid_t child = 0;
    const auto start = std::chrono::steady_clock::now();
    const bool started =
        posix_spawn(&child, host.c_str(), &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(ready[1]);
    char told[16];
    const bool wasReady = started && read(ready[0], told, sizeof told) > 0;
    const auto readyAt = std::chrono::steady_clock::now();
    close(ready[0]);
    int status = 0;
    const bool exited = started && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
                        WEXITSTATUS(status) == 0;
    times.firstFrameSeconds = std::chrono::duration<double>(readyAt - start).count();
    times.wholeSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return wasReady && exited;
}

double childrenCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Wall time per start to the first frame; "host_cpu_ms" is the processor time the host itself
// used to its exit (all threads), which a busy machine inflates less than the wall time.
void BM_ProcessStartToFirstFrame(benchmark::State& state) {
    const std::string host = hostPath();
    Scratch scratch;
    const double cpuBefore = childrenCpuSeconds();
    double wholeSeconds = 0;
    for (auto _ : state) {
        HostTimes times;
        if (!runHostOnce(host, scratch, times)) {
            state.SkipWithError(("the host did not run: " + host).c_str());
            break;
        }
        state.SetIterationTime(times.firstFrameSeconds);
        wholeSeconds += times.wholeSeconds;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["host_cpu_ms"] =
        benchmark::Counter((childrenCpuSeconds() - cpuBefore) * 1000 / runs);
    state.counters["whole_process_ms"] = benchmark::Counter(wholeSeconds * 1000 / runs);
}
BENCHMARK(BM_ProcessStartToFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20);

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

void BM_StartupSplit(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::error_code failure;
    std::filesystem::current_path(VELORA_SOURCE_DIR, failure);
    Scratch scratch;
    petal::FileUtils* files = petal::FileUtils::sharedFileUtils();
    files->setWritablePath(scratch.data());
    files->setResourceDirectory("Images");
    const std::vector<std::string>& title = ScenePictures::of(ScenePictures::Scene::MainMenu);
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (const std::string& picture : title) {
            petal::Image image;
            benchmark::DoNotOptimize(image.initWithImageFile(files->fullPathForFilename(picture)));
        }
        state.counters["decode_one_thread_ms"] = millisecondsSince(start);

        start = std::chrono::steady_clock::now();
        petal::TextureCache* cache = petal::TextureCache::sharedTextureCache();
        cache->prefetch(title);
        cache->waitForAsyncLoads();
        state.counters["decode_workers_ms"] = millisecondsSince(start);
        cache->settleAsyncLoads();
        cache->removeAllTextures();

        start = std::chrono::steady_clock::now();
        petal::GLView* view = petal::GLView::sharedOpenGLView();
        view->setFrameSize(576, 768);
        view->open();
        state.counters["driver_ms"] = millisecondsSince(start);

        start = std::chrono::steady_clock::now();
        Java_org_petal_lib_PetalRenderer_nativeInit(nullptr, nullptr, 576, 768);
        petal::Director* director = petal::Director::sharedDirector();
        director->setDrawEnabled(true);
        director->mainLoop(1.f / 60);
        view->getRenderer()->finish();
        state.counters["launch_to_first_frame_ms"] = millisecondsSince(start);
    }
}
BENCHMARK(BM_StartupSplit)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
