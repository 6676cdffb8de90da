/*
 * Forks a child for each game run, so that a crash ends that run and not the test process. The
 * child plays through playGameRun, and its results come back only through its exit status and the
 * files named by RunFiles: captured output, report and actions. The parent waits for it, then
 * judges the run by signal, exit status and sanitizer text, in that order.
 */
#include "GameRun.h"

#include <jni.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

#include "BaseScene.h"
#include "DesktopServices.h"
#include "GameManager.h"
#include "HostBridge.h"
#include "KiwoParentalGateX.h"
#include "LifeCycle.h"
#include "Monkey.h"
#include "PetalRenderer.h"
#include "PrivacyConsent.h"
#include "SimulatedAdNetworks.h"
#include "petal/FileUtils.h"
#include "petal/Log.h"
#include "petal/SimpleAudioEngine.h"

namespace monkey {

namespace {

// The packaged configuration document as the cache, with house ads first in the banner list,
// and the game set to start through the loading scene and the play-game promotion with the
// service's placements steering the ads. The host is offline, so the loading scene's start of
// the configuration service reads that cache.
bool startThroughLoading(const std::string& data) {
    std::string document;
    {
        std::ifstream in(std::string(VELORA_SOURCE_DIR) + "/Images/SampleJson.txt");
        std::ostringstream text;
        text << in.rdbuf();
        document = text.str();
    }
    const std::string admob = "\"adNetworkName\": \"ADMOB\"";
    const std::string house = "\"adNetworkName\": \"HOUSE_AD\"";
    const std::size_t first = document.find(admob);
    const std::size_t second = document.find(house);
    // Without both entries there is nothing to swap; playGameRun then gives up with status 3.
    if (first == std::string::npos || second == std::string::npos) {
        return false;
    }
    // The later match is replaced first, so the earlier offset still holds: the HOUSE_AD text is
    // three characters longer than the ADMOB one, and any replacement shifts what follows it.
    document.replace(second, house.size(), admob);
    document.replace(first, admob.size(), house);
    // The icons it downloads are asked of a closed port on this machine, never of the network.
    document = std::regex_replace(document, std::regex("http://promo\\.example\\.com"),
                                  "http://127.0.0.1:9");
    std::filesystem::create_directories(data);
    // The path is joined without a separator, so `data` must end in a slash. The temporary stream
    // closes at the end of the statement, which puts the whole document on disk before the game
    // starts.
    std::ofstream(data + "ads.data", std::ios::binary) << document;
    GameManager* manager = GameManager::sharedGameManager();
    manager->launchesThroughLoading = true;
    manager->showPlayGamePromo = true;
    manager->usesServerAdPriorities = true;
    return true;
}

// Plays one game run from launch; returns the process's exit status.
int playGameRun(const Plan& plan, std::uint32_t seed, double seconds,
                const std::set<std::string>& seenBefore, const std::string& dir,
                const std::string& reportPath, const std::string& actionsPath) {
    FILE* actions = std::fopen(actionsPath.c_str(), "w");
    // Setup failures here and below return 3, which runGame reports as a nonzero exit status.
    if (!actions)
        return 3;
    // Line buffering gets each finished line out to the file at once, so the last actions survive
    // a crash and runGame can quote them.
    std::setvbuf(actions, nullptr, _IOLBF, 0);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    bool assertShown = false;
    std::string assertText;
    // The sink holds references to locals and writes to `actions`, so it has to be removed before
    // the file closes. When several asserts show, the last one's text goes into the report.
    petal::setLogSink([&](const std::string& line) {
        if (line.rfind(BaseScene::kAssertTitle, 0) == 0) {
            assertShown = true;
            assertText = line;
            std::fprintf(actions, "         the game showed \"%s\"\n", line.c_str());
        }
    });
    petal::FileUtils::sharedFileUtils()->setWritablePath(dir + "/data/");
    // The game's whole flow from the launch, whether or not a tap happens to answer the notice;
    // link-outs open at once but in the gate's own sequence, or a tap on any icon would hold
    // the run behind a gate.
    PrivacyConsent::setWaitsForNotice(false);
    KiwoParentalGateX::setLinkOutsGated(false);
    auto quiet = [](const std::string&) {};
    DesktopServices services(dir + "/gallery", false, true, quiet);
    services.registerMethods();
    SimulatedAdNetworks::Plan ads;
    std::string error;
    if (!SimulatedAdNetworks::parsePlan(plan.ads, ads, error))
        return 3;
    SimulatedAdNetworks networks(ads, quiet);
    networks.registerMethods();
    services.setCaptureHook([&networks](bool capturing) { networks.setCardsHidden(capturing); });
    LifeCycle lifeCycle(quiet);

    if (plan.crossPromotion && !startThroughLoading(dir + "/data/")) {
        return 3;
    }

    JNI_OnLoad(nullptr, nullptr);
    Java_org_petal_lib_PetalRenderer_nativeInit(nullptr, nullptr, plan.width, plan.height);
    Monkey monkey(
        plan, seed, seconds, seenBefore, lifeCycle, [&] { services.reapOpeners(); }, actions);
    RunReport report = monkey.play();
    // Added after play, so this fault is not subject to the limit the monkey puts on its own.
    if (assertShown)
        report.faults.push_back("the game showed \"" + assertText + "\"");
    report.write(reportPath);

    services.finishPhotographs();
    petal::setLogSink(nullptr);
    petal::SimpleAudioEngine::end();
    HostBridge::unregisterAllMethods();
    std::fclose(actions);
    return 0;
}

// UndefinedBehaviorSanitizer by default prints its error and lets the program go on, so exit
// status 0 alone does not prove a run without findings.
bool hasSanitizerReport(const std::string& output) {
    for (const char* mark :
         {"AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer", "runtime error:"}) {
        if (output.find(mark) != std::string::npos)
            return true;
    }
    return false;
}

}  // namespace

std::string lastLines(const std::string& text, std::size_t count) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    std::string tail;
    // The comparison keeps the unsigned subtraction from wrapping: 100 lines with a count of 40
    // start at index 60, while 3 lines start at 0.
    for (std::size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i)
        tail += lines[i] + "\n";
    return tail;
}

