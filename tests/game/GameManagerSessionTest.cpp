#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "GameManager.h"
#include "TempDirectory.h"
#include "petal/FileUtils.h"
#include "petal/UserDefault.h"

namespace {

// What one run of the application answered.
struct RunAnswers {
    bool afterFirstSession = false;
    bool rateUsDue = false;
    bool rateUsDueAgain = false;
    int storedCount = -1;
};

// Runs the application's session logic in a fresh child process whose settings live in
// `dataDir`, as a real restart would: nothing survives but the settings file on disk.
RunAnswers runApplication(const std::string& dataDir, bool askRateUsFirst = false) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        ADD_FAILURE() << "pipe";
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        petal::FileUtils::sharedFileUtils()->setWritablePath(dataDir);
        GameManager* gm = GameManager::sharedGameManager();
        RunAnswers answers;
        if (askRateUsFirst) {
            answers.rateUsDue = gm->launchRateUsAutoPopUp();
            answers.afterFirstSession = gm->checkAfterFisrtSession();
        } else {
            answers.afterFirstSession = gm->checkAfterFisrtSession();
            answers.rateUsDue = gm->launchRateUsAutoPopUp();
        }
        answers.rateUsDueAgain = gm->launchRateUsAutoPopUp();
        answers.storedCount =
            petal::UserDefault::sharedUserDefault()->getIntegerForKey("GameSessionCount", -1);
        const bool written = write(pipeEnds[1], &answers, sizeof answers) == sizeof answers;
        _exit(written ? 0 : 1);
    }
    close(pipeEnds[1]);
    RunAnswers answers;
    const bool read = ::read(pipeEnds[0], &answers, sizeof answers) == sizeof answers;
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(read && WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return answers;
}

TEST(GameManagerSessionTest, FirstRunThenLaterRunsAcrossRestarts) {
    TempDirectory data;

    const RunAnswers first = runApplication(data.path());
    EXPECT_FALSE(first.afterFirstSession);
    EXPECT_FALSE(first.rateUsDue);
    EXPECT_FALSE(first.rateUsDueAgain);
    EXPECT_EQ(first.storedCount, 0);

    const RunAnswers second = runApplication(data.path());
    EXPECT_TRUE(second.afterFirstSession);
    EXPECT_TRUE(second.rateUsDue);
    EXPECT_FALSE(second.rateUsDueAgain);
    EXPECT_EQ(second.storedCount, 1);

    // The request is due once in the application's life.
    const RunAnswers third = runApplication(data.path());
    EXPECT_TRUE(third.afterFirstSession);
    EXPECT_FALSE(third.rateUsDue);
    EXPECT_EQ(third.storedCount, 1);
}

// Asked before the first-session test of the run, the rate-us check sees a first session: it
// resets the count and answers false, and stays decided for the rest of the run.
TEST(GameManagerSessionTest, RateUsAskedBeforeTheSessionTestResetsTheCount) {
    TempDirectory data;
    runApplication(data.path());
    runApplication(data.path());  // the request is shown here and the count becomes 1

    const RunAnswers early = runApplication(data.path(), true);
    EXPECT_FALSE(early.rateUsDue);
    EXPECT_TRUE(early.afterFirstSession);
    EXPECT_FALSE(early.rateUsDueAgain);
    EXPECT_EQ(early.storedCount, 0);

    // …so the next run asks again.
    EXPECT_TRUE(runApplication(data.path()).rateUsDue);
}

}  // namespace
