#pragma once

#include <functional>
#include <string>

namespace petal {

// printf-style diagnostics: one line each on standard error (a trailing newline is added
// unless the text ends with one). A sink, when set, also receives every line without its
// newline; the desktop host uses it for its trace.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

using LogSink = std::function<void(const std::string& line)>;
void setLogSink(LogSink sink);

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

}  // namespace petal
