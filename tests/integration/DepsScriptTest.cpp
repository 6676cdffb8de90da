// tools/deps.sh against stand-ins for apt-get, dpkg-query and id: it waits, bounded, for a package
// lock held by another apt or dpkg instead of failing at once.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "TempDirectory.h"

namespace {

struct DepsRun {
    // Stays -1 when the shell did not exit normally, so it can't be mistaken for an exit code the
    // tests expect.
    int status = -1;
    std::string output;
    std::vector<std::string> aptCalls;
};

// Counts only text that ends in a newline: "a\nb\n" gives two entries, empty text gives none, and
// a last piece without a newline is dropped.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        out.push_back(text.substr(start, end - start));
    return out;
}

class DepsScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to exist before the first tool() call, which writes into it.
        ASSERT_EQ(mkdir(dir.file("bin").c_str(), 0700), 0);
        tool("dpkg-query", "exit 1\n");  // nothing is installed
        tool("id", "echo 0\n");          // root: no sudo
        // Answers like a locked apt for the first $LOCKED calls, then like `$THEN`.
        tool("apt-get",
             "echo \"$*\" >> \"$CALLS\"\n"
             "n=$(wc -l < \"$CALLS\")\n"
             "if [ \"$n\" -le \"$LOCKED\" ]; then\n"
             "  echo 'E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process "
             "4242 (apt-get)' >&2\n"
             "  exit 100\n"
             "fi\n"
             "eval \"$THEN\"\n");
    }
    void tool(const std::string& name, const std::string& body) {
        ASSERT_TRUE(dir.write("bin/" + name, "#!/bin/sh\n" + body));
        ASSERT_EQ(chmod(dir.file("bin/" + name).c_str(), 0700), 0);
    }
    DepsRun run(int locked, int timeoutSeconds, const std::string& then = "exit 0") {
        const std::string command =
            "cd '" VELORA_SOURCE_DIR "' && PATH='" + dir.file("bin") + "':\"$PATH\" CALLS='" +
            dir.file("calls") + "' LOCKED=" + std::to_string(locked) + " THEN='" + then +
            "' APT_LOCK_TIMEOUT=" + std::to_string(timeoutSeconds) +
            " APT_LOCK_PAUSE=0 bash tools/deps.sh build > '" + dir.file("output") + "' 2>&1";
        DepsRun result;
        const int status = std::system(command.c_str());
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.output = dir.read("output");
        result.aptCalls = lines(dir.read("calls"));
        return result;
    }
    TempDirectory dir;
};

TEST_F(DepsScriptTest, WaitsForAHeldPackageLockThenInstalls) {
    const DepsRun result = run(3, 600);
    ASSERT_EQ(result.status, 0) << result.output;
    ASSERT_EQ(result.aptCalls.size(), 5u) << result.output;
    for (std::size_t i = 0; i < result.aptCalls.size(); ++i) {
        const std::string& call = result.aptCalls[i];
        // Position 0, not merely present: the lock option has to lead the arguments.
        EXPECT_EQ(call.find("-o DPkg::Lock::Timeout=600 "), 0u) << call;
        EXPECT_NE(call.find(i < 4 ? " update" : " install"), std::string::npos) << call;
    }
    EXPECT_NE(result.output.find("Waiting for the package lock"), std::string::npos);
}

TEST_F(DepsScriptTest, GivesUpWhenTheLockOutlastsTheTimeoutOrAptFailsOtherwise) {
    // With 1000 locked calls the lock outlasts the run, and a zero timeout leaves room for one
    // attempt, whose exit code 100 comes through.
    DepsRun result = run(1000, 0);
    EXPECT_EQ(result.status, 100);
    EXPECT_EQ(result.aptCalls.size(), 1u);
    EXPECT_NE(result.output.find("Could not get lock"), std::string::npos);

    ASSERT_EQ(std::remove(dir.file("calls").c_str()), 0);
    // Exits with 100 just as a held lock does, so only the message tells the two failures apart.
    result = run(0, 600, "echo \"E: Unable to locate package $5\" >&2; exit 100");
    EXPECT_EQ(result.status, 100);
    EXPECT_EQ(result.aptCalls.size(), 1u) << "only a held lock is worth waiting for";
}

}  // namespace
