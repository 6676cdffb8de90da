#include "DesktopHost.h"

#include <jni.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "GameManager.h"
#include "InterstitialPacing.h"
#include "KiwoGRPServer.h"
#include "KiwoParentalGateX.h"
#include "PetalRenderer.h"
#include "ScenePictures.h"
#include "ScriptRunner.h"
#include "StartScenes.h"
#include "petal/AtomicFile.h"
#include "petal/Director.h"
#include "petal/FileUtils.h"
#include "petal/GLView.h"
#include "petal/HttpClient.h"
#include "petal/RegularFile.h"
#include "petal/Renderer.h"
#include "petal/SimpleAudioEngine.h"
#include "petal/TextureCache.h"

namespace {

// The application as Petal names it: the window's title, and the folder of its data (under the
// user's data folder unless --data-dir says otherwise).
const char* const kApplicationTitle = "Velora";
const char* const kApplicationFolder = "velora";
// The game's packaged resources, under the folder the host works from.
const char* const kResourceFolder = "Images";

volatile std::sig_atomic_t interrupted = 0;

void onInterrupt(int) {
    interrupted = 1;
}

std::string absolute(const std::string& path) {
    if (path.empty()) {
        return path;
    }
    std::error_code ignored;
    return std::filesystem::absolute(path, ignored).string();
}

bool hasImages(const std::filesystem::path& folder) {
    std::error_code ignored;
    return std::filesystem::is_directory(folder / kResourceFolder, ignored);
}

// The folder holding "Images": the one given, else the working folder, else the source tree
// this host was built from.
std::string findResources(const std::string& given) {
    if (!given.empty()) {
        return given;
    }
    if (hasImages(std::filesystem::current_path())) {
        return std::filesystem::current_path().string();
    }
#ifdef VELORA_SOURCE_DIR
    if (hasImages(VELORA_SOURCE_DIR)) {
        return VELORA_SOURCE_DIR;
    }
#endif
    return std::filesystem::current_path().string();
}

// Through the checked read every file goes through: a FIFO named as the script is refused, not
// waited on.
bool readFile(const std::string& path, std::string& text, std::string& why) {
    std::vector<std::uint8_t> bytes;
    const petal::RegularFile::Result read = petal::RegularFile::read(path, bytes, why);
    if (read == petal::RegularFile::Result::Missing) {
        why = "no such file";
    }
    text.assign(bytes.begin(), bytes.end());
    return read == petal::RegularFile::Result::Read;
}

}  // namespace

DesktopHost::DesktopHost(HostOptions options)
    : options_(std::move(options)), lifeCycle_([this](const std::string& text) { entry(text); }) {}

DesktopHost::~DesktopHost() {
    HostBridge::unregisterAllMethods();
}

int DesktopHost::run() {
    std::vector<ScriptCommand> commands;
    std::string error;
    if (!options_.scriptPath.empty()) {
        std::string source;
        if (!readFile(options_.scriptPath, source, error)) {
            std::fprintf(stderr, "velora: cannot read the script %s: %s\n",
                         options_.scriptPath.c_str(), error.c_str());
            return 2;
        }
        if (!parseScript(source, commands, error)) {
            std::fprintf(stderr, "velora: %s: %s\n", options_.scriptPath.c_str(), error.c_str());
            return 2;
        }
    }
    if (!prepare(error)) {
        std::fprintf(stderr, "velora: %s\n", error.c_str());
        return 1;
    }
    start();
    petal::GLView* view = petal::Director::sharedDirector()->getOpenGLView();
    if (view == nullptr || !view->isOpen()) {
        std::fprintf(stderr, "velora: no rendering surface could be opened\n");
        return 1;
    }
    // Off-screen with nothing to play, the host would run unseen until interrupted.
    if (options_.scriptPath.empty() && view->isOffscreen()) {
        std::fprintf(stderr,
                     "velora: nothing to show: no display and no script (give --script FILE; "
                     "make play plays the demo scripts off-screen)\n");
        petal::SimpleAudioEngine::end();
        return 2;
    }
    const int status = options_.scriptPath.empty() ? runInteractive() : runScript(commands);
    petal::SimpleAudioEngine::end();
    return status;
}

