#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Script.h"
#include "ShotsFolder.h"

class LifeCycle;

// Plays a parsed script on the virtual clock: every frame advances the director by 1/60 s.
// Touches are one finger (the mouse) at fractions of the window, origin top-left; "tap" is a
// press, one frame, and a release; "drag" spreads its moves evenly over its seconds. Shot and
// dump files go into the output folder and nowhere else (see ShotsFolder).
class ScriptRunner {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    // `frame` runs one frame of the host (events, director, housekeeping).
    ScriptRunner(LifeCycle& lifeCycle, std::string outputDir, std::function<void()> frame);

    // Runs every command; false, with "line N: reason" in `error`, when one fails. Stops early,
    // successfully, when the game ends itself.
    bool run(const std::vector<ScriptCommand>& commands, std::string& error);

private:
    bool execute(const ScriptCommand& command, std::string& reason);
    void advance(double seconds);
    void touch(ScriptCommand::Kind phase, double x, double y);
    void drag(const ScriptCommand& command);
    bool writeOutput(const ScriptCommand& command, std::string& reason);
    bool gameEnded() const;

    LifeCycle& lifeCycle_;
    ShotsFolder shotsFolder_;
    std::function<void()> frame_;
    double owedSeconds_ = 0;
};
