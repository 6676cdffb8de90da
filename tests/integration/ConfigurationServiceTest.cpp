/*
 * Drives KiwoHTTPServiceX against loopback servers and checks what its requests send, what the
 * delegate hears and what is left in the writable folder. A test puts an answer on the shared
 * nginx or on a FaultServer of its own, writes a cache if it needs one, makes the call and runs
 * frames by hand until the deliveries are in. Recorder turns deliveries into lines of text, so an
 * outcome is compared as a short list of strings. HttpClient, FileUtils and HostBridge are shared
 * by the whole process, so their settings must be made before the call that depends on them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "CrossPromo.h"
#include "CrossPromoX.h"
#include "FaultServer.h"
#include "FileOperation.h"
#include "HostBridge.h"
#include "IconStore.h"
#include "KiwoHTTPServiceX.h"
#include "LogCapture.h"
#include "NetworkAdObj.h"
#include "NginxServer.h"
#include "OffscreenTest.h"
#include "TempDirectory.h"
#include "Trace.h"
#include "VeloraSettings.h"
#include "petal/AutoreleasePool.h"
#include "petal/FileUtils.h"
#include "petal/HttpClient.h"
#include "petal/Image.h"
#include "petal/Sprite.h"
#include "petal/TextureCache.h"

namespace {

using petal::HttpClient;
using namespace std::chrono_literals;

const std::string kKey = VeloraSettings::kGameImplementationKey;

// A file that cannot be opened gives an empty string and no failure here, so a wrong path shows
// only later, in whatever is built from the text.
std::string readSource(const std::string& relative) {
    std::ifstream in(std::string(VELORA_SOURCE_DIR) + "/" + relative);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What the delegate heard, one line per delivery, in order.
std::string describe(petal::Dictionary* placements) {
    // No dictionary at all reads "ads none", an empty one just "ads", so an expectation can tell
    // the two apart.
    if (placements == nullptr) {
        return "ads none";
    }
    std::string line = "ads";
    for (const auto& entry : *placements) {
        line += " " + entry.first + "(";
        const char* blank = "";
        for (petal::Ref* object : *static_cast<petal::Array*>(entry.second)) {
            auto* network = static_cast<NetworkAdObj*>(object);
            // A network is written as name/id/priority/type. The second network of kPlacementsA
            // gives CHARTBOOST/1/0/Interstitial: its id is its place in the placement's list,
            // counted from 0, and its priority is 0 because the document names none.
            line += blank + std::string(network->getAdName()) + "/" +
                    std::to_string(network->getAdID()) + "/" +
                    std::to_string(network->getAdPriority()) + "/" + network->getAdType();
            blank = " ";
        }
        line += ")";
    }
    return line;
}

std::string describe(petal::Array* games, bool superMode) {
    // A null list and an empty one are different outcomes: null reads "games null" and loses the
    // mode, while an empty list still reads "games normal:" or "games super:".
    if (games == nullptr) {
        return "games null";
    }
    std::string line = superMode ? "games super:" : "games normal:";
    // Games are written in the order of the array, so the text also checks how the service sorted
    // them.
    for (petal::Ref* object : *games) {
        auto* game = static_cast<CrossPromo*>(object);
        line += " " + game->name() + "/" + std::to_string(game->getPriority());
    }
    return line;
}

// The objects are put into words at the moment of delivery, so later changes to the service's
// arrays and dictionaries cannot alter what was recorded. Tests that make several requests clear
// `deliveries` between them or count on from the earlier ones.
struct Recorder : KiwoServiceDelegate {
    void onCrossPromoResponse(petal::Array* games, bool superMode) override {
        deliveries.push_back(describe(games, superMode));
        // The last list that was not null is retained for tests that need the CrossPromo records
        // themselves. Clearing `deliveries` does not clear it.
        if (games != nullptr) {
            lastGames = games;
        }
    }
    void onAdMediationResponse(petal::Dictionary* placements) override {
        deliveries.push_back(describe(placements));
    }
    std::vector<std::string> deliveries;
    petal::RefPtr<petal::Array> lastGames;
};

// One promoted game as JSON. The name and icon are pasted in as they stand, so a name with
// characters that JSON reserves must be passed already escaped. An empty icon still writes the
// member, as "icon":"".
std::string game(const std::string& name, int priority, const std::string& icon = "") {
    return R"({"priority":)" + std::to_string(priority) +
           R"(,"gameImpl":{"gameImplementationName":")" + name + R"(","icon":")" + icon +
           R"(","link":"market://details?id=com.)" + name + R"(","gameImplementationKey":"k-)" +
           name + R"(","packageName":"com.)" + name + R"("}})";
}

// The answer's parts: A from the service, B as the cache holds it.
const std::string kPlacementsA =
    R"([{"adPlacementTag":"at_launch","adPriorities":[
        {"adNetworkName":"ADMOB","adTypeTag":"Banner","priority":2},
        {"adNetworkName":"CHARTBOOST","adTypeTag":"Interstitial"}]}])";
// Bee and Cat share priority 2 and Ant has 1, so the sorted list is Ant, Bee, Cat: the lowest
// number first and equals in the order of the document.
const std::string kGamesA = R"({"crossPromoDetails":[)" + game("Bee", 2) + "," + game("Ant", 1) +
                            "," + game("Cat", 2) + "]}";
const std::string kPlacementsB =
    R"([{"adPlacementTag":"at_end","adPriorities":[
        {"adNetworkName":"HEYZAP","adTypeTag":"Interstitial","priority":1}]}])";
const std::string kGamesB = R"({"crossPromoDetails":[)" + game("Dog", 5) + "]}";

std::string document(const std::string& mode, const std::string& placements,
                     const std::string& games) {
    // Arguments are raw JSON, and an empty one leaves its member out altogether. So document("",
    // kPlacementsB, kGamesB) has no crossPromoMode, and a mode that is to be a JSON string must
    // bring its own quotes.
    std::string members;
    auto add = [&members](const std::string& name, const std::string& value) {
        if (!value.empty()) {
            // The first member written opens with a quote alone, later ones with a comma before
            // it, so a missing first argument leaves no stray comma.
            members += (members.empty() ? "\"" : ",\"") + name + "\":" + value;
        }
    };
    add("crossPromoMode", mode);
    add("adPlacementPriorities", placements);
    add("crossPromo", games);
    return "{" + members + "}";
}

const std::string kDocumentA = document("true", kPlacementsA, kGamesA);
const std::string kDocumentB = document("", kPlacementsB, kGamesB);
const std::string kAdsA = "ads at_launch(ADMOB/0/2/Banner CHARTBOOST/1/0/Interstitial)";
const std::string kAdsB = "ads at_end(HEYZAP/0/1/Interstitial)";
const std::string kGamesASuper = "games super: Ant/1 Bee/2 Cat/2";
// The same games without super mode, as heard when the answer's crossPromoMode is missing or is
// not a boolean.
const std::string kGamesANormal = "games normal: Ant/1 Bee/2 Cat/2";
const std::string kGamesB_ = "games normal: Dog/5";
// A list that was delivered but holds no games, as opposed to "games null".
const std::string kNoGames = "games normal:";

// The bytes of a PNG of `width` × `height` grey pixels, or of noise, which packs into no fewer
// bytes than its pixels ("" when it cannot be made).
std::string pngOf(int width, int height, bool noise = false) {
    petal::Image picture;
    // Four bytes to a pixel, all of them 200, so without noise the alpha is 200 as well.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height) * 4, 200);
    std::uint32_t state = 12345;
    for (std::size_t i = 0; noise && i < rgba.size(); ++i) {
        // A linear congruential generator with a fixed start, so the picture is the same on each
        // run. The top byte is taken because the low bits of such a generator repeat after short
        // periods. Bytes 3, 7, 11 and so on are the alpha and stay at 255.
        state = state * 1664525u + 1013904223u;
        rgba[i] = i % 4 == 3 ? 255 : static_cast<std::uint8_t>(state >> 24);
    }
    // The PNG is made by writing it to a scratch folder and reading it back. The folder lives only
    // as long as this call, so the bytes have to be read before the function returns.
    TempDirectory scratch;
    if (!picture.initWithRGBAData(rgba.data(), width, height) ||
        !picture.savePNG(scratch.file("icon.png"), false)) {
        return "";
    }
    return scratch.read("icon.png");
}

// The service's own site (map and locations) on a loopback nginx, plus an address that answers
// a good document with an error status.
NginxServer::Options serviceOptions() {
    NginxServer::Options options;
    options.httpConfig = readSource("service/nginx/gik-map.conf");
    // The document is placed between single quotes in nginx's configuration, where a single quote
    // would end it and a dollar sign would start a variable. kDocumentA must therefore hold
    // neither.
    options.serverConfig = readSource("service/nginx/locations.conf") +
                           "\nlocation ^~ /down/ {\n  default_type application/json;\n"
                           "  return 503 '" +
                           kDocumentA + "';\n}\n";
    return options;
}

// Holds what a test shares with the client: the server, the writable folder, the delegate and the
// service itself. Tests arrange these, call makeGameImplementationCall and let
// framesUntilDelivered do the work a running game would do in its frames.
class ConfigurationServiceTest : public petal::test::OffscreenTest {
protected:
    // One nginx serves the whole suite. A document published by one test is still there for the
    // next, so a test that asks it for the key's document has to publish, or remove, that document
    // first.
    static void SetUpTestSuite() { nginx = new NginxServer(serviceOptions()); }
    static void TearDownTestSuite() {
        delete nginx;
        nginx = nullptr;
    }
    void SetUp() override {
        OffscreenTest::SetUp();
        // A fatal failure in SetUp keeps the test's body from running, so a server that did not
        // start is reported with its own log instead of as a row of timeouts.
        ASSERT_TRUE(nginx->running()) << nginx->errorLog();
        // The folder belongs to this test alone, so it starts without a cache, an info file or
        // icons, and a first request finds no earlier answer to ask about.
        petal::FileUtils::sharedFileUtils()->setWritablePath(data.path());
        setNetworkStatus(2);
    }
    void TearDown() override {
        // The HTTP client goes first, while the service and the recorder that its responses lead
        // to still exist. The observer and the host's method are process-wide and would otherwise
        // carry over into the next test.
        HttpClient::destroyInstance();
        HttpClient::setSendObserver(nullptr);
        HostBridge::unregisterAllMethods();
        service.reset();
        OffscreenTest::TearDown();
    }

    static void setNetworkStatus(int status) {
        // Stands in for the host's reachability call. The status is captured by value, so a change
        // takes another registration under the same name, which is how tests go offline after
        // SetUp has said 2.
        HostBridge::registerMethod(
            HostBridge::kAdsHandler, "NetworkIsPresent", "()I",
            [status](const std::vector<HostArg>&) { return HostValue::ofInt(status); });
    }
    // Puts the key's document on nginx, or with no text removes it so that the service has nothing
    // to answer with. A failed ASSERT here ends only this function: the test is marked as failed
    // but carries on.
    static void publish(const std::optional<std::string>& text) {
        const std::string path = nginx->documentRoot() + "/games/" + kKey + ".json";
        if (text) {
            ASSERT_TRUE(nginx->addFile("games/" + kKey + ".json", *text));
        } else {
            std::remove(path.c_str());
        }
    }
    // A fresh client with `recorder` as its delegate, pointed at `base` on the service.
    KiwoHTTPServiceX* client(const std::string& base = "") {
        // A service keeps its placements and its mode from one request to the next, so tests take
        // a new one wherever an earlier answer must not show in the result. The fixture's RefPtr
        // owns it, and the returned pointer is good until the next call of client().
        service = KiwoHTTPServiceX::create();
        service->setDelagate(&recorder);
        service->setServiceUrl(nginx->url(base));
        return service;
    }
    // Runs frames until `count` deliveries have arrived and no transfer or icon is left to
    // finish (bounded).
    bool framesUntilDelivered(std::size_t count) {
        petal::TextureCache* pictures = petal::TextureCache::sharedTextureCache();
        for (int frame = 0; frame < 20000; ++frame) {
            // Nothing arrives by itself in a test: responses are handed out by the first call and
            // finished background loads by the second. Both are needed in each turn, since a
            // response may hand over an icon that then counts as a pending load.
            HttpClient::getInstance()->dispatchResponses();
            pictures->dispatchAsyncLoads(nullptr);
            // The count is a minimum, so a surplus delivery does not stop the wait; callers find
            // it by comparing the whole list. Waiting for transfers and loads as well means that
            // files can be checked as soon as this returns. With the count already reached, a call
            // simply drains what is left.
            if (recorder.deliveries.size() >= count &&
                HttpClient::getInstance()->getPendingCount() == 0 &&
                pictures->pendingAsyncLoads() == 0) {
                return true;
            }
            // With 20,000 turns of at least 1 ms each, a wait that cannot succeed gives up after
            // 20 seconds or a little more.
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }
    std::optional<std::string> cache() const {
        std::ifstream in(data.file("ads.data"), std::ios::binary);
        // A missing file is kept apart from an empty one, so a test can also expect that no cache
        // was created.
        if (!in) {
            return std::nullopt;
        }
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static NginxServer* nginx;
    TempDirectory data;
    // The service is given the plain address of this object. It is declared before `service`, so
    // it is destroyed after it.
    Recorder recorder;
    petal::RefPtr<KiwoHTTPServiceX> service;
};
NginxServer* ConfigurationServiceTest::nginx = nullptr;

// The ids start again at 0 in each placement, and networks keep the order of the document whatever
// their priority: in at_launch ADMOB with priority 1 comes after HEYZAP with priority 2.
const std::string kSampleAds =
    "ads at_end(CHARTBOOST/0/1/Interstitial HEYZAP/1/2/Interstitial ADCOLONY/2/3/Video) "
    "at_launch(CHARTBOOST/0/1/Interstitial HEYZAP/1/2/Interstitial ADMOB/2/1/Banner "
    "HOUSE_AD/3/2/Banner) at_mid(HEYZAP/0/1/Interstitial CHARTBOOST/1/2/Interstitial)";
const std::string kSampleGames =
    "games normal: PuddlePals/1 MoonberryBakery/2 PipsPetSpa/3 StarlitBallet/4 SunnySeaside/5 "
    "TwirlyTeaParty/6 BubbletownBath/7 GlimmerGarden/8 SnowdropSweets/9 RainbowRollerRink/10";

// One request and its outcome. `published` and `cached` are set up before the call, `deliveries`
// is the complete list expected, and `stores` selects which of the two texts "ads.data" must hold
// afterwards.
struct Case {
    const char* name;
    int networkStatus;                     // 2 reachable
    std::optional<std::string> published;  // none: the service answers 404 with an HTML page
    std::optional<std::string> cached;     // "ads.data" before the request; none: no file
    bool sampleReadable;                   // the packaged SampleJson.txt
    std::string base;                      // where on the service the client asks
    std::size_t maxBody;                   // the HTTP client's body limit; 0: the default
    std::vector<std::string> deliveries;
    bool stores;  // "ads.data" holds the answer afterwards; otherwise it is unchanged
};

// Every document is read the way the game reads it, from the service or the cache, and heard
// by the delegate in the order it is told.
TEST_F(ConfigurationServiceTest, DocumentsAndWhatTheDelegateHears) {
    // The first placement is sound and the second is not. It shows that placements are taken all
    // together or not at all: at_launch must not appear in what the delegate hears.
    const std::string nullSecond =
        R"([{"adPlacementTag":"at_launch","adPriorities":[
            {"adNetworkName":"ADMOB","adTypeTag":"Banner","priority":2},
            {"adNetworkName":"CHARTBOOST","adTypeTag":"Interstitial"}]},
           {"adPlacementTag":"at_mid","adPriorities":null}])";
    // The ad part and the games part fall back to the cache separately: an answer with good
    // placements and no games gives kAdsA with kGamesB_. Storing is stricter, as both parts must
    // be usable and the status a success. In the over-long document the padding alone is
    // kMaxDocumentBytes spaces and the rest is document A without its opening brace, so it is
    // sound JSON refused for its length.
    const Case cases[] = {
        {"full answer, stored, dictionary then list",
         2,
         kDocumentA,
         kDocumentB,
         true,
         "",
         0,
         {kAdsA, kGamesASuper},
         true},
        {"404 with an HTML page: the whole cache",
         2,
         std::nullopt,
         kDocumentB,
         true,
         "",
         0,
         {kAdsB, kGamesB_},
         false},
        {"good ad part, no cross-promotion part",
         2,
         document("", kPlacementsA, ""),
         kDocumentB,
         true,
         "",
         0,
         {kAdsA, kGamesB_},
         false},
        {"second placement without networks: none of the answer's kept, the cache's read",
         2,
         document("", nullSecond, kGamesA),
         kDocumentB,
         true,
         "",
         0,
         {kAdsB, kGamesANormal},
         false},
        {"crossPromoMode as a string is ignored",
         2,
         document(R"("TRUE")", kPlacementsA, kGamesA),
         kDocumentB,
         true,
         "",
         0,
         {kAdsA, kGamesANormal},
         true},
        {"error status with a good document: delivered, not stored",
         2,
         kDocumentA,
         kDocumentB,
         true,
         "/down",
         0,
         {kAdsA, kGamesASuper},
         false},
        {"body over the client's limit: the cache",
         2,
         kDocumentA,
         kDocumentB,
         true,
         "",
         64,
         {kAdsB, kGamesB_},
         false},
        {"document longer than a document may be: the cache",
         2,
         "{\"pad\":\"" + std::string(KiwoHTTPServiceX::kMaxDocumentBytes, ' ') + "\"," +
             kDocumentA.substr(1),
         kDocumentB,
         true,
         "",
         0,
         {kAdsB, kGamesB_},
         false},
        {"promote nothing: an empty list, stored",
         2,
         R"({"promoteNothing":true,"adPlacementPriorities":)" + kPlacementsA +
             R"(,"crossPromo":{"crossPromoDetails":[]}})",
         kDocumentB,
         true,
         "",
         0,
         {kAdsA, kNoGames},
         true},
        {"promote nothing with games listed: the cache's list",
         2,
         R"({"promoteNothing":true,"adPlacementPriorities":)" + kPlacementsA +
             R"(,"crossPromo":{"crossPromoDetails":[)" + game("Eel", 1) + "]}}",
         kDocumentB,
         true,
         "",
         0,
         {kAdsA, kGamesB_},
         false},
        {"an empty list by accident: the cache's list",
         2,
         document("", kPlacementsA, R"({"crossPromoDetails":[]})"),
         kDocumentB,
         true,
         "",
         0,
         {kAdsA, kGamesB_},
         false},
        {"reachability 1: the cache, no request",
         1,
         kDocumentA,
         kDocumentB,
         true,
         "",
         0,
         {kAdsB, kGamesB_},
         false},
        {"offline first run: the packaged sample",
         0,
         kDocumentA,
         std::nullopt,
         true,
         "",
         0,
         {kSampleAds, kSampleGames},
         false},
        {"neither file readable",
         0,
         kDocumentA,
         std::nullopt,
         false,
         "",
         0,
         {"ads none", kNoGames},
         false},
        {"cache unreadable as JSON",
         0,
         kDocumentA,
         std::string("{\"adPlace"),
         true,
         "",
         0,
         {"ads none", kNoGames},
         false},
        {"cache with an empty crossPromoDetails",
         0,
         kDocumentA,
         document("", kPlacementsB, R"({"crossPromoDetails":[]})"),
         true,
         "",
         0,
         {kAdsB, kNoGames},
         false},
        {"cache without an ad part still answers the list",
         0,
         kDocumentA,
         document("", "", kGamesB),
         true,
         "",
         0,
         {"ads none", kGamesB_},
         false},
    };
    // A folder without SampleJson.txt, used as the resource directory when the packaged sample is
    // to be missing.
    TempDirectory noResources;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.deliveries.clear();
        std::remove(data.file("ads.data").c_str());
        // The info file beside the cache has to go too. A row that stores an answer leaves one
        // behind, and it would then describe the text the next row writes to "ads.data", changing
        // whether that cache is used and what the request asks.
        std::remove(data.file("ads.data.info").c_str());
        if (c.cached) {
            ASSERT_TRUE(data.write("ads.data", *c.cached));
        }
        publish(c.published);
        // Status 0 and status 1 both mean no request in these rows, even though a document is
        // published. Only 2 goes to the service.
        setNetworkStatus(c.networkStatus);
        petal::FileUtils::sharedFileUtils()->setResourceDirectory(
            c.sampleReadable ? VELORA_IMAGES_DIR : noResources.path());
        // The client is destroyed at the end of each row, so the limit is set anew each time. A
        // limit of 64 bytes is far below the length of document A, which makes the transfer fail
        // before there is a document to read.
        HttpClient::getInstance()->setMaxResponseSize(c.maxBody != 0 ? c.maxBody : 16u << 20);

        KiwoHTTPServiceX* under = client(c.base);
        under->setDownloadsIcons(false);
        under->makeGameImplementationCall(kKey, "", "");
        ASSERT_TRUE(framesUntilDelivered(c.deliveries.size()));
        // Comparing the whole list checks the order, ads before games, and that nothing was
        // delivered twice.
        EXPECT_EQ(recorder.deliveries, c.deliveries);
        // Both sides are optional, so a row without a cache that stores nothing expects no file at
        // all. In the offline first run both are empty, which shows that reading the sample does
        // not create a cache.
        EXPECT_EQ(cache(), c.stores ? c.published : c.cached);
        HttpClient::destroyInstance();
    }
}

// A transfer that breaks off brings no body: the cache answers and stays as it was.
TEST_F(ConfigurationServiceTest, BrokenOffTransferFallsBackToTheCache) {
    FaultServer faults;
    ASSERT_TRUE(data.write("ads.data", kDocumentB));
    service = KiwoHTTPServiceX::create();
    service->setDelagate(&recorder);
    // The fault is chosen by the path, so the service's own path is simply appended to it. The
    // client is set up by hand here because client() would point it at nginx.
    service->setServiceUrl(faults.url("/truncate/4000"));
    service->makeGameImplementationCall(kKey, "", "");
    ASSERT_TRUE(framesUntilDelivered(2));
    // Both halves come from the cache. Exactly two entries also means that the broken transfer was
    // not delivered first and then corrected.
    EXPECT_EQ(recorder.deliveries, (std::vector<std::string>{kAdsB, kGamesB_}));
    EXPECT_EQ(cache(), kDocumentB);
}

// A hostile answer far past every maximum: 400 promoted games, 100 placements, the first of them
// with 400 networks, each list ending in a broken entry. The first entries of each list are read
// and the rest dropped unread with one line per list; the sorts keep their described order and
// steps, and the log stays within a few thousand lines.
TEST_F(ConfigurationServiceTest, AnswerPastTheMaximaKeepsTheFirstEntriesAndLogsTheRestOnce) {
    const std::size_t games = 400;
    const std::size_t placements = 100;
    const std::size_t networks = 400;
    std::string text =
        R"({"adPlacementPriorities":[{"adPlacementTag":"at_launch","adPriorities":[)";
    // 399 networks and the closing null make 400 entries. The priorities run 0, 2, 4, 1, 3 and
    // repeat.
    for (std::size_t n = 0; n + 1 < networks; ++n) {
        text += R"({"adNetworkName":"ADMOB","adTypeTag":"Banner","priority":)" +
                std::to_string(n * 7 % 5) + "},";
    }
    text += "null]}";
    // at_launch, p1 to p98 and the closing null make 100 placements.
    for (std::size_t p = 1; p + 1 < placements; ++p) {
        text += R"(,{"adPlacementTag":"p)" + std::to_string(p) +
                R"(","adPriorities":[{"adNetworkName":"HEYZAP","priority":1}]})";
    }
    text += R"(,null],"crossPromo":{"crossPromoDetails":[)";
    std::vector<std::pair<int, std::string>> expected;
    for (std::size_t g = 0; g + 1 < games; ++g) {
        // The priorities count down and wrap: G0 has 400 % 7 = 1, G1 has 0, G2 has 6. The list is
        // thus far from sorted and full of equal priorities, which puts the stability of the sort
        // to the test.
        const int priority = static_cast<int>((games - g) % 7);
        const std::string name = "G" + std::to_string(g);
        text += game(name, priority) + ",";
        // Only the first kMaxPromotedGames of the document are expected, chosen before sorting. A
        // later game with priority 0 must not push its way in.
        if (g < KiwoHTTPServiceX::kMaxPromotedGames) {
            expected.emplace_back(priority, name);
        }
    }
    text += "7]}}";
    // The text has to stay within the length allowed for a document. Otherwise it would be refused
    // as a whole and the limits on entries would not be reached.
    ASSERT_LE(text.size(), KiwoHTTPServiceX::kMaxDocumentBytes);
    // A stable sort, because games with equal priority keep the document's order. The result
    // begins with G1/0 G8/0 G15/0, the games whose number makes 400 - g divisible by 7.
    std::stable_sort(expected.begin(), expected.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string expectedGames = "games normal:";
    for (const auto& entry : expected) {
        expectedGames += " " + entry.second + "/" + std::to_string(entry.first);
    }

    FaultServer faults;
    faults.setAnswer("/rest/game/impl/" + kKey, 200, text);
    client()->setDownloadsIcons(false);
    // client() has pointed the service at nginx; this second address replaces it before the call
    // is made.
    service->setServiceUrl(faults.url(""));
    LogCapture log;
    service->makeGameImplementationCall(kKey, "", "");
    ASSERT_TRUE(framesUntilDelivered(2));

    ASSERT_EQ(recorder.deliveries.size(), 2u);
    EXPECT_EQ(recorder.deliveries[1], expectedGames);
    petal::Dictionary* ads = service->getAdPlacementDictionay();
    // The dictionary is read from the service itself, since the recorded text would be long to
    // compare. Its count shows that placements after the first 16 were dropped.
    EXPECT_EQ(ads->count(), KiwoHTTPServiceX::kMaxPlacements);
    auto* atLaunch = static_cast<petal::Array*>(ads->objectForKey("at_launch"));
    ASSERT_NE(atLaunch, nullptr);
    EXPECT_EQ(atLaunch->count(), KiwoHTTPServiceX::kMaxNetworksPerPlacement);
    EXPECT_EQ(log.count("SDK::adPlacementPriorities holds 100 entries: only the first 16 are read"),
              1);
    EXPECT_EQ(log.count("SDK::adPlacementPriorities[0].adPriorities holds 400 entries: only the "
                        "first 32 are read"),
              1);
    EXPECT_EQ(log.count("SDK::crossPromo.crossPromoDetails holds 400 entries: only the first 50 "
                        "are read"),
              1);
    // The sort logs 50 × 49 = 2,450 lines for 50 games. At the same rate the 400 games of the
    // document would make 400 × 399 = 159,600, so the limit on entries is also what keeps the log
    // short.
    EXPECT_EQ(log.count("Sorted Array y=="), 50 * 49);
    EXPECT_LT(log.lines().size(), 10000u);
    // The answer is accepted and stored byte for byte. Its broken entries stand last in their
    // lists, beyond the entries that are read, so they do not count against it.
    EXPECT_EQ(cache(), text);
}

// An answer the client does not accept changes nothing in the writable folder and merges
// nothing it did not read whole: a 503 with a good document is delivered but fetches no icon; an
// answer whose last placement and last game are broken merges none of its placements and
// fetches no icon. Only an accepted answer replaces the icon.
TEST_F(ConfigurationServiceTest, RefusedAnswersWriteNothingAndMergeNothing) {
    FaultServer faults;
    const std::string newIcon = pngOf(5, 5);
    faults.setAnswer("/icons/Dog.png", 200, newIcon, "image/png");
    const std::string games =
        R"({"crossPromoDetails":[)" + game("Dog", 1, faults.url("/icons/Dog.png")) + "]}";
    // The 7 is the second entry of a short list, well within the entries that are read, so unlike
    // in the test before it spoils the whole list.
    const std::string brokenGames =
        R"({"crossPromoDetails":[)" + game("Dog", 1, faults.url("/icons/Dog.png")) + ",7]}";
    const std::string brokenPlacements =
        R"([{"adPlacementTag":"at_launch","adPriorities":[
            {"adNetworkName":"ADMOB","adTypeTag":"Banner","priority":2}]},
           {"adPlacementTag":"at_mid","adPriorities":null}])";
    // Not a picture at all: the file is only compared byte for byte to see whether it was
    // replaced.
    const std::string oldIcon = "the icon the cache's answer brought";
    const struct {
        const char* name;
        int status;
        std::string answer;
        std::vector<std::string> deliveries;
        bool accepted;
    } cases[] = {
        {"503 with a good document",
         503,
         document("", kPlacementsA, games),
         {kAdsA, "games normal: Dog/1"},
         false},
        {"broken last placement and last game",
         200,
         document("", brokenPlacements, brokenGames),
         {kAdsB, kGamesB_},
         false},
        {"accepted", 200, document("", kPlacementsA, games), {kAdsA, "games normal: Dog/1"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cache and the old icon are written anew for each case, so that each starts from the
        // same folder whatever the one before did.
        ASSERT_TRUE(data.write("ads.data", kDocumentB));
        ASSERT_TRUE(data.write("Dog.png", oldIcon));
        faults.setAnswer("/rest/game/impl/" + kKey, c.status, c.answer);
        recorder.deliveries.clear();
        // The server's list of requests keeps growing over the cases, so each one looks only at
        // the difference.
        const std::size_t requestsBefore = faults.requests().size();
        client()->setServiceUrl(faults.url(""));
        service->makeGameImplementationCall(kKey, "", "");
        ASSERT_TRUE(framesUntilDelivered(2));
        EXPECT_EQ(recorder.deliveries, c.deliveries);
        // An accepted answer makes two requests, the document and Dog's icon; the others make one.
        // The cached document B names Dog as well, but with an empty icon, so falling back to it
        // asks for nothing more.
        EXPECT_EQ(faults.requests().size() - requestsBefore, c.accepted ? 2u : 1u);
        EXPECT_EQ(cache(), c.accepted ? c.answer : kDocumentB);
        // The file is the old icon exactly when the answer was not accepted.
        EXPECT_EQ(data.read("Dog.png") == oldIcon, !c.accepted);
        HttpClient::destroyInstance();
    }
}

// Icons come a few at a time against a server that holds every connection open: the rest wait
// in a queue, so a long list cannot use up the descriptors the game needs for its files.
TEST_F(ConfigurationServiceTest, IconDownloadsRunAFewAtATimeAndTheRestWait) {
    FaultServer faults;
    // The number must be greater than kIconDownloadsAtOnce, or there would be no icon left to wait
    // in the queue.
    const std::size_t games = 12;
    std::string details = R"({"crossPromoDetails":[)";
    for (std::size_t g = 0; g < games; ++g) {
        details += (g ? "," : "") + game("G" + std::to_string(g), 1,
                                         faults.url("/hang/G" + std::to_string(g) + ".png"));
    }
    const std::string text = document("", kPlacementsA, details + "]}");
    faults.setAnswer("/rest/game/impl/" + kKey, 200, text);
    client()->setServiceUrl(faults.url(""));
    service->makeGameImplementationCall(kKey, "", "");
    // framesUntilDelivered cannot be used here: it waits until no transfer is pending, and the
    // held icons stay pending until releaseHeld is called. This loop stops as soon as the delegate
    // has heard both parts, which also shows that the deliveries do not wait for icons.
    for (int frame = 0; frame < 20000 && recorder.deliveries.size() < 2; ++frame) {
        HttpClient::getInstance()->dispatchResponses();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(recorder.deliveries.size(), 2u);
    // The queued icons are not counted as pending in the client: only those handed to it are, and
    // there are exactly as many as may run at once.
    EXPECT_EQ(HttpClient::getInstance()->getPendingCount(), KiwoHTTPServiceX::kIconDownloadsAtOnce);
    // Pending in the client does not yet mean received by the server. Waiting for the document and
    // the first icons makes sure that those connections are really being held before they are
    // released.
    ASSERT_TRUE(faults.waitForRequests(1 + KiwoHTTPServiceX::kIconDownloadsAtOnce));
    faults.releaseHeld();
    // Both deliveries are already recorded, so this call serves to run the remaining icons to
    // their end. Afterwards the server has seen 1 + 12 = 13 requests.
    ASSERT_TRUE(framesUntilDelivered(2));
    EXPECT_EQ(faults.requests().size(), 1 + games);
    EXPECT_LE(faults.mostConnectionsAtOnce(), KiwoHTTPServiceX::kIconDownloadsAtOnce);
}

// The frame that receives icons only hands them over: they are decoded, scaled down and written
// on a worker. A wide icon is written scaled to fit 512 × 512 with its proportions; one past the
// source limits is not written; nor is one that would take the folder's icons past their total.
TEST_F(ConfigurationServiceTest, IconsAreScaledOffTheFrameAndBoundedOnDisk) {
    FaultServer faults;
    // Wide is noise so that its scaled file remains large, which the second half of the test
    // depends on. Huge is plain grey and packs into a small file, so it is refused for its
    // dimensions.
    faults.setAnswer("/icons/wide.png", 200, pngOf(1024, 768, true), "image/png");
    faults.setAnswer("/icons/huge.png", 200, pngOf(2100, 2100), "image/png");
    const std::string text =
        document("", kPlacementsA,
                 R"({"crossPromoDetails":[)" + game("Wide", 1, faults.url("/icons/wide.png")) +
                     "," + game("Huge", 2, faults.url("/icons/huge.png")) + "]}");
    faults.setAnswer("/rest/game/impl/" + kKey, 200, text);
    petal::TextureCache* pictures = petal::TextureCache::sharedTextureCache();

    client()->setServiceUrl(faults.url(""));
    service->makeGameImplementationCall(kKey, "", "");
    for (int frame = 0; frame < 20000 && (recorder.deliveries.size() < 2 ||
                                          HttpClient::getInstance()->getPendingCount() > 0);
         ++frame) {
        // Only responses are dispatched, not background loads. Whatever the service hands to the
        // worker therefore stays counted as pending and can be checked below.
        HttpClient::getInstance()->dispatchResponses();
        std::this_thread::sleep_for(1ms);
    }
    // The document and the two icons.
    ASSERT_EQ(faults.requests().size(), 3u);
    // The sweep of icons no game names and both icons handed over, none waited for.
    EXPECT_EQ(pictures->pendingAsyncLoads(), 3u);
    ASSERT_TRUE(framesUntilDelivered(2));
    petal::Image wide;
    ASSERT_TRUE(wide.initWithImageFile(data.file("Wide.png")));
    // 1024 × 768 is halved to 512 × 384: the longer side comes down to kMaxSide and the other
    // keeps the proportion of 3 to 4.
    EXPECT_EQ(wide.getWidth(), IconStore::kMaxSide);
    EXPECT_EQ(wide.getHeight(), IconStore::kMaxSide * 3 / 4);
    EXPECT_FALSE(wide.hasAlpha());
    EXPECT_FALSE(std::filesystem::exists(data.file("Huge.png")));

    // The folder's icons already take nearly all the room (Huge's file, which no download
    // replaces): the icon is not written.
    std::remove(data.file("Wide.png").c_str());
    // The filler bears the name of a game in the answer, so the sweep leaves it alone, and since
    // Huge's download is refused nothing overwrites it. That leaves 100,000 bytes of room. The
    // scaled icon has 512 × 384 = 196,608 pixels of noise, too many to fit even at one byte a
    // pixel.
    ASSERT_TRUE(data.write("Huge.png", std::string(IconStore::kMaxFolderBytes - 100000, 'x')));
    LogCapture log;
    HttpClient::destroyInstance();
    recorder.deliveries.clear();
    // The same answer is requested once more by a fresh service and a fresh HTTP client, so that
    // only the state of the folder differs from the first half.
    client()->setServiceUrl(faults.url(""));
    service->makeGameImplementationCall(kKey, "", "");
    ASSERT_TRUE(framesUntilDelivered(2));
    EXPECT_FALSE(std::filesystem::exists(data.file("Wide.png")));
    EXPECT_EQ(log.count("SDK::icon " + data.file("Wide.png") + " not saved: the icons would take"),
              1);
    EXPECT_EQ(log.count("Image saved unsuccessfully"), 1);
}

// The request's two forms as they leave the client.
struct SentRequest {
    std::string url;
    std::vector<std::string> headers;
};

std::vector<SentRequest>& observeRequests() {
    // The vector is static because the observer stays registered beyond this function and may add
    // to it at any time until TearDown removes it. It is emptied at each call, so a test sees only
    // its own requests. The reference is live: tests read it again after further calls.
    static std::vector<SentRequest> sent;
    sent.clear();
    HttpClient::setSendObserver([](const petal::HttpRequest& request) {
        sent.push_back({request.getUrl(), request.getHeaders()});
    });
    return sent;
}

TEST_F(ConfigurationServiceTest, NotSignedInPutsTheKeyInTheAddress) {
    publish(kDocumentA);
    std::vector<SentRequest>& sent = observeRequests();
    client()->setDownloadsIcons(false);
    service->makeGameImplementationCall(kKey, "", "");
    ASSERT_TRUE(framesUntilDelivered(2));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].url, nginx->url("/rest/game/impl/" + kKey));
    // There is no token to send, and as the folder holds no cache there is no If-None-Match
    // either.
    EXPECT_TRUE(sent[0].headers.empty());
    EXPECT_EQ(recorder.deliveries, (std::vector<std::string>{kAdsA, kGamesASuper}));
}

// Every request names the build, so that the service's logs can tell builds apart.
TEST_F(ConfigurationServiceTest, RequestsNameTheBuildsVersionAndPlatform) {
    FaultServer faults;
    // No answer is set for the icon's address. Only the head of that request matters, not what
    // comes back.
    faults.setAnswer("/rest/game/impl/" + kKey, 200,
                     document("", kPlacementsA,
                              R"({"crossPromoDetails":[)" +
                                  game("Puzzle", 1, faults.url("/icons/Puzzle.png")) + "]}"));
    client()->setServiceUrl(faults.url(""));
    service->makeGameImplementationCall(kKey, "", "");
    ASSERT_TRUE(framesUntilDelivered(2));
    // The line breaks at both ends make the search match the complete header line, so extra text
    // before or after the version and platform would fail it.
    const std::string agent = std::string("\r\nUser-Agent: Velora/") +
                              VeloraSettings::kBuildVersion + " (" +
                              VeloraSettings::kBuildPlatform + ")\r\n";
    // The heads are taken from the server, as they came over the connection. The headers seen by
    // the send observer do not include the User-Agent, as the test before shows with its empty
    // list.
    const std::vector<std::string> heads = faults.requests();
    ASSERT_EQ(heads.size(), 2u);  // the document and the icon
    for (const std::string& head : heads) {
        EXPECT_NE(head.find(agent), std::string::npos) << head;
    }
}

// The cache this build fetched for the key is revalidated: the next request asks with its ETag,
// nginx answers 304 and the cached answer is delivered, unchanged; a new document is fetched
// whole. Icons of games the accepted answer no longer names leave the folder.
TEST_F(ConfigurationServiceTest, TheCachedAnswerIsRevalidatedWithItsETag) {
    publish(kDocumentA);
    // Two files beside the cache: an icon that no game in the answer names, and a settings file
    // that is no icon. The sweep must remove the first and keep the second, even with icon
    // downloads turned off.
    ASSERT_TRUE(data.write("Gone.png", "an icon of a game no longer promoted"));
    ASSERT_TRUE(data.write("UserDefault.xml", "<settings/>"));
    std::vector<SentRequest>& sent = observeRequests();
    client()->setDownloadsIcons(false);
    service->makeGameImplementationCall(kKey, "", "");
    ASSERT_TRUE(framesUntilDelivered(2));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].headers.empty());
    EXPECT_FALSE(std::filesystem::exists(data.file("Gone.png")));
    EXPECT_TRUE(std::filesystem::exists(data.file("UserDefault.xml")));

    LogCapture log;
    recorder.deliveries.clear();
    // A new service object, so nothing remembered by the first one can supply the ETag.
    client()->setDownloadsIcons(false);
    service->makeGameImplementationCall(kKey, "", "");
    ASSERT_TRUE(framesUntilDelivered(2));
    ASSERT_EQ(sent.size(), 2u);
    ASSERT_EQ(sent[1].headers.size(), 1u);
    // The 15 characters compared include the opening quote of the tag. A weak tag, which starts
    // with W/, would not match.
    EXPECT_EQ(sent[1].headers[0].compare(0, 15, "If-None-Match:\""), 0) << sent[1].headers[0];
    EXPECT_EQ(log.count("SDK::Not Modified (304): the cached answer stands"), 1);
    EXPECT_EQ(log.count("error: "), 0);
    // The answer of a 304 has no body, so both parts, super mode included, must have been read
    // from the cache.
    EXPECT_EQ(recorder.deliveries, (std::vector<std::string>{kAdsA, kGamesASuper}));
    EXPECT_EQ(cache(), kDocumentA);

    // nginx makes its ETag from the file's modification time in whole seconds and its length, so
    // two versions written within one second differ only if their sizes do. Trailing spaces are
    // allowed in JSON, and they must turn up again in the cache, which keeps the text as received.
    publish(kDocumentB + std::string(40, ' '));  // another size, so another ETag
    recorder.deliveries.clear();
    client()->setDownloadsIcons(false);
    service->makeGameImplementationCall(kKey, "", "");
    ASSERT_TRUE(framesUntilDelivered(2));
    // Still the one line from the second request: the third was answered with a document.
    EXPECT_EQ(log.count("SDK::Not Modified"), 1);
    EXPECT_EQ(recorder.deliveries, (std::vector<std::string>{kAdsB, kGamesB_}));
    EXPECT_EQ(cache(), kDocumentB + std::string(40, ' '));
}

// Read offline, the cache is the answer only for the key and a build not older than the one it
// was fetched by; otherwise the packaged sample, which came with this build, is read instead.
// A cache of the form kept before (no info beside it) is read as it is.
TEST_F(ConfigurationServiceTest, TheCacheKnowsItsKeyAndItsBuild) {
    const std::string thisBuild = VeloraSettings::kBuildVersion;
    // `info` is what is written beside the cache, none standing for a cache without an info file.
    // The case of an older build without a sample shows the order of preference: such a cache is
    // passed over for the sample, but is still used when there is no sample to read.
    const struct {
        const char* name;
        std::optional<FileOperation::CacheInfo> info;
        bool sampleReadable;
        std::vector<std::string> deliveries;
    } cases[] = {
        {"this key, this build",
         FileOperation::CacheInfo{FileOperation::hashOfKey(kKey), thisBuild, "", ""},
         true,
         {kAdsB, kGamesB_}},
        {"a newer build",
         FileOperation::CacheInfo{FileOperation::hashOfKey(kKey), "999.0", "", ""},
         true,
         {kAdsB, kGamesB_}},
        {"another key",
         FileOperation::CacheInfo{FileOperation::hashOfKey("another"), thisBuild, "", ""},
         true,
         {kSampleAds, kSampleGames}},
        {"an older build",
         FileOperation::CacheInfo{FileOperation::hashOfKey(kKey), "0.0.1", "", ""},
         true,
         {kSampleAds, kSampleGames}},
        {"an older build, no sample",
         FileOperation::CacheInfo{FileOperation::hashOfKey(kKey), "0.0.1", "", ""},
         false,
         {kAdsB, kGamesB_}},
        {"the form kept before", std::nullopt, true, {kAdsB, kGamesB_}},
    };
    TempDirectory noResources;
    setNetworkStatus(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An info file left by the case before would turn the last case, which has none, into a
        // different one.
        std::remove(data.file("ads.data.info").c_str());
        if (c.info) {
            ASSERT_TRUE(FileOperation::saveToFile(kDocumentB, *c.info));
        } else {
            ASSERT_TRUE(data.write("ads.data", kDocumentB));
        }
        petal::FileUtils::sharedFileUtils()->setResourceDirectory(
            c.sampleReadable ? VELORA_IMAGES_DIR : noResources.path());
        recorder.deliveries.clear();
        client()->setDownloadsIcons(false);
        service->makeGameImplementationCall(kKey, "", "");
        // No frames are run here. With the network absent the service reads the files and calls
        // the delegate before makeGameImplementationCall returns.
        EXPECT_EQ(recorder.deliveries, c.deliveries);
        // Passing the cache over in favour of the sample must not overwrite or remove it.
        EXPECT_EQ(cache(), kDocumentB);
    }
    petal::FileUtils::sharedFileUtils()->setResourceDirectory(VELORA_IMAGES_DIR);
}

// A certificate the client does not trust ends the request without an answer: that is what the
// log says, and the cache answers; no document was read, so nothing speaks of JSON.
TEST_F(ConfigurationServiceTest, AnUntrustedCertificateIsLoggedAsOne) {
    TempDirectory tls;
    // Makes a self-signed certificate for the loopback address, with the key left unencrypted so
    // that nginx can load it without a passphrase. The address is also given as a subjectAltName,
    // which is where clients look when they connect to a bare IP address.
    const std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 "
        "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout " +
        tls.file("key.pem") + " -out " + tls.file("cert.pem") + " 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    ::chmod(tls.path().c_str(), 0755);
    ::chmod(tls.file("key.pem").c_str(), 0644);
    NginxServer::Options options = serviceOptions();
    options.certificateFile = tls.file("cert.pem");
    options.keyFile = tls.file("key.pem");
    NginxServer secure(options);
    ASSERT_TRUE(secure.running()) << secure.errorLog();
    ASSERT_TRUE(secure.addFile("games/" + kKey + ".json", kDocumentA));
    ASSERT_TRUE(data.write("ads.data", kDocumentB));
    LogCapture log;
    client()->setDownloadsIcons(false);
    // The certificate matches the address and is in date, and the client is not told to accept it
    // as a CA. Missing trust is therefore the only reason for the request to fail.
    service->setServiceUrl(secure.url(""));
    service->makeGameImplementationCall(kKey, "", "");
    ASSERT_TRUE(framesUntilDelivered(2));
    EXPECT_EQ(recorder.deliveries, (std::vector<std::string>{kAdsB, kGamesB_}));
    int certificateLines = 0;
    for (const std::string& line : log.lines()) {
        // The line must start with this text, 32 characters long, and name the certificate after
        // it. Counting instead of searching also shows that the failure is logged once.
        if (line.compare(0, 32, "SDK::no answer from the service:") == 0 &&
            line.find("certificate") != std::string::npos) {
            ++certificateLines;
        }
    }
    EXPECT_EQ(certificateLines, 1);
    EXPECT_EQ(log.count("JSON"), 0);
}

// A token goes only over https; to a plain http address the request is the not-signed-in one.
// Whatever happens, the token is in no log line.
TEST_F(ConfigurationServiceTest, SignedInSendsTheTokenOnlyOverHttps) {
    TempDirectory tls;
    const std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 "
        "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout " +
        tls.file("key.pem") + " -out " + tls.file("cert.pem") + " 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    ::chmod(tls.path().c_str(), 0755);
    ::chmod(tls.file("key.pem").c_str(), 0644);
    NginxServer::Options options = serviceOptions();
    options.certificateFile = tls.file("cert.pem");
    options.keyFile = tls.file("key.pem");
    NginxServer secure(options);
    ASSERT_TRUE(secure.running()) << secure.errorLog();
    ASSERT_TRUE(secure.addFile("games/" + kKey + ".json", kDocumentA));
    // The two servers hold different documents, A over https and B over plain http, so the
    // deliveries alone tell which of them answered.
    publish(kDocumentB);

    const std::string token = "ya29.token-4711";
    std::vector<SentRequest>& sent = observeRequests();
    LogCapture log;
    client()->setDownloadsIcons(false);
    service->setServiceUrl(secure.url(""));
    // A self-signed certificate is its own issuer, so giving it to the client as the CA file is
    // enough for the connection to be accepted.
    HttpClient::getInstance()->setCaFile(tls.file("cert.pem"));
    service->makeGameImplementationCall(kKey, "kid@example.com", token);
    ASSERT_TRUE(framesUntilDelivered(2));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].url, secure.url("/rest/game/impl"));
    // The whole list is compared: the key travels in the GIK header instead of the address, and
    // there is no If-None-Match because nothing is cached yet.
    EXPECT_EQ(sent[0].headers, (std::vector<std::string>{"Authorization:" + token, "GIK:" + kKey}));
    EXPECT_EQ(recorder.deliveries, (std::vector<std::string>{kAdsA, kGamesASuper}));
    EXPECT_EQ(log.count("SDK::email address == kid@example.com"), 1);

    // The same client keeps its placements and its mode between requests.
    recorder.deliveries.clear();
    service->setServiceUrl(nginx->url(""));
    // The token is passed as the email address too. The service logs the address it is given, as
    // the first request showed, so this call checks that the token is kept out of the log by that
    // route as well.
    service->makeGameImplementationCall(kKey, token, token);
    ASSERT_TRUE(framesUntilDelivered(2));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].url, nginx->url("/rest/game/impl/" + kKey));
    // Only the question whether the cached answer changed.
    ASSERT_EQ(sent[1].headers.size(), 1u);
    EXPECT_EQ(sent[1].headers[0].compare(0, 14, "If-None-Match:"), 0) << sent[1].headers[0];
    // The result is a merge: at_launch remains from document A and at_end is added from B.
    // Document B has no crossPromoMode, so the super mode set by A still applies, while the list
    // of games is replaced.
    EXPECT_EQ(
        recorder.deliveries,
        (std::vector<std::string>{"ads at_end(HEYZAP/0/1/Interstitial) at_launch(ADMOB/0/2/Banner "
                                  "CHARTBOOST/1/0/Interstitial)",
                                  "games super: Dog/5"}));
    EXPECT_EQ(log.count("token-4711"), 0);

    // The host's trace shows the signed-in request with the key and the token redacted.
    {
        // The trace is confined to this block, so it is destroyed before the file is read.
        Trace trace;
        ASSERT_TRUE(trace.open(tls.file("trace.txt")));
        service->setServiceUrl(secure.url(""));
        service->makeGameImplementationCall(kKey, "kid@example.com", token);
        // `deliveries` was not cleared after the second request, so its two entries and the two of
        // this request make four.
        ASSERT_TRUE(framesUntilDelivered(4));
    }
    const std::string traced = tls.read("trace.txt");
    // The names of the headers are kept and the values of the first two are replaced.
    // If-None-Match follows because the second request left a cache with an ETag.
    EXPECT_NE(traced.find("request GET " + secure.url("/rest/game/impl") +
                          " [Authorization:<redacted>, GIK:<redacted>, If-None-Match:"),
              std::string::npos)
        << traced;
    EXPECT_EQ(traced.find("token-4711"), std::string::npos);
}

TEST_F(ConfigurationServiceTest, DevelopmentModeUsesTheDevelopmentAddress) {
    KiwoHTTPServiceX* fresh = KiwoHTTPServiceX::create();
    std::string production = VeloraSettings::kConfigProductionBaseUrl;
    EXPECT_EQ(fresh->getURL(), production);
    EXPECT_EQ(production.compare(0, 8, "https://"), 0);
    // Switching the mode replaces the address that is in use, and an address set by hand
    // afterwards takes the place of both. Its trailing slash is dropped, so that paths beginning
    // with a slash can be appended.
    fresh->setDevMode(true);
    EXPECT_EQ(fresh->getURL(), VeloraSettings::kConfigDevelopmentBaseUrl);
    fresh->setServiceUrl("http://127.0.0.1:9/");
    EXPECT_EQ(fresh->getURL(), "http://127.0.0.1:9");
}

// Both addresses of the service answer JSON with caching headers fit for each; a GIK header
// that is not a UUID, or a document asked for by its file name, is 404.
TEST_F(ConfigurationServiceTest, ServiceAnswersBothFormsAndRefusesOtherKeys) {
    publish(kDocumentA);
    // One request to the service itself, made directly with HttpClient. For a 404 `cacheControl`
    // is empty because neither the body nor the headers are looked at.
    struct Probe {
        std::string path;
        std::vector<std::string> headers;
        long status;
        std::string cacheControl;
    };
    // The refused keys are a valid one behind a path, a valid one with a character too many, and
    // none at all. The first two show that the whole header must be a key, not just a part of it.
    const Probe probes[] = {
        {"/rest/game/impl/" + kKey, {}, 200, "Cache-Control: public, max-age=300"},
        {"/rest/game/impl",
         {"GIK:" + kKey, "Authorization:t"},
         200,
         "Cache-Control: private, no-cache"},
        {"/rest/game/impl", {"GIK:../games/" + kKey}, 404, ""},
        {"/rest/game/impl", {"GIK:" + kKey + "x"}, 404, ""},
        {"/rest/game/impl", {}, 404, ""},
        {"/rest/game/impl/not-a-key", {}, 404, ""},
        {"/games/" + kKey + ".json", {}, 404, ""},
    };
    for (const Probe& probe : probes) {
        SCOPED_TRACE(probe.path + (probe.headers.empty() ? "" : " " + probe.headers[0]));
        // Takes what the callback sees, since the response is only looked at there. The callback
        // uses a plain pointer to it, and `seen` keeps the object alive while the frames are run.
        struct Seen : petal::Ref {
            bool called = false;
            long status = 0;
            std::string body;
            std::vector<std::string> headers;
        };
        auto seen = petal::RefPtr<Seen>::adopt(new Seen());
        petal::HttpRequest* request = petal::HttpRequest::create();
        request->setUrl(nginx->url(probe.path));
        request->setHeaders(probe.headers);
        Seen* target = seen;
        request->setResponseCallback(seen, [target](HttpClient*, petal::HttpResponse* response) {
            target->called = true;
            target->status = response->getResponseCode();
            target->body = response->getResponseDataString();
            target->headers = response->getResponseHeaders();
        });
        HttpClient::getInstance()->send(request);
        for (int frame = 0; frame < 20000 && !seen->called; ++frame) {
            HttpClient::getInstance()->dispatchResponses();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(seen->called);
        EXPECT_EQ(seen->status, probe.status);
        if (probe.status == 200) {
            EXPECT_EQ(seen->body, kDocumentA);
            auto has = [&seen](const std::string& line) {
                // Headers are compared as complete lines, so a further directive in Cache-Control
                // or another charset would fail.
                return std::find(seen->headers.begin(), seen->headers.end(), line) !=
                       seen->headers.end();
            };
            EXPECT_TRUE(has("Content-Type: application/json; charset=utf-8"));
            EXPECT_TRUE(has(probe.cacheControl));
        }
    }
}

// Every game name gets its icon: the file is named from the game's name safely (ordinary names
// with spaces, apostrophes and accents as well as hostile ones), always inside the writable
// folder, where the records point; the banner then takes the server's list.
TEST_F(ConfigurationServiceTest, EveryGameNameGetsItsIconInsideTheWritableFolder) {
    const std::string png = pngOf(8, 6);
    ASSERT_FALSE(png.empty());
    ASSERT_TRUE(nginx->addFile("icons/icon.png", png));
    const std::string icon = nginx->url("/icons/icon.png");
    // The name is too long to be a file name as it is, so it is cut to 55 characters followed by
    // "~" and the hash of the whole name in eight hex digits. With ".png" that makes 55 + 1 + 8 +
    // 4 = 68 characters, and two long names with the same beginning still get different files.
    std::uint32_t hash = 2166136261u;  // FNV-1a of the long name
    for (int i = 0; i < 300; ++i) {
        hash = (hash ^ 'a') * 16777619u;
    }
    // Eight hex digits and the terminating zero.
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08X", hash);
    // Letters, digits, "-" and "_" stay as they are and other bytes become "%" and two hex digits,
    // so "é", two bytes in UTF-8, becomes %C3%A9. A dot inside a name stays, as in Pip-s_Spa.v2,
    // but one at the start is encoded. The name with a zero byte is built with its length, 8,
    // because a plain C string would end after "nul".
    const struct {
        std::string json;  // the name as the document writes it
        std::string name;  // as read
        std::string file;
    } names[] = {
        {"Puzzle", "Puzzle", "Puzzle.png"},
        {"Pip-s_Spa.v2", "Pip-s_Spa.v2", "Pip-s_Spa.v2.png"},  // a stored cache's name as it was
        {"Zoo Zoom", "Zoo Zoom", "Zoo%20Zoom.png"},
        {"Pip's Pet Spa", "Pip's Pet Spa", "Pip%27s%20Pet%20Spa.png"},
        {"Caf\u00e9 Cr\u00e8me", "Caf\xc3\xa9 Cr\xc3\xa8me", "Caf%C3%A9%20Cr%C3%A8me.png"},
        {std::string(300, 'a'), std::string(300, 'a'), std::string(55, 'a') + "~" + hex + ".png"},
        {"../../x", "../../x", "%2E%2E%2F%2E%2E%2Fx.png"},
        {"a/b", "a/b", "a%2Fb.png"},
        {".hidden", ".hidden", "%2Ehidden.png"},
        {"nul\\u0000name", std::string("nul\0name", 8), "nul%00name.png"},
    };
    std::string games = R"({"crossPromoDetails":[)";
    for (std::size_t i = 0; i < std::size(names); ++i) {
        // The priority is the place in the table, so sorting leaves the order alone and the game
        // at index i of the delivered list belongs to names[i].
        games += (i ? "," : "") + game(names[i].json, static_cast<int>(i), icon);
    }
    publish(document("", kPlacementsA, games + "]}"));
    TempDirectory outer;
    // The writable folder lies two levels below `outer`. If "../../x" were used unencoded, its
    // file would land in `outer` itself, where the listing further down would find it.
    const std::string writable = outer.path() + "/in/deeper/";
    std::filesystem::create_directories(writable);
    petal::FileUtils::sharedFileUtils()->setWritablePath(writable);
    client()->makeGameImplementationCall(kKey, "", "");
    ASSERT_TRUE(framesUntilDelivered(2));

    ASSERT_NE(recorder.lastGames.get(), nullptr);
    ASSERT_EQ(recorder.lastGames->count(), std::size(names));
    // The recursive listing names folders as well as files, so the two folders made above belong
    // to what is expected, along with the cache and its info.
    std::vector<std::string> expectedFiles = {outer.path() + "/in", outer.path() + "/in/deeper",
                                              writable + "ads.data", writable + "ads.data.info"};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        auto* entry = static_cast<CrossPromo*>(recorder.lastGames->objectAtIndex(i));
        SCOPED_TRACE(names[i].file);
        EXPECT_EQ(entry->name(), names[i].name);
        EXPECT_EQ(entry->localImagePath(), writable + names[i].file);
        // Loading the picture through the record's path proves that the path and the file agree.
        // Its width is still 8, since an icon this small is not scaled.
        petal::Sprite* sprite = petal::Sprite::create(entry->localImagePath());
        ASSERT_NE(sprite->getTexture(), nullptr);
        EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 8);
        expectedFiles.push_back(writable + names[i].file);
    }
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(outer.path())) {
        files.push_back(entry.path().string());
    }
    // A directory is listed in no particular order, so both lists are sorted first. Comparing them
    // whole finds a file too many as well as one missing.
    std::sort(files.begin(), files.end());
    std::sort(expectedFiles.begin(), expectedFiles.end());
    EXPECT_EQ(files, expectedFiles);

    CrossPromoX* promotion = CrossPromoX::sharedCrossPromoX();
    promotion->CPX_setGamesItemsOnResponse(recorder.lastGames);
    // Compares the pointers: the banner must hold the very list that was delivered, not one with
    // equal contents.
    EXPECT_EQ(promotion->getGameItemsFromServer(), recorder.lastGames.get());
    // The shared object outlives this test, so it is left with an empty list in place of this
    // test's games.
    promotion->CPX_setGamesItemsOnResponse(petal::Array::create());
}

}  // namespace
