// Reading a configuration document at the maxima a document may hold (16 placements × 32
// networks and 50 promoted games), from its text to the delegate's two deliveries (the ad
// placements, then the sorted games), log lines included (written to /dev/null). Icons are not
// fetched. Target: under 2 ms in release.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "KiwoHTTPServiceX.h"
#include "KiwoServiceDelegate.h"
#include "petal/AutoreleasePool.h"
#include "petal/FileUtils.h"

namespace {

// Builds one large JSON text up front, then has a fresh client parse it in every iteration and
// hand the results to a counting delegate. Standard error points at /dev/null while the loop runs
// and is restored afterwards. The delegate's total is then compared with two deliveries per
// iteration, so a run in which parts were missing or incomplete is reported as an error and not as
// a fast time.
const char* const kNetworks[] = {"CHARTBOOST", "HEYZAP", "ADMOB",    "ADCOLONY",
                                 "VUNGLE",     "INMOBI", "LEADBOLT", "AIRPUSH",
                                 "MOBIGIRL",   "iADS",   "HOUSE_AD", "PLAYHAVEN"};
const char* const kTypes[] = {"Interstitial", "Banner", "Video"};

std::string document() {
    std::string text = "{\"crossPromoMode\":false,\"adPlacementPriorities\":[";
    const char* const tags[] = {"at_launch", "at_mid", "at_end"};
    for (std::size_t p = 0; p < KiwoHTTPServiceX::kMaxPlacements; ++p) {
        const std::string tag = p < 3 ? tags[p] : "placement_" + std::to_string(p);
        text +=
            std::string(p ? "," : "") + "{\"adPlacementTag\":\"" + tag + "\",\"adPriorities\":[";
        for (std::size_t n = 0; n < KiwoHTTPServiceX::kMaxNetworksPerPlacement; ++n) {
            // The modulus 12 must match the length of kNetworks. Since 7 and 12 share no factor,
            // twelve entries in a row get twelve different priorities out of order (0, 7, 2, 9,
            // ...). Entry 12 then repeats entry 0 in name, type and priority, so the list also
            // holds ties.
            text += std::string(n ? "," : "") + "{\"adNetworkName\":\"" + kNetworks[n % 12] +
                    "\",\"adTypeTag\":\"" + kTypes[n % 3] +
                    "\",\"priority\":" + std::to_string((n * 7) % 12) + "}";
        }
        text += "]}";
    }
    text += "],\"crossPromo\":{\"crossPromoDetails\":[";
    const int games = static_cast<int>(KiwoHTTPServiceX::kMaxPromotedGames);
    // With 50 games, game 0 gets priority 25, games 1 and 2 both get 24, and game 49 gets 0. The
    // key's ending runs from 10 to 59, so every key is unique and of the same length.
    for (int g = 0; g < games; ++g) {
        const std::string name = "Game" + std::to_string(g);
        // Priorities in reverse order with ties: the sort has real work to do.
        text += std::string(g ? "," : "") + "{\"priority\":" + std::to_string((games - g) / 2) +
                ",\"gameImpl\":{\"gameImplementationName\":\"" + name +
                "\",\"icon\":\"https://config.example.com/icons/" + name +
                ".png\",\"link\":\"market://details?id=com.kiwoapps." + name +
                "\",\"gameImplementationKey\":\"0f8e2c44-93aa-4c1e-b2d1-5a6b7c8d9e" +
                std::to_string(10 + g) + "\",\"packageName\":\"com.kiwoapps." + name + "\"}}";
    }
    return text + "]}}";
}

// A complete delivery adds 1, a null or short one adds 100, so the two kinds are not counted
// alike. Over 10 iterations the expected total is 20; one short list among them makes it 119.
struct Counter : KiwoServiceDelegate {
    void onCrossPromoResponse(petal::Array* games, bool) override {
        deliveries +=
            games != nullptr && games->count() == KiwoHTTPServiceX::kMaxPromotedGames ? 1 : 100;
    }
    void onAdMediationResponse(petal::Dictionary* placements) override {
        deliveries +=
            placements != nullptr && placements->count() == KiwoHTTPServiceX::kMaxPlacements ? 1
                                                                                             : 100;
    }
    int deliveries = 0;
};

void ParseDocument(benchmark::State& state) {
    const std::string text = document();
    // Flushed before the switch, so that text already buffered still reaches the real standard
    // error. The duplicate taken next is what allows it to be restored.
    std::fflush(stderr);
    const int savedError = ::dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY);
    ::dup2(nowhere, STDERR_FILENO);
    petal::FileUtils::sharedFileUtils()->setWritablePath("/tmp/velora-bench-config");
    Counter counter;
    for (auto _ : state) {
        KiwoHTTPServiceX* client = KiwoHTTPServiceX::create();
        client->setDelagate(&counter);
        client->setDownloadsIcons(false);
        client->parseResponseFromFile(text, KiwoHTTPServiceX::kWholeDocument);
        // Draining inside the loop counts the release of the client and its parsed objects as part
        // of the cost, and keeps them from piling up over the iterations.
        petal::AutoreleasePool::shared().drain();
    }
    // Flushed while the descriptor still points at /dev/null; otherwise leftover log lines would
    // come out on the restored standard error.
    std::fflush(stderr);
    ::dup2(savedError, STDERR_FILENO);
    ::close(nowhere);
    ::close(savedError);
    if (counter.deliveries != 2 * static_cast<int>(state.iterations()))
        state.SkipWithError("the delegate did not hear both parts every time");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ParseDocument)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
