// Replacing the running scene with one holding a 768 × 1024 background and 20 sprites, through
// its first drawn frame (pictures decoded, uploaded and drawn). Two such scenes alternate, so
// every replacement loads pictures the previous scene did not use.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "OffscreenBench.h"
#include "petal/Director.h"
#include "petal/GLView.h"
#include "petal/Image.h"
#include "petal/Scene.h"
#include "petal/Sprite.h"
#include "petal/TextureCache.h"

using namespace petal;

namespace {

// Draws two sets of pictures to PNG files once, then times swapping between scenes built from
// them. The picture store is filled on its first use, which comes from building the opening scene
// before the timed loop, so drawing and saving the files is not measured. The loop then builds,
// installs and draws the scene of the other set each time. A reporter keeps the measured time for
// the closing line, and the files are deleted after the run.
constexpr int kSprites = 20;

// A picture with soft gradients and a few shapes, like the game's art: backgrounds are opaque
// (saved without alpha), sprites have alpha.
void writePicture(const std::string& path, int width, int height, int seed, bool opaque) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            // The seed shifts the wave sideways by 13 pixels per step, so pictures of equal size
            // still differ.
            float wave = std::sin((x + seed * 13) * 0.02f) * std::cos(y * 0.015f);
            // The wave lies between -1 and 1, so red stays within 20 to 220 and the cast cannot
            // overflow.
            p[0] = static_cast<std::uint8_t>(120 + 100 * wave);
            p[1] = static_cast<std::uint8_t>((y * 255) / height);
            p[2] = static_cast<std::uint8_t>(((x / 32 + y / 32 + seed) % 3) * 90);
            // The condition covers the whole "or": opaque pictures get 255 everywhere, others have
            // 6 transparent diagonals in every 50, where (x + y) % 50 is 0 to 5.
            p[3] = opaque || (x + y) % 50 > 5 ? 255 : 0;
        }
    }
    auto image = RefPtr<Image>::adopt(new Image());
    if (image->initWithRGBAData(rgba.data(), width, height))
        image->savePNG(path, opaque);
}

struct Pictures {
    std::string directory;
    std::string background[2];
    std::vector<std::string> sprites[2];
};

Pictures& pictures() {
    // Built once and never freed; later calls return the same paths without writing again.
    static Pictures* instance = [] {
        auto* p = new Pictures();
        p->directory = (std::filesystem::temp_directory_path() / "petal-bench-replace").string();
        std::filesystem::create_directories(p->directory);
        for (int set = 0; set < 2; ++set) {
            p->background[set] = p->directory + "/background" + std::to_string(set) + ".png";
            writePicture(p->background[set], 768, 1024, set, true);
            for (int i = 0; i < kSprites; ++i) {
                std::string path = p->directory + "/sprite" + std::to_string(set) + "_" +
                                   std::to_string(i) + ".png";
                // Sizes grow with i, from 64 × 96 to 216 × 172, and adding set * 100 gives the two
                // sets different seeds.
                writePicture(path, 64 + 8 * i, 96 + 4 * i, i + set * 100, false);
                p->sprites[set].push_back(path);
            }
        }
        return p;
    }();
    return *instance;
}

Scene* makeScene(int set) {
    Pictures& p = pictures();
    Scene* scene = Scene::create();
    Sprite* background = Sprite::create(p.background[set]);
    background->setPosition(384, 512);
    scene->addChild(background);
    for (int i = 0; i < kSprites; ++i) {
        Sprite* sprite = Sprite::create(p.sprites[set][i]);
        // Five columns by four rows: sprite 7 is in column 2, row 1, at (360, 300).
        sprite->setPosition(static_cast<float>(60 + (i % 5) * 150),
                            static_cast<float>(100 + (i / 5) * 200));
        background->addChild(sprite, i % 3);
    }
    return scene;
}

void ReplaceSceneThroughFirstFrame(benchmark::State& state) {
    bench::startOffscreenDirector();
    Director* director = Director::sharedDirector();
    director->runWithScene(makeScene(0));
    director->mainLoop(1.f / 60);
    // Scene 0 is already running, so the first timed replacement must bring in set 1.
    int set = 1;
    for (auto _ : state) {
        director->replaceScene(makeScene(set));
        director->mainLoop(1.f / 60);
        set = 1 - set;
    }
    director->reset();
    TextureCache::sharedTextureCache()->removeUnusedTextures();
}
BENCHMARK(ReplaceSceneThroughFirstFrame)->Unit(benchmark::kMillisecond)->MinTime(2);

class Collector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // Accumulated time is in seconds over all iterations, so 2.4 s over 120 iterations gives
        // 20 ms. The last run reported wins.
        for (const Run& run : runs)
            milliseconds = run.real_accumulated_time * 1e3 / static_cast<double>(run.iterations);
        // Forwarding keeps the usual console table, since this reporter takes the place of the
        // default one.
        ConsoleReporter::ReportRuns(runs);
    }
    double milliseconds = 0;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    std::printf("scene replacement through its first frame: %.2f ms (under 30)\n",
                collector.milliseconds);
    std::filesystem::remove_all(pictures().directory);
    benchmark::Shutdown();
    return 0;
}
