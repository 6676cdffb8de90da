#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "MonkeyPlan.h"
#include "RunReport.h"

namespace monkey {

struct RunOutcome {
    bool exitedCleanly = false;
    std::string why;
    RunReport report;
};

// The last `count` lines of `text`.
std::string lastLines(const std::string& text, std::size_t count);
std::string readFile(const std::string& path);

// One game run's files in `folder`: its output, its report and the actions it took.
struct RunFiles {
    RunFiles(const std::string& folder, unsigned seed, int index) {
        const std::string name =
            folder + "/seed-" + std::to_string(seed) + "-run-" + std::to_string(index);
        output = name + "-output.txt";
        report = name + "-report.txt";
        actions = name + "-actions.txt";
    }
    std::string output;
    std::string report;
    std::string actions;
};

// Plays one game run of `plan` in a child process for at most `seconds` of virtual time, its
// files in `folder`; `seenBefore` holds the scenes earlier runs of the seed reached, towards
// which a stuck run steers.
RunOutcome runGame(const Plan& plan, int index, double seconds,
                   const std::set<std::string>& seenBefore, const std::string& folder);

}  // namespace monkey
