#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include "FileOperation.h"
#include "TempDirectory.h"
#include "petal/FileUtils.h"

namespace {

class FileOperationTest : public ::testing::Test {
protected:
    // The packaged files are found as the game finds them: through a relative resource folder.
    void SetUp() override {
        petal::FileUtils::sharedFileUtils()->setWritablePath(data.path());
        ASSERT_EQ(::chdir(resources.path().c_str()), 0);
        ::mkdir("pack", 0755);
        petal::FileUtils::sharedFileUtils()->setResourceDirectory("pack");
    }
    TempDirectory data;
    TempDirectory resources;
};

// A process replacing the cache over and over, killed at random points, always leaves one of
// the two documents whole.
TEST_F(FileOperationTest, KillInMidWriteLeavesTheOldOrTheNewDocument) {
    const std::string first = "{\"first\":\"" + std::string(1 << 20, 'a') + "\"}";
    const std::string second = "{\"second\":\"" + std::string((1 << 20) + 4099, 'b') + "\"}";
    ASSERT_TRUE(FileOperation::saveToFile(first));
    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> pause(0, 4000);
    for (int round = 0; round < 24; ++round) {
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            for (int write = 0;; ++write) {
                FileOperation::saveToFile(write % 2 == 0 ? second : first);
            }
        }
        ::usleep(static_cast<useconds_t>(pause(random)));
        ::kill(writer, SIGKILL);
        int status = 0;
        ::waitpid(writer, &status, 0);
        const std::optional<std::string> left = FileOperation::readFile();
        ASSERT_TRUE(left.has_value());
        ASSERT_TRUE(*left == first || *left == second)
            << "round " << round << ": " << left->size() << " bytes";
    }
}

// Without a cache the packaged sample stands in; without either there is no text at all, which
// is not the same as an empty cache file.
TEST_F(FileOperationTest, ReadsTheCacheThenTheSampleThenNothing) {
    EXPECT_FALSE(FileOperation::readFile().has_value());
    ASSERT_TRUE(resources.write("pack/SampleJson.txt", "{\"sample\":1}"));
    EXPECT_EQ(FileOperation::readFile(), std::string("{\"sample\":1}"));
    ASSERT_TRUE(data.write("ads.data", ""));
    EXPECT_EQ(FileOperation::readFile(), std::string());
    EXPECT_FALSE(petal::FileUtils::sharedFileUtils()->isPopupNotify());
}

}  // namespace
