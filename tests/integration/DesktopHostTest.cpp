#include <gtest/gtest.h>
#include <jansson.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "KiwoPrivacyPolicyX.h"
#include "NginxServer.h"
#include "ProcessRun.h"
#include "TempDirectory.h"
#include "VeloraSettings.h"
#include "petal/Image.h"

namespace {

const std::string kVelora = veloraProgram();

using HostRun = ProcessRun;

HostRun runScript(const TempDirectory& dir, const std::string& script,
                  std::vector<std::string> extra = {}) {
    EXPECT_TRUE(dir.write("test.script", script));
    std::vector<std::string> args = {"--headless",     "--script",       dir.file("test.script"),
                                     "--data-dir",     dir.file("data"), "--shots-dir",
                                     dir.file("shots")};
    args.insert(args.end(), extra.begin(), extra.end());
    return runVelora(dir, args);
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        result.push_back(line);
    }
    return result;
}

struct JsonRelease {
    void operator()(json_t* value) const { json_decref(value); }
};
using Json = std::unique_ptr<json_t, JsonRelease>;

Json loadJson(const std::string& path) {
    json_error_t error;
    Json document(json_load_file(path.c_str(), 0, &error));
    EXPECT_NE(document, nullptr) << path << ": " << error.text;
    return document;
}

double number(json_t* array, std::size_t index) {
    return json_number_value(json_array_get(array, index));
}

// The number of nodes of `type` in a dumped tree.
std::size_t countType(json_t* node, const std::string& type) {
    if (!json_is_object(node)) {
        return 0;
    }
    const char* own = json_string_value(json_object_get(node, "type"));
    std::size_t count = own != nullptr && type == own ? 1 : 0;
    json_t* children = json_object_get(node, "children");
    for (std::size_t i = 0; i < json_array_size(children); ++i) {
        count += countType(json_array_get(children, i), type);
    }
    return count;
}

// The first node, depth first, whose `key` ("texture", "name") is `value`.
json_t* findNode(json_t* node, const char* key, const std::string& value) {
    if (!json_is_object(node)) {
        return nullptr;
    }
    const char* own = json_string_value(json_object_get(node, key));
    if (own != nullptr && value == own) {
        return node;
    }
    json_t* children = json_object_get(node, "children");
    for (std::size_t i = 0; i < json_array_size(children); ++i) {
        if (json_t* found = findNode(json_array_get(children, i), key, value)) {
            return found;
        }
    }
    return nullptr;
}

json_t* findTexture(json_t* node, const std::string& texture) {
    return findNode(node, "texture", texture);
}

json_t* findName(json_t* node, const std::string& name) {
    return findNode(node, "name", name);
}

std::size_t countInDump(const std::string& path, const std::string& type) {
    Json dump = loadJson(path);
    return dump ? countType(json_object_get(dump.get(), "scene"), type) : 0;
}

// The trace lines that call the host's openURL.
std::vector<std::string> openedURLs(const std::string& trace) {
    std::vector<std::string> opened;
    for (const std::string& line : lines(trace)) {
        if (line.rfind("call org/petal/lib/PetalActivity.openURL", 0) == 0) {
            opened.push_back(line);
        }
    }
    return opened;
}

class DesktopHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(access(kVelora.c_str(), X_OK), 0) << "build the velora target first";
    }
    TempDirectory dir;
};