// Everything the command line decides, before the game is loaded. Paths are made absolute
// first because the host then works from the resource folder.
bool DesktopHost::prepare(std::string& error) {
    petal::setLogLevel(options_.logLevel);
    // Set for every test run: whatever a test plays, only loopback hosts are reached.
    const char* loopbackOnly = std::getenv("VELORA_LOOPBACK_ONLY");
    if (loopbackOnly != nullptr && *loopbackOnly != '\0' && std::string(loopbackOnly) != "0") {
        petal::HttpClient::setLoopbackOnly(true);
    }
    if (options_.headless) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    if (options_.shotsDir.empty()) {
        options_.shotsDir = std::filesystem::current_path().string();
    }
    for (std::string* path : {&options_.dataDir, &options_.galleryDir, &options_.shotsDir,
                              &options_.tracePath, &options_.resourcesDir, &options_.caFile}) {
        *path = absolute(*path);
    }
    const std::string resources = findResources(options_.resourcesDir);
    std::error_code failure;
    std::filesystem::current_path(resources, failure);
    if (failure) {
        error = "cannot work from " + resources + ": " + failure.message();
        return false;
    }
    if (!options_.tracePath.empty() && !trace_.open(options_.tracePath)) {
        error = "cannot write the trace " + options_.tracePath;
        return false;
    }
    if (options_.gateLinkOuts.has_value()) {
        KiwoParentalGateX::setLinkOutsGated(*options_.gateLinkOuts);
    }
    if (options_.hasGateSeed) {
        KiwoParentalGateX::seedQuestions(options_.gateSeed);
    }
    if (options_.minInterstitialSeconds >= 0) {
        InterstitialPacing::setBuildSeconds(options_.minInterstitialSeconds);
    }
    petal::FileUtils* files = petal::FileUtils::sharedFileUtils();
    files->setApplicationName(kApplicationFolder);
    if (!options_.dataDir.empty()) {
        files->setWritablePath(options_.dataDir);
    }
    if (options_.galleryDir.empty()) {
        options_.galleryDir = files->getWritablePath() + "gallery";
    }
    petal::AtomicFile::removeLeftovers(options_.galleryDir);  // photographs cut short by a crash
    services_ =
        std::make_unique<DesktopServices>(options_.galleryDir, !options_.headless, options_.offline,
                                          [this](const std::string& message) { report(message); });
    services_->registerMethods();
    developerKeys_ = std::make_unique<DeveloperKeys>(
        options_.shotsDir, [this](const std::string& message) { report(message); });
    SimulatedAdNetworks::Plan ads;
    if (!options_.ads.empty() && !SimulatedAdNetworks::parsePlan(options_.ads, ads, error)) {
        return false;
    }
    if (!ads.empty()) {
        ads_ = std::make_unique<SimulatedAdNetworks>(
            ads, [this](const std::string& message) { report(message); });
        ads_->registerMethods();
        services_->setCaptureHook([this](bool capturing) { ads_->setCardsHidden(capturing); });
    }
    return true;
}

void DesktopHost::start() {
    entry("JNI_OnLoad");
    JNI_OnLoad(nullptr, nullptr);
    // The options below reach the game manager before the launch, and it draws the girl when it
    // is made: name the resource folder first (the launch names the same one), so her pictures
    // are found.
    petal::FileUtils::sharedFileUtils()->setResourceDirectory(kResourceFolder);
    openSurface();
    applyCrossPromotionOptions();
    entry("nativeInit " + std::to_string(options_.width) + " " + std::to_string(options_.height));
    Java_org_petal_lib_PetalRenderer_nativeInit(nullptr, nullptr, options_.width, options_.height);
    startConfigurationClient();
    // After the described launch, so everything the game sets up at start is there.
    if (!options_.startScene.empty()) {
        petal::Director::sharedDirector()->replaceScene(StartScenes::create(options_.startScene));
    }
}

// As a device's host does, the host owns the rendering surface and has it before the game starts;
// the launch then finds the view open. The driver's start is the longest wait of a start, so the
// title's pictures, the girl's first, are decoded on the texture cache's workers meanwhile.
void DesktopHost::openSurface() {
    ScenePictures::prefetch({ScenePictures::Scene::MainMenu});
    petal::GLView* view = petal::GLView::sharedOpenGLView();
    view->setWindowTitle(kApplicationTitle);
    view->setEventHook([this](petal::GLView::Event event) { return handleWindowEvent(event); });
    view->setFrameSize(static_cast<float>(options_.width), static_cast<float>(options_.height));
    view->open();
}

// The game's own flow never asks the configuration service; the command line can. A sign-in
// lets the games service answer, and a service address starts the client once, as the loading
// scene would.
void DesktopHost::startConfigurationClient() {
    GameManager* manager = GameManager::sharedGameManager();
    if (!options_.signedInAs.empty()) {
        gamesService_ = std::make_unique<DesktopGamesService>(options_.signedInAs);
        gamesService_->registerMethods();
        manager->isGamesServiceDisabled = false;
    }
    if (options_.serverAdPriorities) {
        manager->usesServerAdPriorities = true;
    }
    if (!options_.caFile.empty()) {
        petal::HttpClient::getInstance()->setCaFile(options_.caFile);
    }
    if (!options_.configUrl.empty()) {
        KiwoGRPServer::instance()->setServiceUrl(options_.configUrl);
    }
    // A launch through the loading scene leaves the start to it.
    if (!options_.configUrl.empty() && !manager->launchesThroughLoading) {
        manager->initiateKiwoGRPSDK();
    }
}

