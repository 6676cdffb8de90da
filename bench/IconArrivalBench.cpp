// The frame during which the promoted games' icons arrive: 50 completed downloads, each a body as
// large as an icon may be (a noise PNG just under the 4 MB the icons are decoded from), handed to
// the configuration client in one frame, with the texture cache's dispatch of that frame. The
// decoding, scaling and writing happen on the decode threads and are waited for outside the
// measured time. Log lines are written to /dev/null. Target: under 8 ms in release.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "IconStore.h"
#include "KiwoHTTPServiceX.h"
#include "petal/AutoreleasePool.h"
#include "petal/FileUtils.h"
#include "petal/HttpRequest.h"
#include "petal/HttpResponse.h"
#include "petal/Image.h"
#include "petal/RefPtr.h"
#include "petal/TextureCache.h"

namespace {

constexpr int kIcons = 50;

// An RGB noise PNG of `side` × `side`: it packs into no fewer bytes than its pixels.
std::vector<char> noisePng(int side) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side) * side * 4);
    std::uint32_t state = 7;
    for (std::size_t i = 0; i < rgba.size(); ++i) {
        state = state * 1664525u + 1013904223u;
        rgba[i] = i % 4 == 3 ? 255 : static_cast<std::uint8_t>(state >> 24);
    }
    petal::Image image;
    std::vector<std::uint8_t> png;
    if (!image.initWithRGBAData(rgba.data(), side, side) || !image.encodePNG(true, png))
        return {};
    return std::vector<char>(png.begin(), png.end());
}

petal::RefPtr<petal::HttpResponse> completedDownload(const std::string& gameName,
                                                     const std::vector<char>& body) {
    petal::HttpRequest* request = petal::HttpRequest::create();
    request->setTag(gameName);
    auto response = petal::RefPtr<petal::HttpResponse>::adopt(new petal::HttpResponse(request));
    response->setSucceed(true);
    response->setResponseCode(200);
    response->setResponseData(body);
    return response;
}

void FiftyLargestIconsArriveInOneFrame(benchmark::State& state) {
    const std::vector<char> body = noisePng(1150);
    if (body.empty() || body.size() > IconStore::kMaxSourceBytes) {
        state.SkipWithError("no icon of the largest size could be made");
        return;
    }
    const std::string folder = "/tmp/velora-bench-icons/";
    std::filesystem::create_directories(folder);
    petal::FileUtils::sharedFileUtils()->setWritablePath(folder);
    std::fflush(stderr);
    const int savedError = ::dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY);
    ::dup2(nowhere, STDERR_FILENO);
    petal::TextureCache* pictures = petal::TextureCache::sharedTextureCache();
    petal::RefPtr<KiwoHTTPServiceX> client = KiwoHTTPServiceX::create();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<petal::RefPtr<petal::HttpResponse>> arrived;
        for (int icon = 0; icon < kIcons; ++icon)
            arrived.push_back(completedDownload("Icon" + std::to_string(icon), body));
        state.ResumeTiming();

        for (const auto& response : arrived)
            client->onImageDownLoaded(nullptr, response.get());
        pictures->dispatchAsyncLoads(nullptr);

        state.PauseTiming();
        pictures->waitForAsyncLoads();
        while (pictures->pendingAsyncLoads() > 0)
            pictures->dispatchAsyncLoads(nullptr);
        arrived.clear();
        petal::AutoreleasePool::shared().drain();
        state.ResumeTiming();
    }
    std::fflush(stderr);
    ::dup2(savedError, STDERR_FILENO);
    ::close(nowhere);
    ::close(savedError);
    state.counters["body_bytes"] = static_cast<double>(body.size());
    state.counters["icons_on_disk"] =
        static_cast<double>(std::distance(std::filesystem::directory_iterator(folder), {}));
    std::filesystem::remove_all(folder);
}
BENCHMARK(FiftyLargestIconsArriveInOneFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