TEST_F(DesktopHostTest, ScriptRunsOffScreenAndWritesShotsAndDumps) {
    const HostRun run =
        runScript(dir, "# comment\n\nwait 0.5\nshot first.png\ndump tree/first.json\n",
                  {"--size", "300x400"});
    ASSERT_EQ(run.status, 0) << run.output;
    // The game's pictures are all found, the girl's too, although the host reaches the game
    // manager before the launch.
    EXPECT_EQ(run.output.find("cannot read picture"), std::string::npos) << run.output;

    std::ifstream file(dir.file("shots/first.png"), std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    petal::Image image;
    ASSERT_TRUE(image.initWithImageData(bytes.data(), bytes.size()));
    EXPECT_EQ(image.getWidth(), 300);
    EXPECT_EQ(image.getHeight(), 400);

    Json dump = loadJson(dir.file("shots/tree/first.json"));
    ASSERT_NE(dump, nullptr);
    json_t* window = json_object_get(dump.get(), "window");
    EXPECT_EQ(number(window, 0), 300);
    EXPECT_EQ(number(window, 1), 400);
    EXPECT_NEAR(json_number_value(json_object_get(dump.get(), "time")), 0.5 + 1.0 / 60, 1e-6);
    json_t* scene = json_object_get(dump.get(), "scene");
    ASSERT_TRUE(json_is_object(scene));
    for (const char* key : {"type", "position", "anchor", "contentSize", "worldBox", "scale",
                            "rotation", "visible", "zOrder", "children"}) {
        EXPECT_NE(json_object_get(scene, key), nullptr) << key;
    }
    json_t* box = json_object_get(scene, "worldBox");
    EXPECT_EQ(json_number_value(json_object_get(box, "width")), 300);
    EXPECT_EQ(json_number_value(json_object_get(box, "height")), 400);
    ASSERT_GE(json_array_size(json_object_get(scene, "children")), 1u);
}

// Without --shots-dir, relative files go where the host was started, not where it found its art.
TEST_F(DesktopHostTest, RelativeShotsGoToTheStartingFolder) {
    ASSERT_TRUE(dir.write("shot.script", "shot here.png\n"));
    const HostRun run = runVelora(dir,
                                  {"--headless", "--script", "shot.script", "--data-dir", "data",
                                   "--resources", VELORA_SOURCE_DIR},
                                  dir.path());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(access(dir.file("here.png").c_str(), R_OK), 0);
    EXPECT_EQ(access(dir.file("data").c_str(), R_OK), 0);
}

// While in the background the director is paused: the virtual clock stands still.
TEST_F(DesktopHostTest, BackgroundPausesTheGameUntilForeground) {
    const HostRun run = runScript(dir,
                                  "wait 1\ndump a.json\nbackground\nwait 1\ndump b.json\n"
                                  "foreground\nwait 1\ndump c.json\n",
                                  {"--trace", dir.file("trace.txt")});
    ASSERT_EQ(run.status, 0) << run.output;
    auto timeOf = [this](const char* name) {
        Json dump = loadJson(dir.file(std::string("shots/") + name));
        return dump ? json_number_value(json_object_get(dump.get(), "time")) : -1;
    };
    EXPECT_DOUBLE_EQ(timeOf("b.json"), timeOf("a.json"));
    EXPECT_NEAR(timeOf("c.json") - timeOf("b.json"), 1.0, 1e-4);
}

// The host loads the library as a host would; the trace keeps the order of what happened: the
// launch handler's host calls come between the renderer initialisation and the script, then
// the life cycle, a host call from the title screen's more-fun button (what the host does for it
// written between the call and its return), and a host callback. On the first launch only the
// ads' audience is told before the privacy notice's okay; the rest follows it in the same order.
TEST_F(DesktopHostTest, TraceShowsEntriesHostCallsAndCallbacksInOrder) {
    const std::string ads = "call com/kiwoapps/AdNetworks/AdsHandler.";
    const std::string chartboost = "call com/kiwoapps/AdNetworks/ChartboostBridge.";
    const std::string text = "(Ljava/lang/String;)V \"";
    const std::string missing = " -> no method";
    const std::string heyzap = ads + "initHZInterstitial(Ljava/lang/String;I)V \"main_menu\", " +
                               std::to_string(VeloraSettings::kHeyzapId) + missing;
    const std::vector<std::string> chartboostInit = {
        chartboost + "setAppId" + text + VeloraSettings::kChartboostAppId + "\"" + missing,
        chartboost + "setAppSignature(Ljava/lang/String;)V <redacted>" + missing};
    auto event = [&](const std::string& category, const std::string& label) {
        return ads + "GASendEvent(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V \"" +
               category + "\", \"Ad Requested\", \"" + label + "\"" + missing;
    };
    std::vector<std::string> launchHostCalls = {heyzap};
    launchHostCalls.insert(launchHostCalls.end(), chartboostInit.begin(), chartboostInit.end());
    launchHostCalls.insert(launchHostCalls.end(),
                           {ads + "initializePHInterstial" + text + "main_menu\"" + missing,
                            ads + "startLeadBoltServices" + text +
                                VeloraSettings::kLeadboltSection720 + "\"" + missing,
                            chartboost + "startSession()V" + missing,
                            chartboost + "cacheInterstitial" + text + "cb_end_loop\"" + missing,
                            event("Monetization", "Banner_Requested_AdMob"),
                            ads + "adMobInitializeBanner" + text +
                                VeloraSettings::kAdMobBannerUnitId + "\"" + missing});
    for (const auto& [category, placement] :
         {std::pair<std::string, std::string>("Monetization v2", "game_start"),
          {"CrossPromotion", "game_end"}}) {
        launchHostCalls.push_back(event(category, "Interstitial Chartboost " + placement));
        launchHostCalls.insert(launchHostCalls.end(), chartboostInit.begin(), chartboostInit.end());
        launchHostCalls.insert(launchHostCalls.end(),
                               {chartboost + "startSession()V" + missing,
                                chartboost + "cacheInterstitial" + text + "cb_rev_loop\"" + missing,
                                event(category, "Interstitial Heyzap " + placement), heyzap});
    }
    launchHostCalls.push_back(chartboost + "cacheMoreApps()V" + missing);
    const std::string childDirected = ads + "setChildDirected(Z)V " +
                                      (VeloraSettings::kChildDirected ? "true" : "false") + missing;
    const std::string accepted = "log Privacy notice accepted (policy version " +
                                 std::to_string(VeloraSettings::kPrivacyPolicyVersion) + ")";
    const std::vector<std::string> afterLaunch = {
        "entry applicationDidEnterBackground",
        "entry applicationWillEnterForeground",
        "call org/petal/lib/PetalActivity.openURL(Ljava/lang/String;)V "
        "\"market://search?q=pub:Kiwo Apps\"",
        "host openURL market://search?q=pub:Kiwo Apps",
        "return org/petal/lib/PetalActivity.openURL(Ljava/lang/String;)V",
        "callback interstitialReady 6, \"game_start\""};
    struct Case {
        const char* name;
        bool noticeAccepted;  // by an earlier launch
        const char* size;
        const char* script;  // before the life cycle
        const char* moreFun;
    };
    // The first launch at 576 x 768, where the notice's okay is at (0.5, 0.7585); a later one
    // on a tall phone.
    const Case cases[] = {
        {"first launch", false, "576x768", "wait 3.5\ntap 0.5 0.7585\nwait 2\n", "0.73 0.85"},
        {"later launch", true, "720x1280", "", "0.73 0.76"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.noticeAccepted) {
            ASSERT_TRUE(writeAcceptedNoticeSettings(dir.file("data"),
                                                    VeloraSettings::kPrivacyPolicyVersion));
        }
        const HostRun run =
            runScript(dir,
                      std::string(c.script) + "background\nforeground\nwait 0.5\ntap " + c.moreFun +
                          "\nwait 0.1\ncallback interstitialReady 6 game_start\n",
                      {"--trace", dir.file("trace.txt"), "--size", c.size, "--no-gate-link-outs"});
        ASSERT_EQ(run.status, 0) << run.output;
        const std::vector<std::string> trace = lines(dir.read("trace.txt"));

        std::string size = c.size;
        size[size.find('x')] = ' ';
        std::vector<std::string> expected = {"entry JNI_OnLoad", "entry nativeInit " + size,
                                             childDirected};
        if (!c.noticeAccepted) {
            expected.push_back(accepted);
        }
        expected.insert(expected.end(), launchHostCalls.begin(), launchHostCalls.end());
        expected.insert(expected.end(), afterLaunch.begin(), afterLaunch.end());
        std::vector<std::string> seen;
        for (const std::string& line : trace) {
            if (line.rfind("log ", 0) != 0 || line == accepted) {
                seen.push_back(line);
            }
        }
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(DesktopHostTest, TraceNeverShowsASecret) {
    const std::string secret = VeloraSettings::kPlayHavenSecret;
    const HostRun run = runScript(dir, "callback showNativeMessageBox " + secret + " hello\n",
                                  {"--trace", dir.file("trace.txt")});
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string trace = dir.read("trace.txt");
    EXPECT_NE(trace.find("callback showNativeMessageBox"), std::string::npos) << trace;
    EXPECT_EQ(trace.find(secret), std::string::npos) << trace;
}

// Bad scripts are refused before the game starts (status 2) and name the line; a command that
// fails while playing stops the script with status 1.
TEST_F(DesktopHostTest, BadScriptsAreRefusedWithTheirLine) {
    struct Case {
        const char* script;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {"wait 1\n\njump 1 2\n", 2, "line 3: unknown command \"jump\""},
        {"tap 1.5 0.2\n", 2, "line 1: coordinates are fractions"},
        {"wait -1\n", 2, "line 1: seconds must be"},
        {"wait soon\n", 2, "line 1: \"soon\" is not a number"},
        {"drag 0 0 1 1 0 1\n", 2, "line 1: steps must be"},
        {"drag 0 0 1 1 2.5 1\n", 2, "line 1: steps must be a whole number"},
        {"key home\n", 2, "line 1: key wants back or menu"},
        {"shot\n", 2, "line 1: shot wants a file"},
        {"shot /tmp/first.png\n", 2, "line 1: shot wants a file inside the shots folder"},
        {"dump ../first.json\n", 2, "line 1: dump wants a file inside the shots folder"},
        {"wait 1\nshot tree/../../first.png\n", 2,
         "line 2: shot wants a file inside the shots folder"},
        {"background now\n", 2, "line 1: background wants 0 numbers"},
        // Callbacks are checked with the rest before the game starts, not when reached.
        {"wait 30\ncallback noSuchCallback 1\n", 2, "line 2: no callback \"noSuchCallback\""},
        {"callback bannerLoaded six\n", 2, "line 1: no callback \"bannerLoaded\""},
        {"callback interstitialReady 6\n", 2, "line 1: no callback \"interstitialReady\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const HostRun run = runScript(dir, c.script);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

std::string sourceFile(const std::string& relative) {
    std::ifstream in(std::string(VELORA_SOURCE_DIR) + "/" + relative);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Neither the player's address, nor the games service's token (the desktop's made-up one is
// "desktop." and 32 hexadecimal digits), nor the game-implementation key in `text`.
void expectNoPersonalData(const std::string& text) {
    EXPECT_EQ(text.find("kid@example.com"), std::string::npos) << text;
    EXPECT_EQ(text.find(VeloraSettings::kGameImplementationKey), std::string::npos) << text;
    EXPECT_FALSE(std::regex_search(text, std::regex("desktop\\.[0-9a-f]{8}"))) << text;
}

// The configuration service's site, as a publisher runs it.
NginxServer::Options configurationSite() {
    NginxServer::Options site;
    site.httpConfig = sourceFile("service/nginx/gik-map.conf");
    site.serverConfig = sourceFile("service/nginx/locations.conf");
    return site;
}

// The packaged sample with its icon addresses on `service`, and where the service keeps the
// game's document.
std::string sampleOn(const NginxServer& service) {
    return std::regex_replace(sourceFile("Images/SampleJson.txt"),
                              std::regex("http://promo\\.example\\.com"), service.url(""));
}
const std::string kGameDocument =
    "games/" + std::string(VeloraSettings::kGameImplementationKey) + ".json";

// A run with the service logs hundreds of lines at the default level; with --log-level error
// (or --quiet) standard error keeps none of them, since nothing failed, while the trace keeps
// every one; warn keeps only the warnings (the icons the service does not have).
TEST_F(DesktopHostTest, LogLevelsQuietenStandardErrorButNotTheTrace) {
    ASSERT_TRUE(
        writeAcceptedNoticeSettings(dir.file("data"), VeloraSettings::kPrivacyPolicyVersion));
    NginxServer service(configurationSite());
    ASSERT_TRUE(service.running()) << service.errorLog();
    ASSERT_TRUE(service.addFile(kGameDocument, sampleOn(service)));
    auto play = [&](const std::vector<std::string>& level) {
        std::vector<std::string> options = {"--config-url", service.url(""), "--trace",
                                            dir.file("trace.txt")};
        options.insert(options.end(), level.begin(), level.end());
        return runScript(dir, "wait 3\n", options);
    };
    const HostRun chatty = play({});
    ASSERT_EQ(chatty.status, 0) << chatty.output;
    EXPECT_GT(lines(chatty.output).size(), 50u);
    for (const std::vector<std::string>& quiet :
         {std::vector<std::string>{"--log-level", "error"}, std::vector<std::string>{"--quiet"}}) {
        SCOPED_TRACE(quiet[0]);
        const HostRun run = play(quiet);
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output, "");
        EXPECT_GT(lines(dir.read("trace.txt")).size(), 50u) << "the trace keeps every line";
    }
    const HostRun warnings = play({"--log-level", "warn"});
    ASSERT_EQ(warnings.status, 0) << warnings.output;
    EXPECT_LT(lines(warnings.output).size(), lines(chatty.output).size());
}

// The command line plays the configuration client against a local service: the request in the
// trace without the key or the made-up token (over http the sign-in is not sent), the answer
// kept in the data folder, and the service's placements steering the ad mediation; no line of
// standard output, standard error or the trace holds the player's address, the token or the
// key. Offline, the client reads the cache instead.
TEST_F(DesktopHostTest, ConfigurationClientPlaysAgainstALocalService) {
    // A later launch: the privacy notice was accepted before, so the service is asked at once.
    ASSERT_TRUE(
        writeAcceptedNoticeSettings(dir.file("data"), VeloraSettings::kPrivacyPolicyVersion));
    NginxServer::Options site = configurationSite();
    NginxServer service(site);
    ASSERT_TRUE(service.running()) << service.errorLog();
    // The packaged sample with its icons on the local service (they are not there: 404s).
    const std::string sample = sampleOn(service);
    ASSERT_TRUE(service.addFile(kGameDocument, sample));

    const std::vector<std::string> options = {
        "--config-url", service.url(""),       "--signed-in",           "kid@example.com",
        "--trace",      dir.file("trace.txt"), "--server-ad-priorities"};
    HostRun run = runScript(dir, "wait 1\n", options);
    ASSERT_EQ(run.status, 0) << run.output;
    std::string trace = dir.read("trace.txt");
    EXPECT_NE(trace.find("request GET " + service.url("/rest/game/impl/<redacted>") + "\n"),
              std::string::npos)
        << trace;
    EXPECT_NE(trace.find("log SDK::email address == <redacted>"), std::string::npos);
    EXPECT_NE(trace.find("log priority List Array Interstitals Start CHARTBOOST"),
              std::string::npos);
    EXPECT_NE(trace.find("request GET " + service.url("/icons/Icon-PP.png")), std::string::npos);
    EXPECT_EQ(trace.find("promo.example.com"), std::string::npos);
    expectNoPersonalData(trace);
    expectNoPersonalData(run.output);
    EXPECT_EQ(dir.read("data/ads.data"), sample);

    // Over https with the certificate trusted from the command line, the sign-in goes with the
    // request, redacted in the trace.
    const std::string certificate =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 "
        "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout " +
        dir.file("key.pem") + " -out " + dir.file("cert.pem") + " 2>/dev/null";
    ASSERT_EQ(std::system(certificate.c_str()), 0);
    ::chmod(dir.path().c_str(), 0755);
    ::chmod(dir.file("key.pem").c_str(), 0644);
    site.certificateFile = dir.file("cert.pem");
    site.keyFile = dir.file("key.pem");
    NginxServer secure(site);
    ASSERT_TRUE(secure.running()) << secure.errorLog();
    ASSERT_TRUE(secure.addFile(kGameDocument, sample));
    std::remove(dir.file("data/ads.data.info").c_str());  // fetched afresh, not revalidated
    run = runScript(dir, "wait 1\n",
                    {"--config-url", secure.url(""), "--ca-file", dir.file("cert.pem"),
                     "--signed-in", "kid@example.com", "--trace", dir.file("secure.txt")});
    ASSERT_EQ(run.status, 0) << run.output;
    trace = dir.read("secure.txt");
    EXPECT_NE(trace.find("request GET " + secure.url("/rest/game/impl") +
                         " [Authorization:<redacted>, GIK:<redacted>]\n"),
              std::string::npos)
        << trace;
    EXPECT_NE(trace.find("log SDK::Saving Server Response"), std::string::npos);
    expectNoPersonalData(trace);
    expectNoPersonalData(run.output);

    run = runScript(
        dir, "wait 1\n",
        {"--offline", "--config-url", service.url(""), "--trace", dir.file("offline.txt")});
    ASSERT_EQ(run.status, 0) << run.output;
    trace = dir.read("offline.txt");
    EXPECT_EQ(trace.find("request GET " + service.url("/rest")), std::string::npos) << trace;
    EXPECT_NE(trace.find("log SDK::Reading game implementation From File"), std::string::npos);
    EXPECT_NE(trace.find("log GRPSDK::Delegate Received"), std::string::npos);
}

// The publisher's flow of the cross-promotion script, against the local service with its icons
// and then offline on the document it left in the cache: the loading scene, the play-game
// promotion skipping the installed game, the title, and the icon banner on mode selection once
// AdMob's banner has failed and house ads hold the slot. Each run opens the strip's second game
// and the banner's first.
TEST_F(DesktopHostTest, CrossPromotionScriptPlaysThePublisherFlow) {
    // A later launch: the privacy notice was accepted before, so the service is asked at once.
    ASSERT_TRUE(
        writeAcceptedNoticeSettings(dir.file("data"), VeloraSettings::kPrivacyPolicyVersion));
    NginxServer service(configurationSite());
    ASSERT_TRUE(service.running()) << service.errorLog();
    ASSERT_TRUE(service.addFile(kGameDocument, sampleOn(service)));
    for (const char* icon : {"PP", "MB", "PPS", "SB", "SS", "TTP", "BB", "GG", "SW", "RR"}) {
        const std::string name = std::string("Icon-") + icon + ".png";
        ASSERT_TRUE(service.addFile("icons/" + name, sourceFile("Images/CrossPromoX/" + name)));
    }
    const std::string script = sourceFile("host/desktop/cross-promo.script") + "dump mode.json\n";
    const std::vector<std::string> flow = {"--no-gate-link-outs",
                                           "--launch-through-loading",
                                           "--play-game-promo",
                                           "--server-ad-priorities",
                                           "--ads",
                                           "admob=fails",
                                           "--installed",
                                           "com.kiwoapps.moonberrybakery",
                                           "--trace",
                                           dir.file("trace.txt")};
    for (bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        std::vector<std::string> options = flow;
        options.push_back(online ? "--config-url" : "--offline");
        if (online) {
            options.push_back(service.url(""));
        }
        HostRun run = runScript(dir, script, options);
        ASSERT_EQ(run.status, 0) << run.output;
        const std::string trace = dir.read("trace.txt");
        EXPECT_EQ(openedURLs(trace),
                  (std::vector<std::string>{
                      "call org/petal/lib/PetalActivity.openURL(Ljava/lang/String;)V "
                      "\"market://details?id=com.kiwoapps.pipspetspa\"",
                      "call org/petal/lib/PetalActivity.openURL(Ljava/lang/String;)V "
                      "\"market://details?id=com.kiwoapps.puddlepals\""}))
            << trace;
        EXPECT_NE(trace.find("\"CrossPromoX\", \"Scene>PlayNow\", \"Clicked\""), std::string::npos);
        EXPECT_EQ(countInDump(dir.file("shots/mode.json"), "ModeSelectionScene"), 1u);
        EXPECT_EQ(countInDump(dir.file("shots/mode.json"), "HouseIconsBannerLayer"), 1u);
        EXPECT_EQ(trace.find("promo.example.com"), std::string::npos);
        if (online) {
            EXPECT_NE(trace.find("request GET " + service.url("/rest/game/impl/<redacted>")),
                      std::string::npos);
        } else {
            EXPECT_NE(trace.find("log SDK::Reading game implementation From File"),
                      std::string::npos);
        }
    }
}

// Offline on a fresh data folder the loading scene reads the packaged sample, whose icons live
// on the publisher's public host, and the client starts a download for each. Under the tests'
// loopback-only rule every one of them is refused before a name lookup, the refusal logged once.
TEST_F(DesktopHostTest, OfflineLaunchOnThePackagedSampleReachesNoHostBeyondLoopback) {
    // A later launch: the privacy notice was accepted before, so the service is asked at once.
    ASSERT_TRUE(
        writeAcceptedNoticeSettings(dir.file("data"), VeloraSettings::kPrivacyPolicyVersion));
    HostRun run = runScript(
        dir, "wait 4\n", {"--offline", "--launch-through-loading", "--trace", dir.file("t.txt")});
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string trace = dir.read("t.txt");
    EXPECT_NE(trace.find("log SDK::Reading game implementation From File"), std::string::npos);
    const std::regex request("\nrequest GET [a-z]+://([^/:]+)[^\n]*");
    int requests = 0;
    for (std::sregex_iterator found(trace.begin(), trace.end(), request), end; found != end;
         ++found, ++requests) {
        EXPECT_EQ((*found)[1].str(), "promo.example.com") << (*found)[0].str();
    }
    EXPECT_EQ(requests, 10) << trace;
    const std::string refusal = "loopback only: request to \"promo.example.com\" refused";
    std::size_t logged = 0;
    std::size_t failed = 0;
    for (const std::string& line : lines(trace)) {
        logged += line == "log HttpClient: " + refusal;
        failed += line == "log error buffer: " + refusal;
    }
    EXPECT_EQ(logged, 1u) << trace;
    EXPECT_EQ(failed, 10u) << trace;
    EXPECT_FALSE(std::filesystem::exists(dir.file("data/PuddlePals.png")));
}

TEST_F(DesktopHostTest, BadCommandLinesAreRefused) {
    // A script that is not a regular file: reading a FIFO nobody writes would wait for ever.
    ASSERT_EQ(mkfifo(dir.file("fifo.script").c_str(), 0600), 0);
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--size", "0x10"},
                                               {"--size", "576"},
                                               {"--size"},
                                               {"--warp"},
                                               {"--headless=yes"},
                                               {"--gate-link-outs=yes"},
                                               {"--no-gate-link-outs=1"},
                                               {"--min-interstitial-seconds", "-1"},
                                               {"--min-interstitial-seconds", "86401"},
                                               {"--min-interstitial-seconds", "1.5"},
                                               {"--gate-seed", "4294967296"},
                                               {"--gate-seed", "-1"},
                                               {"--config-url", "ftp://x"},
                                               {"--server-ad-priorities=1"},
                                               {"--brand", "3"},
                                               {"--banner-position", "top"},
                                               {"--play-game-promo=yes"},
                                               {"--launch-through-loading=1"},
                                               {"--installed"},
                                               {"--ready-fd", "2"},
                                               {"--ready-fd", "fd3"},
                                               {"--script", dir.file("missing.script")},
                                               {"--script", dir.file("fifo.script")}}) {
        SCOPED_TRACE(args[0]);
        EXPECT_EQ(runVelora(dir, args).status, 2);
    }
}

// Off-screen with no script there is nothing anyone could see: the host says so and stops.
TEST_F(DesktopHostTest, OffScreenWithoutAScriptSaysThereIsNothingToShow) {
    const HostRun run = runVelora(dir, {"--headless", "--data-dir", dir.file("data")});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("nothing to show"), std::string::npos) << run.output;
}

// A tool timing the start hands the host a pipe: "ready" arrives once, and the host closes its
// end, so the reader sees the end of the pipe when the host is gone.
TEST_F(DesktopHostTest, ReadyIsToldOnceOnTheDescriptorGiven) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    HostRun run = runScript(dir, "wait 0.5\ntap 0.5 0.5\nwait 0.5\n",
                            {"--ready-fd", std::to_string(ends[1])});
    close(ends[1]);
    std::string told;
    char buffer[64];
    for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;) {
        told.append(buffer, static_cast<std::size_t>(got));
    }
    close(ends[0]);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(told, "ready\n");
}

// Shots and dumps replace whatever their path names, so they go only where nothing or a regular
// file is, inside the shots folder: never over a FIFO, a device or a link, never through a link
// to a folder elsewhere. Each refusal ends the script with its line, and the thing in the way is
// left as it was.
TEST_F(DesktopHostTest, ShotsAndDumpsWriteOnlyOverRegularFilesInsideTheShotsFolder) {
    namespace fs = std::filesystem;
    fs::create_directories(dir.file("elsewhere"));
    ASSERT_TRUE(dir.write("elsewhere/victim.png", "precious"));
    fs::create_directories(dir.file("shots/tree"));
    ASSERT_EQ(mkfifo(dir.file("shots/pipe.png").c_str(), 0600), 0);
    ASSERT_EQ(symlink(dir.file("elsewhere/victim.png").c_str(), dir.file("shots/link.png").c_str()),
              0);
    ASSERT_EQ(symlink(dir.file("elsewhere").c_str(), dir.file("shots/out").c_str()), 0);
    ASSERT_EQ(symlink(dir.file("elsewhere").c_str(), dir.file("shots/tree/up").c_str()), 0);
    const bool root = geteuid() == 0;  // only root can make a device node
    if (root) {
        ASSERT_EQ(mknod(dir.file("shots/device.png").c_str(), S_IFCHR | 0600, makedev(1, 3)), 0);
    }
    const struct {
        const char* command;
        const char* why;
    } refused[] = {
        {"shot pipe.png", "shots/pipe.png is not a regular file"},
        {"dump pipe.png", "shots/pipe.png is not a regular file"},
        {"shot link.png", "shots/link.png is not a regular file"},
        {"shot out/victim.png", "shots/out is a symbolic link"},
        {"dump tree/up/new/first.json", "shots/tree/up is a symbolic link"},
        {"shot device.png", "shots/device.png is not a regular file"},
    };
    for (const auto& each : refused) {
        if (!root && std::string(each.command).find("device") != std::string::npos) {
            continue;
        }
        SCOPED_TRACE(each.command);
        const HostRun run = runScript(dir, std::string("wait 0.1\n") + each.command + "\n");
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.output.find("line 2: could not write"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(each.why), std::string::npos) << run.output;
    }
    EXPECT_EQ(fs::status(dir.file("shots/pipe.png")).type(), fs::file_type::fifo);
    EXPECT_TRUE(fs::is_symlink(dir.file("shots/link.png")));
    EXPECT_EQ(dir.read("elsewhere/victim.png"), "precious");
    EXPECT_FALSE(fs::exists(dir.file("elsewhere/new")));
    if (root) {
        EXPECT_EQ(fs::status(dir.file("shots/device.png")).type(), fs::file_type::character);
    }

    // A regular file is replaced, and new folders are made inside.
    ASSERT_TRUE(dir.write("shots/tree/again.png", "old"));
    const HostRun run = runScript(dir, "wait 0.1\nshot tree/again.png\ndump ./tree/new/a.json\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(dir.read("shots/tree/again.png"), "old");
    EXPECT_TRUE(fs::is_regular_file(dir.file("shots/tree/new/a.json")));
}

// A run that crashed while writing its settings, its configuration cache or a photograph left the
// hidden temporary behind: the next start removes it, and nothing else.
TEST_F(DesktopHostTest, TemporariesLeftByACrashAreRemovedAtTheNextStart) {
    namespace fs = std::filesystem;
    fs::create_directories(dir.file("data/gallery"));
    const std::vector<std::string> leftovers = {
        "data/.UserDefault.xml.3f9c0a1b2c3d4e5f", "data/.ads.data.00000000deadbeef",
        "data/gallery/.photo-20270104-120000-001.png.0123456789abcdef"};
    const std::vector<std::string> kept = {"data/.UserDefault.xml.bak", "data/notes.txt",
                                           "data/gallery/photo-20270104-120000-001.png"};
    for (const std::vector<std::string>* files : {&leftovers, &kept}) {
        for (const std::string& file : *files) {
            ASSERT_TRUE(dir.write(file, "half written"));
        }
    }
    const HostRun run = runScript(dir, "wait 0.1\n");
    ASSERT_EQ(run.status, 0) << run.output;
    for (const std::string& file : leftovers) {
        EXPECT_FALSE(fs::exists(dir.file(file))) << file;
        EXPECT_NE(run.output.find("Removed " + dir.file(file)), std::string::npos) << run.output;
    }
    for (const std::string& file : kept) {
        EXPECT_EQ(dir.read(file), "half written") << file;
    }
}

// A descriptor the caller did not open is refused before the game starts: later the number would
// name one of the host's own (the display connection, the trace), and "ready" would be written
// into it and it closed under the host.
TEST_F(DesktopHostTest, ReadyDescriptorNotOpenAtStartIsRefused) {
    const int unused = dup(0);  // the lowest number free here, and so in the host at its start
    ASSERT_GE(unused, 3);
    close(unused);
    HostRun run =
        runScript(dir, "wait 0.5\nshot played.png\n",
                  {"--ready-fd", std::to_string(unused), "--trace", dir.file("trace.txt")});
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("--ready-fd wants an open file descriptor"), std::string::npos)
        << run.output;
    EXPECT_FALSE(std::filesystem::exists(dir.file("shots/played.png")));
}

// The gate script: with link-outs gated (the build's default, or --gate-link-outs), more fun
// answered wrongly opens nothing; pressed again and answered rightly, it opens the publisher's
// page. With --no-gate-link-outs the first press opens it at once.
TEST_F(DesktopHostTest, GateScriptOpensThePublisherPageOnlyAfterTheRightAnswer) {
    std::ifstream file(std::string(VELORA_SOURCE_DIR) + "/host/desktop/gate.script");
    std::stringstream text;
    text << file.rdbuf();
    const std::string script = text.str();
    const std::string marker = "# answered wrongly\n";
    const std::size_t wrongEnds = script.find(marker);
    ASSERT_NE(wrongEnds, std::string::npos);
    const std::string publisherPage =
        "call org/petal/lib/PetalActivity.openURL("
        "Ljava/lang/String;)V \"market://search?q=pub:Kiwo Apps\"";
    std::vector<std::vector<std::string>> gatings = {{"--gate-link-outs"}};
    if (VeloraSettings::kGateLinkOuts) {
        gatings.push_back({});
    }
    for (const std::vector<std::string>& gating : gatings) {
        SCOPED_TRACE(gating.empty() ? "the build's setting" : gating[0]);
        std::vector<std::string> gated = {"--gate-seed", "7", "--trace", dir.file("trace.txt")};
        gated.insert(gated.end(), gating.begin(), gating.end());

        HostRun run = runScript(dir, script.substr(0, wrongEnds) + "dump wrong.json\n", gated);
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_TRUE(openedURLs(dir.read("trace.txt")).empty());
        EXPECT_EQ(countInDump(dir.file("shots/wrong.json"), "KiwoParentalGateX"), 0u);
        EXPECT_EQ(countInDump(dir.file("shots/wrong.json"), "MainMenuScene"), 1u);

        run = runScript(dir, script, gated);
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(openedURLs(dir.read("trace.txt")), std::vector<std::string>{publisherPage});
        for (const char* shot : {"gate-asked.png", "gate-failed.png", "gate-passed.png"}) {
            EXPECT_EQ(access(dir.file(std::string("shots/") + shot).c_str(), R_OK), 0) << shot;
        }
    }

    // The notice's okay first: it holds every touch while it is up.
    HostRun run = runScript(dir,
                            "wait 3.5\ntap 0.5 0.7585\nwait 2\ntap 0.73 0.85\nwait 2\n"
                            "dump open.json\n",
                            {"--no-gate-link-outs", "--trace", dir.file("trace.txt")});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(openedURLs(dir.read("trace.txt")), std::vector<std::string>{publisherPage});
    EXPECT_EQ(countInDump(dir.file("shots/open.json"), "KiwoParentalGateX"), 0u);
}

// The privacy notice drops in on the first launch; okay is remembered in the settings file, so
// the next launch shows none, while the privacy button still opens it.
TEST_F(DesktopHostTest, PrivacyNoticeOnFirstLaunchUntilOkayWasPressed) {
    HostRun run = runScript(dir, "wait 3.5\ndump first.json\ntap 0.5 0.7585\nwait 2\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(countInDump(dir.file("shots/first.json"), "KiwoPrivacyPolicyX"), 1u);
    EXPECT_NE(dir.read("data/UserDefault.xml").find("KiwoPrivacyPolicy"), std::string::npos);

    run = runScript(dir, "wait 3.5\ndump second.json\ntap 0.13 0.95\nwait 3.5\ndump button.json\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(countInDump(dir.file("shots/second.json"), "KiwoPrivacyPolicyX"), 0u);
    EXPECT_EQ(countInDump(dir.file("shots/button.json"), "KiwoPrivacyPolicyX"), 1u);
}

// The nodes a scene keeps are named after its members in a dump: the title's play button, then
// the soap scene's tools.
TEST_F(DesktopHostTest, DumpsNameTheNodesTheScenesKeep) {
    const HostRun run =
        runScript(dir,
                  "wait 3.5\ntap 0.5 0.7585\nwait 1.5\ndump title.json\n"
                  "tap 0.75 0.52\nwait 2.2\ntap 0.45 0.25\nwait 2\ndump soap.json\n");
    ASSERT_EQ(run.status, 0) << run.output;
    Json title = loadJson(dir.file("shots/title.json"));
    ASSERT_NE(title, nullptr);
    json_t* titleScene = json_object_get(title.get(), "scene");
    for (const char* name : {"background", "title", "playButton", "privacyButton"}) {
        EXPECT_NE(findName(titleScene, name), nullptr) << name;
    }
    Json soap = loadJson(dir.file("shots/soap.json"));
    ASSERT_NE(soap, nullptr);
    json_t* soapScene = json_object_get(soap.get(), "scene");
    for (const char* name : {"soap", "foam", "progressBar", "characterLayer", "backButton"}) {
        EXPECT_NE(findName(soapScene, name), nullptr) << name;
    }
    json_t* play = findName(titleScene, "playButton");
    ASSERT_NE(play, nullptr);
    EXPECT_STREQ(json_string_value(json_object_get(play, "type")), "MenuItemImage");
}

// A developer starts at the scene at hand: the soap scene at once, its tools there.
TEST_F(DesktopHostTest, StartSceneOpensThatSceneAfterTheLaunch) {
    const HostRun run = runScript(dir, "wait 2\ndump soap.json\n", {"--start-scene", "soap"});
    ASSERT_EQ(run.status, 0) << run.output;
    Json soap = loadJson(dir.file("shots/soap.json"));
    ASSERT_NE(soap, nullptr);
    EXPECT_NE(findName(json_object_get(soap.get(), "scene"), "soap"), nullptr);
    EXPECT_EQ(runVelora(dir, {"--start-scene", "bathroom"}).status, 2);
}

// A node's box in a dump, in the script's fractions from the top-left, is where a "tap" finds it:
// the notice's okay button, tapped at the centre its dump gives, accepts the notice.
TEST_F(DesktopHostTest, ADumpedNodesCentreIsWhereATapFindsIt) {
    for (const char* size : {"576x768", "450x975"}) {
        SCOPED_TRACE(size);
        TempDirectory run;
        HostRun first = runScript(run, "wait 3.5\ndump notice.json\n", {"--size", size});
        ASSERT_EQ(first.status, 0) << first.output;
        Json dump = loadJson(run.file("shots/notice.json"));
        ASSERT_NE(dump, nullptr);
        json_t* okay =
            findTexture(json_object_get(dump.get(), "scene"), KiwoPrivacyPolicyX::kOkayPicture);
        ASSERT_NE(okay, nullptr);
        json_t* box = json_object_get(okay, "scriptBox");
        json_t* centre = json_object_get(box, "centre");
        ASSERT_EQ(json_array_size(centre), 2u);
        EXPECT_NEAR(number(centre, 0),
                    json_number_value(json_object_get(box, "x")) +
                        json_number_value(json_object_get(box, "width")) / 2,
                    1e-6);
        std::ostringstream tap;
        tap << "wait 3.5\ntap " << number(centre, 0) << " " << number(centre, 1) << "\nwait 1\n";
        HostRun second = runScript(run, tap.str(), {"--size", size});
        ASSERT_EQ(second.status, 0) << second.output;
        EXPECT_NE(run.read("data/UserDefault.xml").find("KiwoPrivacyPolicy"), std::string::npos)
            << tap.str();
    }
}

}  // namespace
