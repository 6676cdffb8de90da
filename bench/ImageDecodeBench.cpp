// Decoding the game's pictures through the checked entry every texture uses: the whole Images/
// folder's PNGs from file to RGBA, and the largest kind alone (a 768 × 1024 background). The
// bytes decoded per second are reported as pixels of output.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "petal/Image.h"

namespace {

std::vector<std::string> gamePictures() {
    std::vector<std::string> files;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(VELORA_SOURCE_DIR) + "/Images"))
        if (entry.is_regular_file() && entry.path().extension() == ".png")
            files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

void decodeAll(benchmark::State& state, const std::vector<std::string>& files) {
    std::int64_t pixels = 0;
    for (auto _ : state) {
        for (const std::string& file : files) {
            petal::Image image;
            if (!image.initWithImageFile(file))
                state.SkipWithError(("cannot decode " + file).c_str());
            pixels += static_cast<std::int64_t>(image.getWidth()) * image.getHeight();
            benchmark::DoNotOptimize(image.getData().data());
        }
    }
    state.SetItemsProcessed(pixels);
    state.counters["pictures"] = static_cast<double>(files.size());
}

void BM_DecodeEveryGamePicture(benchmark::State& state) {
    decodeAll(state, gamePictures());
}
BENCHMARK(BM_DecodeEveryGamePicture)->Unit(benchmark::kMillisecond);

void BM_DecodeBackground(benchmark::State& state) {
    decodeAll(state, {std::string(VELORA_SOURCE_DIR) + "/Images/Common/background_gameplay.png"});
}
BENCHMARK(BM_DecodeBackground)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
