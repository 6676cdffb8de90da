// Start-up of the desktop host off-screen: from process start to the first frame drawn (the host
// is given a script with no commands, so it exits right after that frame). Target: < 200 ms in a
// release build.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

bool runHostOnce(const std::string& host, const Scratch& scratch) {
    std::vector<std::string> args = {host,         "--headless",  "--script", scratch.script(),
                                     "--data-dir", scratch.data()};
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const bool started =
        posix_spawn(&child, host.c_str(), &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return started && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

double childrenCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Wall time per start; "host_cpu_ms" is the processor time the host itself used (all threads),
// which a busy machine inflates less than the wall time.
void BM_ProcessStartToFirstFrame(benchmark::State& state) {
    const std::string host = hostPath();
    Scratch scratch;
    const double cpuBefore = childrenCpuSeconds();
    for (auto _ : state) {
        if (!runHostOnce(host, scratch)) {
            state.SkipWithError(("the host did not run: " + host).c_str());
            break;
        }
    }
    state.counters["host_cpu_ms"] = benchmark::Counter((childrenCpuSeconds() - cpuBefore) * 1000 /
                                                       static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ProcessStartToFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
