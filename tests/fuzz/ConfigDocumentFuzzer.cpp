// The configuration document reader on any text, as the cache hands it over: whatever the
// text, the delegate hears each part exactly once (placements or none, a list that is never
// null), and the list is sorted by priority with a plain file name behind every icon path.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "CrossPromo.h"
#include "KiwoHTTPServiceX.h"
#include "KiwoServiceDelegate.h"
#include "petal/AutoreleasePool.h"
#include "petal/FileUtils.h"
#include "petal/Log.h"

namespace {

std::string folder;

struct Deliveries : KiwoServiceDelegate {
    void onCrossPromoResponse(petal::Array* games, bool) override {
        ++lists;
        if (games == nullptr) {
            std::abort();
        }
        int previous = INT32_MIN;
        for (petal::Ref* object : *games) {
            auto* game = static_cast<CrossPromo*>(object);
            const std::string& path = game->localImagePath();
            if (game->getPriority() < previous ||
                (!path.empty() && (path.compare(0, folder.size(), folder) != 0 ||
                                   path.find('/', folder.size()) != std::string::npos))) {
                std::abort();
            }
            previous = game->getPriority();
        }
    }
    void onAdMediationResponse(petal::Dictionary*) override { ++placements; }
    int lists = 0;
    int placements = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    petal::setLogSink([](const std::string&) {});
    char pattern[] = "/tmp/velora-fuzz-config-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (made == nullptr) {
        std::abort();
    }
    folder = std::string(made) + "/";
    std::atexit([] { std::filesystem::remove_all(folder); });
    petal::FileUtils::sharedFileUtils()->setWritablePath(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Deliveries deliveries;
    {
        petal::RefPtr<KiwoHTTPServiceX> client = KiwoHTTPServiceX::create();
        client->setDelagate(&deliveries);
        client->setDownloadsIcons(false);
        client->parseResponseFromFile(std::string(reinterpret_cast<const char*>(data), size),
                                      KiwoHTTPServiceX::kWholeDocument);
    }
    petal::AutoreleasePool::shared().drain();
    if (deliveries.lists != 1 || deliveries.placements != 1) {
        std::abort();
    }
    return 0;
}
