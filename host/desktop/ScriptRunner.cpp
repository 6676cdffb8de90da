/*
 * Plays parsed commands one after another, turning them into touches, keys, life cycle calls, host
 * callbacks, files and frames. Time moves only through advance(), which calls the frame function a
 * whole number of times; waits, taps and drags all go through it and share the fraction of a frame
 * still owed. The commands must come from parseScript, because their numbers are indexed here
 * without a check of the count.
 */
#include "ScriptRunner.h"

#include <cmath>

#include "HostCallbacks.h"
#include "LifeCycle.h"
#include "SceneDump.h"
#include "SceneNames.h"
#include "petal/Director.h"
#include "petal/GLView.h"
#include "petal/Scene.h"

namespace {

using Kind = ScriptCommand::Kind;

constexpr int kFingerId = 0;

}  // namespace

ScriptRunner::ScriptRunner(LifeCycle& lifeCycle, std::string outputDir, std::function<void()> frame)
    : lifeCycle_(lifeCycle), shotsFolder_(std::move(outputDir)), frame_(std::move(frame)) {}

// The end of the game is looked for before each command, so whatever is left of the script is then
// skipped and counts as success.
bool ScriptRunner::run(const std::vector<ScriptCommand>& commands, std::string& error) {
    for (const ScriptCommand& command : commands) {
        if (gameEnded()) {
            return true;
        }
        std::string reason;
        if (!execute(command, reason)) {
            error = "line " + std::to_string(command.line) + ": " + reason;
            return false;
        }
    }
    return true;
}

bool ScriptRunner::execute(const ScriptCommand& command, std::string& reason) {
    const std::vector<double>& n = command.numbers;
    switch (command.kind) {
        case Kind::Wait:
            advance(n[0]);
            return true;
        case Kind::Tap:
            // The frame in between lets the game run once with the finger down. The time owed from
            // earlier waits is less than a frame, so adding one frame's length runs exactly one.
            touch(Kind::Down, n[0], n[1]);
            advance(kFrameSeconds);
            touch(Kind::Up, n[0], n[1]);
            return true;
        case Kind::Down:
        case Kind::Move:
        case Kind::Up:
            touch(command.kind, n[0], n[1]);
            return true;
        case Kind::Drag:
            drag(command);
            return true;
        case Kind::Key:
            petal::GLView::sharedOpenGLView()->handleKey(
                command.text == "back" ? petal::KeypadKey::Back : petal::KeypadKey::Menu);
            return true;
        case Kind::Background:
            lifeCycle_.enterBackground();
            return true;
        case Kind::Foreground:
            lifeCycle_.enterForeground();
            return true;
        case Kind::Shot:
        case Kind::Dump:
            return writeOutput(command, reason);
        case Kind::Callback:
            if (!HostCallbacks::dispatch(command.text, command.words)) {
                reason = "no callback \"" + command.text + "\" with these arguments";
                return false;
            }
            return true;
    }
    return false;
}

// Whole frames only; a fraction left over is owed to the next wait.
void ScriptRunner::advance(double seconds) {
    // With 0.025 s, one and a half frames, the first wait runs one frame and owes half; a second
    // such wait runs two. The small addend makes a quotient that rounding left just under a whole
    // number, say 59.9999999, count as 60, so owedSeconds_ can end up a hair below zero.
    owedSeconds_ += seconds;
    const long frames = std::lround(std::floor(owedSeconds_ / kFrameSeconds + 1e-6));
    owedSeconds_ -= static_cast<double>(frames) * kFrameSeconds;
    // The game may end during any frame, and the frames still to come are then dropped.
    for (long i = 0; i < frames && !gameEnded(); ++i) {
        frame_();
    }
}

// Fractions become positions in the window's frame: x = 0.25 in a frame 960 wide gives 240. The
// arrays hold one entry because there is one finger, and its id has to stay the same from press to
// release.
void ScriptRunner::touch(Kind phase, double x, double y) {
    petal::GLView* view = petal::GLView::sharedOpenGLView();
    const petal::Size frame = view->getFrameSize();
    const int ids[] = {kFingerId};
    const float xs[] = {static_cast<float>(x * frame.width)};
    const float ys[] = {static_cast<float>(y * frame.height)};
    switch (phase) {
        case Kind::Down:
            view->handleTouchesBegin(1, ids, xs, ys);
            break;
        case Kind::Move:
            view->handleTouchesMove(1, ids, xs, ys);
            break;
        default:
            view->handleTouchesEnd(1, ids, xs, ys);
            break;
    }
}

void ScriptRunner::drag(const ScriptCommand& command) {
    const std::vector<double>& n = command.numbers;
    const int steps = static_cast<int>(n[4]);
    touch(Kind::Down, n[0], n[1]);
    // Each step waits first and moves afterwards, so the last move lands on the end point, where
    // the release follows at once. Four steps from x = 0.2 to 0.6 move to 0.3, 0.4, 0.5 and 0.6.
    // When a step's share of the time is shorter than a frame, several moves can fall between two
    // frames.
    for (int step = 1; step <= steps; ++step) {
        advance(n[5] / steps);
        const double t = static_cast<double>(step) / steps;
        touch(Kind::Move, n[0] + (n[2] - n[0]) * t, n[1] + (n[3] - n[1]) * t);
    }
    touch(Kind::Up, n[2], n[3]);
}

bool ScriptRunner::writeOutput(const ScriptCommand& command, std::string& reason) {
    std::string why;
    // Makes the folders on the way as well, so it has to come before the write. An empty path
    // means refusal, with the cause in `why`.
    const std::string path = shotsFolder_.pathFor(command.text, why);
    if (path.empty()) {
        reason = "could not write " + command.text + ": " + why;
        return false;
    }
    petal::Director* director = petal::Director::sharedDirector();
    if (command.kind == Kind::Dump) {
        // Must come before writeFile, which puts the nodes' names into the dump.
        SceneNames::nameMembers(director->getRunningScene());
    }
    const bool written = command.kind == Kind::Shot
                             ? director->saveFrameToPNG(path)
                             : SceneDump::writeFile(director->getRunningScene(), path);
    if (!written) {
        reason = "could not write " + path;
    }
    return written;
}

bool ScriptRunner::gameEnded() const {
    return petal::Director::sharedDirector()->isEnded();
}
