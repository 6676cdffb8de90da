#include "ProcessRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "TempDirectory.h"

extern char** environ;

ProcessRun runProcess(const std::string& program, std::vector<std::string> args,
                      const TempDirectory& dir, const std::string& workingDir,
                      const std::string& outputName) {
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    const std::string output = dir.file(outputName);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (!workingDir.empty()) {
        posix_spawn_file_actions_addchdir_np(&actions, workingDir.c_str());
    }
    ProcessRun run;
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(child, &status, 0);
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

ProcessRun runVelora(const TempDirectory& dir, std::vector<std::string> args,
                     const std::string& workingDir) {
    return runProcess(veloraProgram(), std::move(args), dir, workingDir);
}
