// A seeded random player, a child who presses everything: it plays the whole game from launch
// for minutes of virtual time per seed, with the desktop host's services and simulated ad
// networks. It taps (mostly on the buttons it sees in the running scene's tree), drags tools
// and scribbles over the girl, uses two fingers, presses back and menu, sends the game to the
// background and back, and delivers the host's ad callbacks. Now and then it plays one of the
// sequences that once left a child stuck or tapping through (a grid closed while the table sinks,
// taps on an open grid's panel, the crown dropped on a button, strokes after the steam cleared,
// a stroke cancelled by the system, touches and back off the privacy notice's and the parental
// gate's buttons, a tool dragged past the window's edge or under the icon banner), each with its
// own check. When random play stops finding new scenes it steers towards the ones not yet seen.
// One of the publisher's-flow seeds plays on a landscape window.
//
// Every game run is a process of its own, forked from the test: when the back key on the title
// screen quits the game, the next run starts it again with the same settings folder, as a
// phone would. Each run checks that the director ends only then, that no "Assert error" box is
// ever shown, that the node count and the memory stay bounded, and that a scene visited again
// arrives with no more live objects than on its first visit (give or take a little); the test
// checks that every run exits cleanly (no crash, no sanitizer report) and that every scene was
// visited. VELORA_MONKEY_SEEDS (a count) adds that many seeds after the built-in ones.
// The player and its replayed faults are in tests/support/monkey/.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "GameRun.h"
#include "MonkeyPlan.h"
#include "TempDirectory.h"

namespace {

using monkey::Plan;

constexpr double kVirtualSecondsPerSeed = 240;
constexpr int kMaxRunsPerSeed = 40;

class MonkeyTest : public ::testing::TestWithParam<Plan> {};

TEST_P(MonkeyTest, PlaysEverySceneWithoutFault) {
    const Plan& plan = GetParam();
    TempDirectory dir;
    // VELORA_MONKEY_LOGS names a folder that keeps the runs' files.
    const char* kept = std::getenv("VELORA_MONKEY_LOGS");
    const std::string folder = kept ? std::string(kept) : dir.path();
    std::set<std::string> seen;
    double left = kVirtualSecondsPerSeed;
    int runs = 0;
    std::size_t maxNodes = 0, maxResident = 0;
    while (left > 1 && runs < kMaxRunsPerSeed) {
        const monkey::RunOutcome outcome = monkey::runGame(plan, runs, left, seen, folder);
        ++runs;
        ASSERT_TRUE(outcome.exitedCleanly) << "run " << runs << ": " << outcome.why;
        for (const std::string& fault : outcome.report.faults)
            ADD_FAILURE()
                << "run " << runs << ": " << fault << "\n"
                << monkey::lastLines(
                       monkey::readFile(monkey::RunFiles(folder, plan.seed, runs - 1).actions), 25);
        seen.insert(outcome.report.seen.begin(), outcome.report.seen.end());
        maxNodes = std::max(maxNodes, outcome.report.maxNodes);
        maxResident = std::max(maxResident, outcome.report.maxResident);
        left -= outcome.report.played;
        if (!outcome.report.quit)
            break;
    }
    std::printf("%d runs, at most %zu nodes and %zu MB resident\n", runs, maxNodes,
                maxResident >> 20);
    for (const std::string& scene : monkey::kAllScenes)
        EXPECT_TRUE(seen.count(scene)) << scene << " was never visited";
    if (plan.crossPromotion) {
        for (const std::string& sight : monkey::kCrossPromotionSights)
            EXPECT_TRUE(seen.count(sight)) << sight << " was never seen";
    }
    EXPECT_LE(left, 1) << "the game quit " << runs << " times";
}

// The built-in seeds, then VELORA_MONKEY_SEEDS more (a count) for longer soak runs, each with
// the next window size and ad plan in turn.
std::vector<Plan> plans() {
    std::vector<Plan> all = {
        Plan{1, "all=fills", 576, 768},
        Plan{2, "all=fails", 720, 1280},
        Plan{3, "all=slow", 480, 800},
        Plan{4, "heyzap=fills,chartboost=fails:1,admob=slow,leadbolt=fills:0,inmobi=fails:0", 768,
             1024},
        Plan{5, "all=fills", 576, 768, true},
        Plan{6, "all=fails", 1024, 768, true}};
    const char* extra = std::getenv("VELORA_MONKEY_SEEDS");
    const long count = extra ? std::strtol(extra, nullptr, 10) : 0;
    static const char* const kAds[] = {"all=fills", "all=fails", "all=slow",
                                       "heyzap=fills,chartboost=fails:1,admob=slow"};
    static const int kSizes[][2] = {{576, 768}, {720, 1280}, {480, 800}, {768, 1024}, {450, 975}};
    for (long i = 0; i < std::min(count, 100000L); ++i) {
        all.push_back(Plan{static_cast<unsigned>(all.size() + 1), kAds[i % 4], kSizes[i % 5][0],
                           kSizes[i % 5][1]});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::ValuesIn(plans()),
                         [](const ::testing::TestParamInfo<Plan>& info) {
                             return "Seed" + std::to_string(info.param.seed);
                         });

}  // namespace
