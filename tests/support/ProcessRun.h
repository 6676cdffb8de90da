#pragma once

#include <string>
#include <vector>

class TempDirectory;

// A program run to its end: its exit status (-1 when it did not exit normally) and everything it
// wrote to its standard output and error, which go to `outputName` in the folder given.
struct ProcessRun {
    int status = -1;
    std::string output;
};

// Runs `program` with `args` in the test's environment plus VELORA_LOOPBACK_ONLY=1 (HTTP to
// loopback hosts only), from the current folder or from `workingDir` when one is given, and
// waits for it.
ProcessRun runProcess(const std::string& program, std::vector<std::string> args,
                      const TempDirectory& dir, const std::string& workingDir = "",
                      const std::string& outputName = "output.txt");

// The desktop host and the configuration tool of this build.
std::string veloraProgram();
std::string veloraConfigProgram();

// Settings in `dataDir` (created if need be) as a launch leaves them once the parent has accepted
// the privacy notice of policy `version`: a later launch then starts everything at once.
bool writeAcceptedNoticeSettings(const std::string& dataDir, int version);

// Runs the desktop host of this build (see runProcess).
ProcessRun runVelora(const TempDirectory& dir, std::vector<std::string> args,
                     const std::string& workingDir = "");
