#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "TempDirectory.h"
#include "petal/Log.h"

namespace {

// Standard error goes to a file while the test looks at it.
class CapturedStandardError {
public:
    CapturedStandardError() : saved_(::dup(STDERR_FILENO)) {
        std::fflush(stderr);
        int file = ::open(folder_.file("stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(file, STDERR_FILENO);
        ::close(file);
    }
    ~CapturedStandardError() {
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    std::string text() const {
        std::fflush(stderr);
        return folder_.read("stderr");
    }

private:
    TempDirectory folder_;
    int saved_;
};

// A batch holds its thread's lines back until the outermost batch ends, then writes them in
// order and unchanged, long lines included; the sink hears each line at once.
TEST(LogTest, BatchWritesItsLinesTogetherInOrder) {
    CapturedStandardError captured;
    std::vector<std::string> heard;
    petal::setLogSink([&heard](const std::string& line) { heard.push_back(line); });
    const std::string longText(1000, 'x');
    petal::log("before");
    {
        petal::LogBatch outer;
        petal::log("one %d", 1);
        {
            petal::LogBatch inner;
            petal::log("%s", longText.c_str());
        }
        EXPECT_EQ(captured.text(), "before\n");
        petal::log("three\n");
        EXPECT_EQ(heard.size(), 4u);
    }
    petal::setLogSink(nullptr);
    EXPECT_EQ(captured.text(), "before\none 1\n" + longText + "\nthree\n");
    petal::log("after");
    EXPECT_EQ(captured.text(), "before\none 1\n" + longText + "\nthree\nafter\n");
}

// The redactor sees every line before standard error and the sink do, a batched one and a
// deferred one (when it is replayed) alike.
TEST(LogTest, EveryLineIsRedactedBeforeItIsWrittenOrHeard) {
    std::vector<std::string> heard;
    petal::setLogSink([&heard](const std::string& line) { heard.push_back(line); });
    petal::setLogRedactor([](std::string line) {
        for (std::size_t at = line.find("kid@"); at != std::string::npos; at = line.find("kid@"))
            line.replace(at, 4, "*");
        return line;
    });
    std::vector<petal::LogLine> kept;
    {
        CapturedStandardError standardError;
        petal::log("mail kid@example.com");
        {
            petal::LogBatch batch;
            petal::log("batched kid@example.com");
        }
        {
            petal::DeferredLog deferred;
            petal::log("deferred kid@example.com");
            kept = deferred.take();
        }
        petal::replayLog(kept);
        EXPECT_EQ(standardError.text(),
                  "mail *example.com\nbatched *example.com\ndeferred *example.com\n");
    }
    petal::setLogRedactor(nullptr);
    petal::setLogSink(nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"mail *example.com", "batched *example.com",
                                               "deferred *example.com"}));
}

}  // namespace

namespace {

// Standard error shows the lines at or above the threshold, a deferred line keeps its level
// when replayed, and the sink hears every line whatever the threshold.
TEST(LogTest, TheThresholdFiltersStandardErrorButNotTheSink) {
    CapturedStandardError captured;
    std::vector<std::string> heard;
    petal::setLogSink([&heard](const std::string& line) { heard.push_back(line); });
    petal::setLogLevel(petal::LogLevel::Warn);
    petal::logError("an error");
    petal::logWarn("a warning");
    petal::log("news");
    petal::logDebug("detail");
    std::vector<petal::LogLine> kept;
    {
        petal::DeferredLog deferred;
        petal::logWarn("a worker's warning");
        petal::log("a worker's news");
        kept = deferred.take();
    }
    petal::replayLog(kept);
    petal::setLogLevel(petal::LogLevel::Info);
    petal::setLogSink(nullptr);
    EXPECT_EQ(captured.text(), "an error\na warning\na worker's warning\n");
    EXPECT_EQ(heard.size(), 6u);

    struct Case {
        const char* name;
        bool known;
        petal::LogLevel level;
    };
    for (const Case& c :
         {Case{"error", true, petal::LogLevel::Error}, Case{"warn", true, petal::LogLevel::Warn},
          Case{"info", true, petal::LogLevel::Info}, Case{"debug", true, petal::LogLevel::Debug},
          Case{"Info", false, petal::LogLevel::Info}, Case{"", false, petal::LogLevel::Info}}) {
        petal::LogLevel level = petal::LogLevel::Info;
        EXPECT_EQ(petal::parseLogLevel(c.name, level), c.known) << c.name;
        EXPECT_EQ(level, c.level) << c.name;
    }
}

}  // namespace
