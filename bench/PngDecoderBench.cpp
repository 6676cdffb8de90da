// Decoding the game's own PNG pictures (every one under Images/, read into memory first) to
// 8-bit RGBA: with Petal's picture entry (libpng, header checks included) and with libspng.
// The libspng run reports the ratio of the two times, measured in the same process one after
// the other; a decoder is worth switching to when it wins by more than 20 %.
#include <benchmark/benchmark.h>
#include <spng.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "petal/Image.h"

namespace {

struct Picture {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

const std::vector<Picture>& pictures() {
    static const std::vector<Picture> all = [] {
        std::vector<Picture> found;
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(VELORA_SOURCE_DIR "/Images")) {
            if (entry.path().extension() != ".png")
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            found.push_back({entry.path().string(),
                             std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {})});
        }
        return found;
    }();
    return all;
}

bool decodeWithPetal(const Picture& picture) {
    petal::Image image;
    return image.initWithImageData(picture.bytes.data(), picture.bytes.size());
}

bool decodeWithSpng(const Picture& picture, std::vector<std::uint8_t>& out) {
    spng_ctx* context = spng_ctx_new(0);
    if (!context)
        return false;
    spng_set_png_buffer(context, picture.bytes.data(), picture.bytes.size());
    std::size_t size = 0;
    bool ok = spng_decoded_image_size(context, SPNG_FMT_RGBA8, &size) == 0;
    if (ok) {
        out.resize(size);
        ok = spng_decode_image(context, out.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS) == 0;
    }
    spng_ctx_free(context);
    return ok;
}

double secondsForAll(bool spng) {
    std::vector<std::uint8_t> out;
    const auto start = std::chrono::steady_clock::now();
    for (const Picture& picture : pictures()) {
        bool ok = spng ? decodeWithSpng(picture, out) : decodeWithPetal(picture);
        benchmark::DoNotOptimize(ok);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_DecodeGamePicturesLibpng(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(secondsForAll(false));
    state.counters["pictures"] = static_cast<double>(pictures().size());
}
BENCHMARK(BM_DecodeGamePicturesLibpng)->Unit(benchmark::kMillisecond);

void BM_DecodeGamePicturesLibspng(benchmark::State& state) {
    double libpng = 0, libspng = 0;
    for (auto _ : state) {
        // Alternated within each iteration so that a busy machine slows both alike.
        libpng += secondsForAll(false);
        libspng += secondsForAll(true);
    }
    state.counters["libpng_over_libspng"] = libspng > 0 ? libpng / libspng : 0;
    state.counters["pictures"] = static_cast<double>(pictures().size());
}
BENCHMARK(BM_DecodeGamePicturesLibspng)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
