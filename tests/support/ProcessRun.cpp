/*
 * Runs a program as a child process with both output streams sent to a file in the caller's
 * temporary folder, waits for its end and reads that file back. The child gets an adjusted copy of
 * the environment. The desktop host goes through the same path, and a settings file can be laid
 * down beforehand for its launch.
 */
#include "ProcessRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>

#include "TempDirectory.h"

extern char** environ;

namespace {

// The test's environment plus VELORA_LOOPBACK_ONLY=1: a program a test starts reaches loopback
// hosts only, as the test process itself does. Given to the child alone; the test process's own
// environment stays as it is.
std::vector<std::string> childEnvironment() {
    const std::string rule = "VELORA_LOOPBACK_ONLY=";
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        // An inherited value is dropped so that the child sees a single entry for the rule. The
        // compared text includes "=", so a variable whose name merely begins the same way is kept.
        if (std::string(*variable).compare(0, rule.size(), rule) != 0)
            variables.emplace_back(*variable);
    }
    variables.push_back(rule + "1");
    return variables;
}

}  // namespace

ProcessRun runProcess(const std::string& program, std::vector<std::string> args,
                      const TempDirectory& dir, const std::string& workingDir,
                      const std::string& outputName) {
    args.insert(args.begin(), program);
    // The pointers lead into the strings of `args`, so the program name is inserted before this
    // and the vector stays unchanged until the spawn.
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    std::vector<std::string> variables = childEnvironment();
    std::vector<char*> envp;
    for (std::string& variable : variables) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);
    const std::string output = dir.file(outputName);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // Standard error becomes a copy of descriptor 1 and shares its file offset, so the two streams
    // follow each other in the file instead of overwriting one another.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (!workingDir.empty()) {
        // Actions run in the order added: the output file is opened before the folder changes, so
        // a relative output path still refers to the caller's folder.
        posix_spawn_file_actions_addchdir_np(&actions, workingDir.c_str());
    }
    ProcessRun run;
    pid_t child = 0;
    // PATH is not searched, so `program` has to be a path. When the spawn fails, the status keeps
    // its initial -1.
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(child, &status, 0);
        // An exit code of 3 is returned as 3; a child ended by a signal gives -1.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    run.output = dir.read(outputName);
    return run;
}

std::string veloraProgram() {
    return std::string(VELORA_BINARY_DIR) + "/bin/velora";
}

std::string veloraConfigProgram() {
    return std::string(VELORA_BINARY_DIR) + "/bin/velora-config";
}

// Output goes to the default file name, so a second run in the same `dir` replaces the first one's
// file.
ProcessRun runVelora(const TempDirectory& dir, std::vector<std::string> args,
                     const std::string& workingDir) {
    return runProcess(veloraProgram(), std::move(args), dir, workingDir);
}

bool writeAcceptedNoticeSettings(const std::string& dataDir, int version) {
    std::error_code ignored;
    // A failure here is not reported directly: the file below then cannot be opened, and the
    // function returns false.
    std::filesystem::create_directories(dataDir, ignored);
    std::ofstream out(dataDir + "/UserDefault.xml", std::ios::binary | std::ios::trunc);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<settings>\n"
        << "  <entry key=\"KiwoPrivacyPolicy\">true</entry>\n"
        << "  <entry key=\"KiwoPrivacyPolicyVersion\">" << version << "</entry>\n</settings>\n";
    return static_cast<bool>(out);
}
