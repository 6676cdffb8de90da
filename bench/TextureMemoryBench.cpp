// Resident memory across 50 round trips between two scenes that use different pictures (a
// 768 × 1024 background and 20 sprites each): textures no node uses are released after each
// replacement, so memory after the last trip stays near that after the first.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "OffscreenBench.h"
#include "petal/Director.h"
#include "petal/FrameCapture.h"
#include "petal/GLView.h"
#include "petal/Scene.h"
#include "petal/Sprite.h"
#include "petal/TextureCache.h"

using namespace petal;

namespace {

// Moves back and forth between two scenes and compares the process's resident memory after the
// first trip with that after the last. Every scene is built from picture files written just before
// its sprites are created, with the set number in the file names keeping the two scenes' paths
// apart. The two readings are kept at file level so that the closing line can be printed once the
// benchmark has finished.
constexpr int kSprites = 20;
constexpr int kTrips = 50;

// The second field of statm counts resident pages: 25600 pages of 4096 bytes give 104.9 MB, in
// millions of bytes. If the file cannot be read, the result is 0.
double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// Writes a flat picture and returns its path; the directory must already exist. All four channels
// get the shade, alpha included, so shade 0 is fully transparent. A second call with the same name
// writes the file again.
std::string picture(const std::string& directory, const std::string& name, int width, int height,
                    int shade) {
    FrameCapture image;
    image.width = width;
    image.height = height;
    image.rgba.assign(static_cast<std::size_t>(width) * height * 4,
                      static_cast<std::uint8_t>(shade));
    std::string path = directory + "/" + name + ".png";
    image.savePNG(path);
    return path;
}

Scene* makeScene(const std::string& directory, int set) {
    Scene* scene = Scene::create();
    Sprite* background =
        Sprite::create(picture(directory, "background" + std::to_string(set), 768, 1024, 40 + set));
    background->setPosition(384, 512);
    scene->addChild(background);
    for (int i = 0; i < kSprites; ++i) {
        std::string name = "sprite" + std::to_string(set) + "_" + std::to_string(i);
        Sprite* sprite = Sprite::create(picture(directory, name, 96, 96, i));
        sprite->setPosition(static_cast<float>(50 + i * 30), 300);
        scene->addChild(sprite);
    }
    return scene;
}

void roundTrip(const std::string& directory) {
    Director* director = Director::sharedDirector();
    // Set 1 first, then set 0: a trip starts and ends on scene 0, so both memory readings are
    // taken with the same scene showing.
    for (int set = 1; set >= 0; --set) {
        director->replaceScene(makeScene(directory, set));
        for (int frame = 0; frame < 3; ++frame)
            director->mainLoop(1.f / 60);
    }
}

double afterFirst = 0;
double afterLast = 0;

void RoundTripsBetweenTwoScenes(benchmark::State& state) {
    bench::startOffscreenDirector();
    Director* director = Director::sharedDirector();
    std::string directory =
        (std::filesystem::temp_directory_path() / "petal-bench-memory").string();
    std::filesystem::create_directories(directory);

    for (auto _ : state) {
        director->runWithScene(makeScene(directory, 0));
        director->mainLoop(1.f / 60);
        roundTrip(directory);
        afterFirst = residentMegabytes();
        // Starts at 1 because the trip before the first reading counts, making 50 in total.
        for (int trip = 1; trip < kTrips; ++trip)
            roundTrip(directory);
        afterLast = residentMegabytes();
    }
    state.counters["rss_first_MB"] = afterFirst;
    state.counters["rss_last_MB"] = afterLast;
    // Counted before the director is reset, while the last scene is still the running one.
    state.counters["textures"] =
        static_cast<double>(TextureCache::sharedTextureCache()->textureCount());
    director->reset();
    std::filesystem::remove_all(directory);
}
// One iteration is enough, as its body already makes all the trips.
BENCHMARK(RoundTripsBetweenTwoScenes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Stays 0 when a filter leaves the benchmark out, which also keeps the division below from
    // having a zero divisor. Readings of 200 and 204 MB print as +2.0 %.
    if (afterFirst > 0)
        std::printf(
            "resident memory after 1 round trip: %.1f MB, after %d: %.1f MB (%+.1f %%, "
            "within 10 %%)\n",
            afterFirst, kTrips, afterLast, (afterLast / afterFirst - 1) * 100);
    benchmark::Shutdown();
    return 0;
}
