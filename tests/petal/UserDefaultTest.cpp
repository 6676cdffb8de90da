/*
 * Checks that settings are typed, that they survive a restart once flushed, and that a flush which
 * fails or is cut short leaves the previous file as it was. A restart is imitated by purging the
 * shared settings object and creating it again from the test's own temporary directory. Whatever
 * would kill or limit the process runs in a forked child, which shares only the files with its
 * parent and reports back through its wait status.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "LogCapture.h"
#include "TempDirectory.h"
#include "petal/FileUtils.h"
#include "petal/UserDefault.h"

namespace {

using petal::UserDefault;

// Each test gets its own writable directory and a settings object read from it.
class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override { restart(); }
    void TearDown() override {
        UserDefault::purgeSharedUserDefault();
        petal::FileUtils::sharedFileUtils()->setWritablePath("");
    }
    // The purge comes first so that the next sharedUserDefault() builds a new object from the file
    // in `data`. Pointers obtained before the call must not be used afterwards, and values that
    // were not flushed are gone.
    UserDefault* restart() {
        UserDefault::purgeSharedUserDefault();
        petal::FileUtils::sharedFileUtils()->setWritablePath(data.path());
        return UserDefault::sharedUserDefault();
    }
    UserDefault* settings() { return UserDefault::sharedUserDefault(); }
    std::string file() const { return data.file("UserDefault.xml"); }

    // Runs `body` in a child process and returns its wait status.
    template <class Body>
    static int inChildProcess(Body body) {
        // The child is a copy of the whole test process. It must leave through _exit, or it would
        // return into the test and carry on with the run as a second copy; _exit also skips exit
        // handlers and destructors that belong to the parent.
        pid_t child = fork();
        if (child == 0) {
            body();
            _exit(0);
        }
        // The status is returned undecoded, so callers can tell an exit code from death by a
        // signal.
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }

    TempDirectory data;
};

TEST_F(UserDefaultTest, MissingOrMistypedKeysGiveTheDefault) {
    settings()->setBoolForKey("flag", true);
    settings()->setIntegerForKey("count", -42);
    EXPECT_TRUE(settings()->getBoolForKey("flag"));
    EXPECT_EQ(settings()->getIntegerForKey("count", 7), -42);
    EXPECT_FALSE(settings()->getBoolForKey("absent"));
    EXPECT_TRUE(settings()->getBoolForKey("absent", true));
    EXPECT_EQ(settings()->getIntegerForKey("absent", 5), 5);
    // Values are not converted between types: "flag" holds a boolean, so reading it as an integer
    // gives the 9 passed in, and "count" read as a boolean gives true.
    EXPECT_EQ(settings()->getIntegerForKey("flag", 9), 9);
    EXPECT_TRUE(settings()->getBoolForKey("count", true));
}

TEST_F(UserDefaultTest, FlushedValuesSurviveAProcessRestart) {
    // The child inherits the writable path through fork, but its settings live in its own memory.
    // The parent can see them only through the flushed file.
    int status = inChildProcess([] {
        UserDefault* own = UserDefault::sharedUserDefault();
        own->setBoolForKey("isAfterFirstSession", true);
        own->setIntegerForKey("GameSessionCount", 2147483647);
        // The key needs escaping in XML. The value is the smallest 32-bit int, written as a
        // subtraction because 2147483648 does not fit an int literal.
        own->setIntegerForKey("odd <key> & \"quotes\"", -2147483647 - 1);
        own->setBoolForKey("off", false);
        _exit(own->flush() ? 0 : 1);
    });
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    UserDefault* fresh = restart();
    EXPECT_TRUE(fresh->getBoolForKey("isAfterFirstSession"));
    EXPECT_EQ(fresh->getIntegerForKey("GameSessionCount"), 2147483647);
    EXPECT_EQ(fresh->getIntegerForKey("odd <key> & \"quotes\""), -2147483647 - 1);
    // The default is true so that a stored false can be told from a missing key.
    EXPECT_FALSE(fresh->getBoolForKey("off", true));
}

TEST_F(UserDefaultTest, UnflushedValuesAreNotWritten) {
    settings()->setBoolForKey("kept", true);
    ASSERT_TRUE(settings()->flush());
    settings()->setBoolForKey("lost", true);
    UserDefault* fresh = restart();
    EXPECT_TRUE(fresh->getBoolForKey("kept"));
    EXPECT_FALSE(fresh->getBoolForKey("lost"));
}

TEST_F(UserDefaultTest, CrashDuringAFlushLeavesThePreviousFile) {
    settings()->setIntegerForKey("GameSessionCount", 1);
    ASSERT_TRUE(settings()->flush());
    const std::string before = data.read("UserDefault.xml");

    // The child dies of SIGXFSZ in the middle of writing a file larger than its size limit.
    int status = inChildProcess([&] {
        for (int i = 0; i < 200; ++i)
            settings()->setIntegerForKey("key" + std::to_string(i), i);
        // SIGXFSZ dumps core by default; a limit of zero keeps the dying child from leaving a core
        // file.
        struct rlimit noCore = {0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        // 200 more entries need far more than 64 extra bytes, so the limit is hit during the
        // write. It is set in the child alone, as it holds for every file a process writes.
        struct rlimit limit = {before.size() + 64, before.size() + 64};
        setrlimit(RLIMIT_FSIZE, &limit);
        settings()->flush();
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);

    EXPECT_EQ(data.read("UserDefault.xml"), before);
    UserDefault* fresh = restart();
    EXPECT_EQ(fresh->getIntegerForKey("GameSessionCount"), 1);
    // "key0" was set to 0 in the child, so a default of -1 tells a missing key from a stored one.
    EXPECT_EQ(fresh->getIntegerForKey("key0", -1), -1);
    // Whatever the dead child left in the folder must not stop a later flush.
    fresh->setIntegerForKey("GameSessionCount", 3);
    EXPECT_TRUE(fresh->flush());
    EXPECT_EQ(restart()->getIntegerForKey("GameSessionCount"), 3);
}

TEST_F(UserDefaultTest, FailedFlushIsLoggedAndKeepsThePreviousFile) {
    settings()->setBoolForKey("flag", true);
    ASSERT_TRUE(settings()->flush());
    const std::string before = data.read("UserDefault.xml");

    int status = inChildProcess([&] {
        // With the signal ignored, the write past the limit fails with an error instead of killing
        // the process, so flush() gets to report it.
        signal(SIGXFSZ, SIG_IGN);
        for (int i = 0; i < 200; ++i)
            settings()->setIntegerForKey("key" + std::to_string(i), i);
        struct rlimit limit = {before.size() + 64, before.size() + 64};
        setrlimit(RLIMIT_FSIZE, &limit);
        LogCapture log;
        bool flushed = settings()->flush();
        // An expectation failing in the child would not reach the parent's results, so both
        // conditions are folded into the exit code.
        _exit(!flushed && log.count("Cannot write settings file") == 1 ? 0 : 1);
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(data.read("UserDefault.xml"), before);
    EXPECT_FALSE(restart()->getBoolForKey("key0"));
}

TEST_F(UserDefaultTest, CorruptFileIsLoggedAndReadAsEmpty) {
    // The samples include text that is not XML, a file cut inside its closing tag, well-formed XML
    // with the wrong root, and binary data. The last gives its length of 16 because it contains
    // zero bytes, at which a plain C string would end.
    const std::string corrupt[] = {
        "",
        "not xml at all",
        "<?xml version=\"1.0\"?><settings><entry key=\"flag\">true</entr",
        "<other><entry key=\"flag\">true</entry></other>",
        std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
    };
    for (const std::string& content : corrupt) {
        UserDefault::purgeSharedUserDefault();
        ASSERT_TRUE(data.write("UserDefault.xml", content));
        // The capture has to start before restart(), since the file is read, and the message
        // logged, when the settings object is created.
        LogCapture log;
        UserDefault* fresh = restart();
        EXPECT_EQ(log.count("corrupt"), 1) << content;
        EXPECT_FALSE(fresh->getBoolForKey("flag")) << content;
        fresh->setBoolForKey("flag", true);
        EXPECT_TRUE(fresh->flush());
        EXPECT_TRUE(restart()->getBoolForKey("flag"));
    }
}

TEST_F(UserDefaultTest, UnreadableFileIsLoggedAndFlushFailsCleanly) {
    UserDefault::purgeSharedUserDefault();
    // A directory in the file's place can be neither read nor replaced as a file, and unlike
    // permission bits this holds for root too.
    ASSERT_EQ(mkdir(file().c_str(), 0700), 0);
    LogCapture log;
    UserDefault* fresh = restart();
    EXPECT_EQ(log.count("unreadable"), 1);
    fresh->setBoolForKey("flag", true);
    EXPECT_FALSE(fresh->flush());
    EXPECT_EQ(log.count("Cannot write settings file"), 1);
    // A failed flush does not discard the value in memory.
    EXPECT_TRUE(fresh->getBoolForKey("flag"));
}

TEST_F(UserDefaultTest, FlushDoesNotWriteThroughAPlantedSymlink) {
    ASSERT_TRUE(data.write("victim", "precious"));
    // Two names that a temporary file might have point at another file. A flush that opened either
    // one for writing would follow the link and overwrite "victim".
    for (const char* planted : {"UserDefault.xml.tmp", ".UserDefault.xml.tmp"})
        ASSERT_EQ(symlink(data.file("victim").c_str(), data.file(planted).c_str()), 0);
    settings()->setBoolForKey("flag", true);
    ASSERT_TRUE(settings()->flush());
    EXPECT_EQ(data.read("victim"), "precious");
    EXPECT_TRUE(restart()->getBoolForKey("flag"));
}

// Two processes flush one folder over and over while this one reads: every read finds a whole
// settings file holding the value written by one of them. VELORA_SETTINGS_FLUSHES sets a longer
// soak.
TEST_F(UserDefaultTest, TwoProcessesFlushingOneFolderNeverLeaveAShortFile) {
    // Flushed before the fork so that the reader finds a whole file from its very first read.
    settings()->setIntegerForKey("writer", 0);
    ASSERT_TRUE(settings()->flush());
    const char* soak = std::getenv("VELORA_SETTINGS_FLUSHES");
    // Unset, zero, negative or non-numeric input falls back to 300.
    const int kFlushes = soak != nullptr && std::atoi(soak) > 0 ? std::atoi(soak) : 300;
    pid_t writers[2];
    for (int id = 0; id < 2; ++id) {
        writers[id] = fork();
        if (writers[id] == 0) {
            // Each writer drops the settings object inherited through fork and reads its own from
            // the file.
            UserDefault* own = restart();
            for (int i = 1; i <= kFlushes; ++i) {
                own->setIntegerForKey("writer", id + 1);
                own->setIntegerForKey("round", i);
                if (!own->flush())
                    _exit(1);
            }
            _exit(0);
        }
    }
    int reads = 0;
    int faults = 0;
    int running = 2;
    while (running > 0) {
        const std::string text = data.read("UserDefault.xml");
        // The closing tag ends the file, so a file cut short lacks it; the key shows that an entry
        // was written as well.
        const bool whole = text.find("key=\"writer\"") != std::string::npos &&
                           text.find("</settings>") != std::string::npos;
        faults += whole ? 0 : 1;
        ++reads;
        for (pid_t& writer : writers) {
            int status = 0;
            // WNOHANG keeps the reader going while the writers work. A writer that has ended is
            // set to 0 through the reference, so it is neither waited for nor counted twice.
            if (writer > 0 && waitpid(writer, &status, WNOHANG) == writer) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
                writer = 0;
                --running;
            }
        }
    }
    EXPECT_EQ(faults, 0) << "of " << reads << " reads";
    // Whichever process flushed last, its last flush carried the final round, so the number does
    // not depend on who won.
    EXPECT_EQ(restart()->getIntegerForKey("round"), kFlushes);
}

}  // namespace
