// Settings cost per operation: a set followed by an atomic flush (1,000 cycles of one key),
// reading a key, and reading it from a freshly loaded file.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "petal/FileUtils.h"
#include "petal/UserDefault.h"

namespace {

// Gives a benchmark its own temporary settings directory and drops the shared settings object on
// both sides of the run, so no benchmark reads what another one stored. It has to be constructed
// before the first settings() call and outlive the last one.
class ScratchSettings {
public:
    ScratchSettings() {
        std::string pattern =
            std::filesystem::temp_directory_path().string() + "/velora-bench-XXXXXX";
        // mkdtemp rewrites the six X characters in place, so it needs a writable, null-terminated
        // copy of the pattern.
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        directory_ = mkdtemp(buffer.data()) ? buffer.data() : "";
        // Dropped before the path changes, so that the next settings() call starts from the new
        // directory and not from an object made earlier.
        petal::UserDefault::purgeSharedUserDefault();
        petal::FileUtils::sharedFileUtils()->setWritablePath(directory_);
    }
    ~ScratchSettings() {
        petal::UserDefault::purgeSharedUserDefault();
        // The error_code overload keeps a failed removal from throwing out of a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }
    petal::UserDefault* settings() { return petal::UserDefault::sharedUserDefault(); }

private:
    std::string directory_;
};

void SetAndFlush(benchmark::State& state) {
    ScratchSettings scratch;
    petal::UserDefault* settings = scratch.settings();
    settings->setBoolForKey("isAfterFirstSession", true);
    settings->setBoolForKey("KiwoPrivacyPolicy", true);
    int value = 0;
    for (auto _ : state) {
        // Counting up from 1 gives each cycle a changed value, so each flush has something new to
        // store.
        settings->setIntegerForKey("GameSessionCount", ++value);
        if (!settings->flush())
            state.SkipWithError("flush failed");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SetAndFlush)->Iterations(1000)->Unit(benchmark::kMicrosecond);

void ReadKey(benchmark::State& state) {
    ScratchSettings scratch;
    petal::UserDefault* settings = scratch.settings();
    settings->setIntegerForKey("GameSessionCount", 3);
    // Flushed before the loop, which keeps the file write out of the timed part.
    settings->flush();
    for (auto _ : state)
        benchmark::DoNotOptimize(settings->getIntegerForKey("GameSessionCount"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ReadKey)->Unit(benchmark::kNanosecond);

// A cold read: the settings file is parsed again before the key is read.
void LoadAndReadKey(benchmark::State& state) {
    ScratchSettings scratch;
    scratch.settings()->setIntegerForKey("GameSessionCount", 3);
    scratch.settings()->setBoolForKey("isAfterFirstSession", true);
    scratch.settings()->flush();
    for (auto _ : state) {
        // The purge is timed together with the reload. It also ends the old object, so settings()
        // is called afresh on each pass instead of keeping a pointer across passes.
        petal::UserDefault::purgeSharedUserDefault();
        benchmark::DoNotOptimize(scratch.settings()->getIntegerForKey("GameSessionCount"));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(LoadAndReadKey)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