// A file that cannot be opened reads as an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

RunOutcome runGame(const Plan& plan, int index, double seconds,
                   const std::set<std::string>& seenBefore, const std::string& folder) {
    const RunFiles files(folder, plan.seed, index);
    // Text still buffered at the fork would be copied into the child and printed a second time,
    // into the run's output file.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child == 0) {
        const int fd = open(files.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Both streams share one open file and its offset, so neither overwrites the other.
        dup2(fd, 1);
        dup2(fd, 2);
        close(fd);
        // Each run of a seed gets its own random sequence: seed 7, run 2 plays with 7002. Leaving
        // through std::exit flushes the streams and runs the exit handlers, where LeakSanitizer
        // does its check.
        std::exit(playGameRun(plan, plan.seed * 1000 + static_cast<unsigned>(index), seconds,
                              seenBefore, folder, files.report, files.actions));
    }
    RunOutcome outcome;
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
        outcome.why = "the run could not be started";
        return outcome;
    }
    const std::string printed = readFile(files.output);
    // The signal test comes first because WEXITSTATUS has meaning only for a child that exited
    // normally.
    if (WIFSIGNALED(status)) {
        outcome.why = std::string("the game crashed: ") + strsignal(WTERMSIG(status));
    } else if (WEXITSTATUS(status) != 0) {
        outcome.why = "the game exited with status " + std::to_string(WEXITSTATUS(status));
    } else if (hasSanitizerReport(printed)) {
        outcome.why = "a sanitizer reported";
    } else {
        outcome.exitedCleanly = true;
    }
    if (!outcome.exitedCleanly) {
        outcome.why += "\n--- last actions:\n" + lastLines(readFile(files.actions), 40) +
                       "--- last output:\n" + lastLines(printed, 60);
    }
    // The child writes its report after play ends, so a run that crashes midway has not written
    // one.
    outcome.report = RunReport::read(files.report);
    return outcome;
}

}  // namespace monkey
