// The desktop host's script reader: any text is read or refused with a reason, and every
// command read carries the arguments its kind needs.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Script.h"

namespace {

std::size_t numbersFor(ScriptCommand::Kind kind) {
    switch (kind) {
        case ScriptCommand::Kind::Wait:
            return 1;
        case ScriptCommand::Kind::Tap:
        case ScriptCommand::Kind::Down:
        case ScriptCommand::Kind::Move:
        case ScriptCommand::Kind::Up:
            return 2;
        case ScriptCommand::Kind::Drag:
            return 6;
        default:
            return 0;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<ScriptCommand> commands;
    std::string error;
    if (!parseScript(std::string(reinterpret_cast<const char*>(data), size), commands, error)) {
        if (error.rfind("line ", 0) != 0) {
            std::abort();
        }
        return 0;
    }
    for (const ScriptCommand& command : commands) {
        if (command.numbers.size() != numbersFor(command.kind) || command.line <= 0) {
            std::abort();
        }
    }
    return 0;
}
