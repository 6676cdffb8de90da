#pragma once

#include <functional>
#include <string>
#include <vector>

namespace petal {

// printf-style diagnostics: one line each on standard error (a trailing newline is added
// unless the text ends with one). A sink, when set, also receives every line without its
// newline, whatever its level; the desktop host uses it for its trace.
//
// Each line has a level. Standard error shows the lines at or above the threshold set with
// setLogLevel (Info unless set): Error shows errors only, Debug everything. log() writes an
// Info line; logError, logWarn and logDebug the others.
enum class LogLevel { Error, Warn, Info, Debug };

void setLogLevel(LogLevel threshold);
LogLevel getLogLevel();
// "error", "warn", "info" or "debug"; false for any other name.
bool parseLogLevel(const std::string& name, LogLevel& level);

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logWarn(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));

struct LogLine {
    LogLevel level;
    std::string text;
};

using LogSink = std::function<void(const std::string& line)>;
void setLogSink(LogSink sink);

// When set, every line passes through the redactor before it is written or reaches the sink
// (a line kept by a DeferredLog when it is replayed): for an application that must keep
// secrets and personal data out of its logs. It may be called from any thread.
using LogRedactor = std::function<std::string(std::string line)>;
void setLogRedactor(LogRedactor redactor);

// While one is alive, the calling thread's lines reach standard error together when the
// outermost batch ends (or every 64 KB), instead of one write each: for code that logs
// thousands of lines in a burst. Order and text are unchanged, and the sink still hears every
// line at once.
class LogBatch {
public:
    LogBatch();
    ~LogBatch();
    LogBatch(const LogBatch&) = delete;
    LogBatch& operator=(const LogBatch&) = delete;
};

// While one is alive, the calling thread's lines are kept instead of written or sent to the sink:
// worker threads use it so that their lines reach the log (and the trace) later, in order, from
// the rendering thread through replay().
class DeferredLog {
public:
    DeferredLog();
    ~DeferredLog();
    DeferredLog(const DeferredLog&) = delete;
    DeferredLog& operator=(const DeferredLog&) = delete;
    std::vector<LogLine> take();
    void keep(LogLine line);

private:
    std::vector<LogLine> lines_;
    DeferredLog* outer_;
};

// Logs each of `lines` as it stands, at its level.
void replayLog(const std::vector<LogLine>& lines);

}  // namespace petal