// Before the launch, which decides its first scene from them.
void DesktopHost::applyCrossPromotionOptions() {
    GameManager* manager = GameManager::sharedGameManager();
    if (options_.brand != 0) {
        manager->publisherBrand = static_cast<PublisherBrand>(options_.brand);
    }
    if (options_.bannerPosition != 0) {
        manager->bannerPosition = static_cast<BannerPosition>(options_.bannerPosition);
    }
    if (options_.playGamePromo) {
        manager->showPlayGamePromo = true;
    }
    if (options_.launchThroughLoading) {
        manager->launchesThroughLoading = true;
    }
    if (!options_.installed.empty()) {
        services_->setInstalledPackages(options_.installed);
    }
}

int DesktopHost::runInteractive() {
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);
    petal::Director* director = petal::Director::sharedDirector();
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    Clock::time_point last = Clock::now();
    while (!quit_ && !interrupted && !director->isEnded()) {
        const Clock::time_point now = Clock::now();
        const double elapsed = Seconds(now - last).count();
        last = now;
        frame(static_cast<float>(std::min(elapsed, 0.25)));
        const double interval = director->getAnimationInterval();
        const double spent = Seconds(Clock::now() - now).count();
        if (spent < interval && !beforeFrame_) {
            std::this_thread::sleep_for(
                std::chrono::milliseconds(static_cast<long>((interval - spent) * 1000)));
        }
    }
    return 0;
}

int DesktopHost::runScript(const std::vector<ScriptCommand>& commands) {
    petal::Director* director = petal::Director::sharedDirector();
    const float dt = static_cast<float>(ScriptRunner::kFrameSeconds);
    frame(dt);  // the first frame is always drawn
    // Off-screen, only shots and photographs need a picture.
    director->setDrawEnabled(!options_.headless);
    // The script's clock is virtual but transfers and picture work are real: each frame first
    // lets those in flight finish, so a service's answers and the icons written from them arrive
    // at the same frame on every run however busy the machine. Curl's timeouts end every
    // transfer; the bound only keeps a script from hanging.
    ScriptRunner runner(lifeCycle_, options_.shotsDir, [this, dt] {
        // A host with a frame hook waits there: a web page's transfers finish only while the
        // browser runs its event loop.
        if (!beforeFrame_) {
            petal::HttpClient::waitForTransfers(std::chrono::minutes(3));
        }
        petal::TextureCache::sharedTextureCache()->waitForAsyncLoads();
        frame(dt);
    });
    std::string error;
    const bool played = runner.run(commands, error);
    director->setDrawEnabled(true);
    if (!played) {
        std::fprintf(stderr, "velora: %s: %s\n", options_.scriptPath.c_str(), error.c_str());
        return 1;
    }
    return 0;
}

// Twice a second of the wall clock, with --watch: pictures an artist rewrote show at once.
void DesktopHost::watchPictures() {
    const auto now = std::chrono::steady_clock::now();
    if (now - lastWatch_ < std::chrono::milliseconds(500)) {
        return;
    }
    lastWatch_ = now;
    pictureWatcher_.poll();
}

void DesktopHost::frame(float dt) {
    if (beforeFrame_) {
        beforeFrame_();
    }
    if (options_.watch) {
        watchPictures();
    }
    if (!petal::GLView::sharedOpenGLView()->pollEvents()) {
        quit_ = true;
    }
    petal::Director::sharedDirector()->mainLoop(dt);
    if (!readyReported_) {
        reportReady();
    }
    services_->reapOpeners();
}

// Once, after the first frame has been drawn through: the moment a player would see the game.
void DesktopHost::reportReady() {
    readyReported_ = true;
    if (options_.readyFd < 0) {
        return;
    }
    if (petal::Renderer* renderer = petal::GLView::sharedOpenGLView()->getRenderer()) {
        renderer->finish();
    }
    static const char kReady[] = "ready\n";
    if (::write(options_.readyFd, kReady, sizeof kReady - 1) < 0) {
        report("cannot report ready on descriptor " + std::to_string(options_.readyFd));
    }
    ::close(options_.readyFd);
}

// Minimising or hiding the window sends the game to the background; restoring or showing it
// brings it back. While a script plays, the player's own input is ignored.
bool DesktopHost::handleWindowEvent(petal::GLView::Event event) {
    switch (event) {
        case petal::GLView::Event::Hidden:
        case petal::GLView::Event::Shown:
            if (!options_.headless) {
                lifeCycle_.windowEvent(event);
            }
            return false;
        case petal::GLView::Event::Input:
            return !options_.scriptPath.empty();
        case petal::GLView::Event::KeyF3:
        case petal::GLView::Event::KeyF12:
            return developerKeys_ != nullptr && developerKeys_->handle(event);
        case petal::GLView::Event::Other:
            return false;
    }
    return false;
}

// The host's own news (a URL opened, a photograph saved) is information: --quiet hides it.
void DesktopHost::report(const std::string& message) {
    if (petal::getLogLevel() >= petal::LogLevel::Info) {
        std::fprintf(stderr, "velora: %s\n", Trace::redact(message).c_str());
    }
    trace_.write("host", message);
}

void DesktopHost::entry(const std::string& text) {
    trace_.write("entry", text);
}
