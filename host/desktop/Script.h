#pragma once

#include <string>
#include <vector>

// One command of a host script. Coordinates are fractions of the window, origin top-left.
struct ScriptCommand {
    enum class Kind {
        Wait,        // numbers: seconds
        Tap,         // numbers: x, y
        Down,        // numbers: x, y
        Move,        // numbers: x, y
        Up,          // numbers: x, y
        Drag,        // numbers: x1, y1, x2, y2, steps, seconds
        Key,         // text: "back" or "menu"
        Background,  //
        Foreground,  //
        Shot,        // text: PNG path inside the shots folder
        Dump,        // text: JSON path inside the shots folder
        Callback,    // text: callback name; words: its arguments
    };

    Kind kind = Kind::Wait;
    int line = 0;
    std::vector<double> numbers;
    std::string text;
    std::vector<std::string> words;
};

// Parses a whole script, one command a line; blank lines (any whitespace only) and lines starting
// with '#' are skipped. False on the first bad line, with "line N: reason" in `error`.
bool parseScript(const std::string& source, std::vector<ScriptCommand>& commands,
                 std::string& error);
