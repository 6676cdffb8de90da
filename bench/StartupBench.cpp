// Start-up of the desktop host off-screen: from process start to the first frame drawn, which
// the host tells on the pipe given with --ready-fd (it is given a script with no commands, so it
// exits right after that frame; "whole_process_ms" is the time to its exit, closing the audio
// device and the driver included). Each run alternates with one of bare-first-frame, built beside
// the benchmarks: SDL alone opening the same off-screen renderer and presenting one cleared frame.
// The ratio of the two (median of the pairs, target <= 1.5: what the game does before its first
// frame beyond that costs at most half of it) compares between machines, as absolute times do not;
// the pinned variant runs both on two processors (0 and 1), a slower machine's stand-in. Then the
// split, in this process (once: a driver starts once per process): the driver's own start,
// decoding the title's pictures one after the other and on the texture cache's workers, and the
// game's launch through its first frame with the driver already up.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

// The host and the bare program are built beside the benchmarks.
std::string besideSelf(const char* name) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (self.parent_path() / name).string();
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

struct StartTimes {
    double firstFrameSeconds = 0;
    double wholeSeconds = 0;
};

// Starts `args` (the last one names the descriptor on which "ready" is awaited, appended here),
// waits for "ready" and for the exit.
bool runOnce(std::vector<std::string> args, StartTimes& times) {
    int ready[2];
    if (pipe(ready) != 0)
        return false;
    args.back() += std::to_string(ready[1]);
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
    const bool started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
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

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Children inherit the processors the spawning thread may run on: for the pinned runs the
// benchmark's thread asks for processors 0 and 1 until it is destroyed.
class Processors {
public:
    explicit Processors(int count) {
        if (count <= 0 || sched_getaffinity(0, sizeof before_, &before_) != 0)
            return;
        cpu_set_t pinned;
        CPU_ZERO(&pinned);
        for (int cpu = 0; cpu < count; ++cpu) {
            CPU_SET(cpu, &pinned);
        }
        pinned_ = sched_setaffinity(0, sizeof pinned, &pinned) == 0;
    }
    ~Processors() {
        if (pinned_)
            sched_setaffinity(0, sizeof before_, &before_);
    }
    Processors(const Processors&) = delete;
    Processors& operator=(const Processors&) = delete;
    bool pinned() const { return pinned_; }

private:
    cpu_set_t before_{};
    bool pinned_ = false;
};

// Wall time per start to the first frame (the host's median is the reported time), each host
// run followed by a run of the bare program. Counters: the bare program's median, the median of
// the pairs' ratios, the host's whole process, and "host_cpu_ms", the processor time the host
// itself used to its exit (all threads), which a busy machine inflates less than the wall time.
// The argument is the number of processors to pin to, 0 for all.
void BM_ProcessStartToFirstFrame(benchmark::State& state) {
    Scratch scratch;
    const std::vector<std::string> host = {
        besideSelf("velora"), "--headless",   "--script",   scratch.script(),
        "--data-dir",         scratch.data(), "--ready-fd", ""};
    const std::vector<std::string> bare = {besideSelf("bare-first-frame"), ""};
    Processors processors(static_cast<int>(state.range(0)));
    if (state.range(0) > 0 && !processors.pinned()) {
        state.SkipWithError("cannot pin to the first processors");
        return;
    }
    // Once each before counting: the first start of a build reads its files from the disk.
    StartTimes warmUp;
    if (!runOnce(host, warmUp) || !runOnce(bare, warmUp)) {
        state.SkipWithError(("cannot run " + host[0] + " and " + bare[0]).c_str());
        return;
    }
    std::vector<double> hostMs, bareMs, ratios, wholeMs;
    double hostCpuSeconds = 0;
    for (auto _ : state) {
        StartTimes ours, theirs;
        const double cpuBefore = childrenCpuSeconds();
        const bool ran = runOnce(host, ours);
        hostCpuSeconds += childrenCpuSeconds() - cpuBefore;
        if (!ran || !runOnce(bare, theirs)) {
            state.SkipWithError("a run failed");
            break;
        }
        state.SetIterationTime(ours.firstFrameSeconds);
        hostMs.push_back(ours.firstFrameSeconds * 1000);
        bareMs.push_back(theirs.firstFrameSeconds * 1000);
        ratios.push_back(ours.firstFrameSeconds / theirs.firstFrameSeconds);
        wholeMs.push_back(ours.wholeSeconds * 1000);
    }
    state.counters["first_frame_median_ms"] = median(hostMs);
    state.counters["bare_first_frame_ms"] = median(bareMs);
    state.counters["ratio"] = median(ratios);
    state.counters["whole_process_ms"] = median(wholeMs);
    state.counters["host_cpu_ms"] =
        hostCpuSeconds * 1000 / std::max<double>(1, static_cast<double>(hostMs.size()));
}
BENCHMARK(BM_ProcessStartToFirstFrame)
    ->ArgName("pinned_cpus")
    ->Arg(0)
    ->Arg(2)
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
