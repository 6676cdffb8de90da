/*
 * Turns script text into a list of commands and checks everything that can be checked before a
 * run. parseScript reads line by line and hands each line that is neither blank nor a comment to a
 * fresh LineParser, which looks up the first word and then checks the arguments that command
 * wants. The first failure ends the parse with its line number. Code that plays the commands can
 * therefore index their numbers without checking the counts again.
 */
#include "Script.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

#include "HostCallbacks.h"
#include "ShotsFolder.h"

namespace {

using Kind = ScriptCommand::Kind;

// Longest waits and drags a script may ask for: an hour of virtual time, a frame per step.
constexpr double kMaxSeconds = 3600;
// 3600 s at 60 frames a second make 216000 frames. The bound also keeps the step count well within
// an int.
constexpr double kMaxSteps = 216000;

// Every character the word splitter treats as a separator: a line holding only these is blank.
constexpr const char* kWhitespace = " \t\n\v\f\r";

// Runs of separators collapse and no word is ever empty: "tap  0.5 0.5 " gives three words.
std::vector<std::string> splitWords(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// The whole word must be a number: strtod stops at the x of "1.5x", so that is refused. An empty
// word has to be caught first, since strtod would leave `end` on the terminator and it would pass
// as 0. The isfinite test refuses "inf", "nan" and overflows such as "1e999", all of which strtod
// takes. `value` may have changed even when the result is false.
bool parseNumber(const std::string& word, double& value) {
    if (word.empty()) {
        return false;
    }
    char* end = nullptr;
    value = std::strtod(word.c_str(), &end);
    return *end == '\0' && std::isfinite(value);
}

// Both ends count as inside.
bool isFraction(double value) {
    return value >= 0 && value <= 1;
}

// The text after the command word, trimmed (paths may hold spaces).
std::string restOfLine(const std::string& line, const std::string& command) {
    // The command is the first word of the line, so the first match is that word itself and any
    // indentation before it is dropped. For "  shot a b.png " this leaves " a b.png ", which is
    // then trimmed to "a b.png" with its inner space kept.
    std::string rest = line.substr(line.find(command) + command.size());
    const std::size_t first = rest.find_first_not_of(kWhitespace);
    const std::size_t last = rest.find_last_not_of(kWhitespace);
    return first == std::string::npos ? std::string() : rest.substr(first, last - first + 1);
}

// Parses one line and is then done with: numbers are appended to command_, so a second parse would
// add to the first. It keeps a reference to the line, which must outlive it.
class LineParser {
public:
    LineParser(const std::string& line, int number) : line_(line), words_(splitWords(line)) {
        command_.line = number;
    }

    // Needs at least one word in the line, which parseScript ensures by skipping blank ones.
    // Command words match exactly, so "Tap" is unknown. The caller's command is written after
    // every check has passed.
    bool parse(ScriptCommand& command, std::string& reason) {
        static const std::map<std::string, Kind> kinds = {
            {"wait", Kind::Wait},
            {"tap", Kind::Tap},
            {"down", Kind::Down},
            {"move", Kind::Move},
            {"up", Kind::Up},
            {"drag", Kind::Drag},
            {"key", Kind::Key},
            {"background", Kind::Background},
            {"foreground", Kind::Foreground},
            {"shot", Kind::Shot},
            {"dump", Kind::Dump},
            {"callback", Kind::Callback},
        };
        const auto found = kinds.find(words_[0]);
        if (found == kinds.end()) {
            reason = "unknown command \"" + words_[0] + "\"";
            return false;
        }
        command_.kind = found->second;
        if (!parseArguments(reason)) {
            return false;
        }
        command = command_;
        return true;
    }

private:
    // The order within each chain matters: numbers() fills command_.numbers, and the later checks
    // index into it, so they may run only once the count is known to be right. The first check
    // that fails sets the reason.
    bool parseArguments(std::string& reason) {
        switch (command_.kind) {
            case Kind::Wait:
                return numbers(1, reason) && inRange(0, 0, kMaxSeconds, "seconds", reason);
            case Kind::Tap:
            case Kind::Down:
            case Kind::Move:
            case Kind::Up:
                return numbers(2, reason) && fractions(2, reason);
            case Kind::Drag:
                // Steps start at 1 because the runner divides by them. "drag 0 0 1 1 2.5 1" passes
                // the range check and fails as not whole. Zero seconds are allowed.
                return numbers(6, reason) && fractions(4, reason) &&
                       inRange(4, 1, kMaxSteps, "steps", reason) && wholeNumber(4, reason) &&
                       inRange(5, 0, kMaxSeconds, "seconds", reason);
            case Kind::Key:
                // Any count other than one argument becomes "", which the next test refuses along
                // with wrong names.
                command_.text = words_.size() == 2 ? words_[1] : "";
                if (command_.text != "back" && command_.text != "menu") {
                    reason = "key wants back or menu";
                    return false;
                }
                return true;
            case Kind::Background:
            case Kind::Foreground:
                return numbers(0, reason);
            case Kind::Shot:
            case Kind::Dump:
                command_.text = restOfLine(line_, words_[0]);
                if (command_.text.empty()) {
                    reason = words_[0] + " wants a file";
                    return false;
                }
                // Checked here so that a bad path is reported as a parse error instead of partway
                // through a run. What stands on the disk is examined later, when the file is about
                // to be written.
                if (!ShotsFolder::isInside(command_.text)) {
                    reason =
                        words_[0] + " wants a file inside the shots folder, not " + command_.text;
                    return false;
                }
                return true;
            case Kind::Callback:
                if (words_.size() < 2) {
                    reason = "callback wants a name";
                    return false;
                }
                // "callback a b c" gives the text "a" and the words "b" and "c".
                command_.text = words_[1];
                command_.words.assign(words_.begin() + 2, words_.end());
                if (!HostCallbacks::accepts(command_.text, command_.words)) {
                    reason = "no callback \"" + command_.text + "\" with these arguments";
                    return false;
                }
                return true;
        }
        return false;
    }

    // The extra one is the command word itself, so words_[i] ends up in numbers[i - 1].
    bool numbers(std::size_t count, std::string& reason) {
        if (words_.size() != count + 1) {
            reason = words_[0] + " wants " + std::to_string(count) +
                     (count == 1 ? " number" : " numbers");
            return false;
        }
        for (std::size_t i = 1; i < words_.size(); ++i) {
            double value = 0;
            if (!parseNumber(words_[i], value)) {
                reason = "\"" + words_[i] + "\" is not a number";
                return false;
            }
            command_.numbers.push_back(value);
        }
        return true;
    }

    bool fractions(std::size_t count, std::string& reason) {
        for (std::size_t i = 0; i < count; ++i) {
            if (!isFraction(command_.numbers[i])) {
                reason = "coordinates are fractions of the window, from 0 to 1";
                return false;
            }
        }
        return true;
    }

    bool inRange(std::size_t index, double low, double high, const char* what,
                 std::string& reason) {
        const double value = command_.numbers[index];
        if (value < low || value > high) {
            // A stream prints 3600 as "3600", where std::to_string would give "3600.000000".
            std::ostringstream text;
            text << what << " must be from " << low << " to " << high;
            reason = text.str();
            return false;
        }
        return true;
    }

    // "10.0" passes, since the value is compared and not the spelling.
    bool wholeNumber(std::size_t index, std::string& reason) {
        if (command_.numbers[index] != std::floor(command_.numbers[index])) {
            reason = "steps must be a whole number";
            return false;
        }
        return true;
    }

    const std::string& line_;
    std::vector<std::string> words_;
    ScriptCommand command_;
};

}  // namespace

// All or nothing: `commands` is replaced, not extended, once every line has parsed, and stays as
// it was on failure. An empty source succeeds with an empty list.
bool parseScript(const std::string& source, std::vector<ScriptCommand>& commands,
                 std::string& error) {
    std::istringstream in(source);
    std::vector<ScriptCommand> parsed;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before blank lines and comments are skipped, so that the number matches the line
        // in the script.
        ++number;
        // A '#' after indentation also starts a comment, but one further along the line doesn't.
        const std::size_t first = line.find_first_not_of(kWhitespace);
        if (first == std::string::npos || line[first] == '#') {
            continue;
        }
        ScriptCommand command;
        std::string reason;
        if (!LineParser(line, number).parse(command, reason)) {
            error = "line " + std::to_string(number) + ": " + reason;
            return false;
        }
        parsed.push_back(std::move(command));
    }
    commands = std::move(parsed);
    return true;
}
