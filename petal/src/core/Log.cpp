/*
 * Formats printf-style messages and routes each line through one function, emit. A DeferredLog
 * active on the calling thread takes the line as it is; otherwise the line is redacted, written to
 * standard error if its level passes the threshold, and given to the sink. LogBatch gathers the
 * standard error output of its thread and writes it in larger pieces. Batches and captures are per
 * thread, while level, sink and redactor are shared by the process.
 */
#include "petal/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <vector>

namespace petal {
namespace {

// Limits how much text an open batch holds before it is written early.
constexpr std::size_t kBatchFlushBytes = 64 * 1024;

LogSink& sink() {
    // Allocated once and not deleted, so logging from static destructors still finds it.
    static LogSink* current = new LogSink();
    return *current;
}

// The calling thread's open batches and the lines they hold.
struct Batch {
    int depth = 0;
    std::string pending;
};

Batch& batch() {
    thread_local Batch current;
    return current;
}

void flushBatch(Batch& lines) {
    if (!lines.pending.empty()) {
        std::fwrite(lines.pending.data(), 1, lines.pending.size(), stderr);
        lines.pending.clear();
    }
}

std::string format(const char* pattern, va_list arguments) {
    char small[256];
    va_list copy;
    // vsnprintf uses up the va_list it is given, so the measuring pass works on a copy and leaves
    // the original for the second pass.
    va_copy(copy, arguments);
    int length = std::vsnprintf(small, sizeof small, pattern, copy);
    va_end(copy);
    if (length <= 0)
        return std::string();
    // The length excludes the terminating zero: 255 characters still fit the array, 256 need the
    // heap buffer of 257.
    if (static_cast<std::size_t>(length) < sizeof small)
        return std::string(small, static_cast<std::size_t>(length));
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), pattern, arguments);
    return std::string(buffer.data(), static_cast<size_t>(length));
}

DeferredLog*& capture() {
    thread_local DeferredLog* current = nullptr;
    return current;
}

LogRedactor& redactor() {
    static LogRedactor* current = new LogRedactor();
    return *current;
}

std::atomic<LogLevel>& threshold() {
    static std::atomic<LogLevel> level{LogLevel::Info};
    return level;
}

void writeToStandardError(const std::string& line) {
    Batch& lines = batch();
    if (lines.depth > 0) {
        lines.pending += line;
        lines.pending += '\n';
        if (lines.pending.size() >= kBatchFlushBytes)
            flushBatch(lines);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

void emit(LogLevel level, std::string line) {
    // Trailing newlines go because the writer adds its own: "done\n\n" is logged as "done".
    while (!line.empty() && line.back() == '\n')
        line.pop_back();
    // Captured lines skip redaction and the level check here; both happen when replayLog sends
    // them through emit again.
    if (DeferredLog* kept = capture()) {
        kept->keep({level, std::move(line)});
        return;
    }
    if (redactor())
        line = redactor()(std::move(line));
    if (level <= threshold().load())
        writeToStandardError(line);
    // The sink sits outside the level check, so it also gets lines too detailed for standard
    // error.
    if (sink())
        sink()(line);
}

}  // namespace

void setLogLevel(LogLevel level) {
    threshold().store(level);
}

LogLevel getLogLevel() {
    return threshold().load();
}

// Names must match exactly, in lower case; for others level is left untouched.
bool parseLogLevel(const std::string& name, LogLevel& level) {
    static const std::pair<const char*, LogLevel> kNames[] = {{"error", LogLevel::Error},
                                                              {"warn", LogLevel::Warn},
                                                              {"info", LogLevel::Info},
                                                              {"debug", LogLevel::Debug}};
    for (const auto& [text, value] : kNames) {
        if (name == text) {
            level = value;
            return true;
        }
    }
    return false;
}

void log(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    emit(LogLevel::Info, format(pattern, arguments));
    va_end(arguments);
}

void logError(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    emit(LogLevel::Error, format(pattern, arguments));
    va_end(arguments);
}

void logWarn(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    emit(LogLevel::Warn, format(pattern, arguments));
    va_end(arguments);
}

void logDebug(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    emit(LogLevel::Debug, format(pattern, arguments));
    va_end(arguments);
}

void setLogSink(LogSink newSink) {
    sink() = std::move(newSink);
}

void setLogRedactor(LogRedactor newRedactor) {
    redactor() = std::move(newRedactor);
}

LogBatch::LogBatch() {
    ++batch().depth;
}

LogBatch::~LogBatch() {
    Batch& lines = batch();
    // Only the outermost batch on the thread flushes, so nested batches come out together.
    if (--lines.depth == 0)
        flushBatch(lines);
}

// Captures form a chain through outer_, so they must end in the reverse order of their creation,
// on the thread that created them.
DeferredLog::DeferredLog() : outer_(capture()) {
    capture() = this;
}

DeferredLog::~DeferredLog() {
    capture() = outer_;
}

void DeferredLog::keep(LogLine line) {
    lines_.push_back(std::move(line));
}

std::vector<LogLine> DeferredLog::take() {
    std::vector<LogLine> lines;
    lines.swap(lines_);
    return lines;
}

// Inside another DeferredLog the replayed lines are captured again by that one.
void replayLog(const std::vector<LogLine>& lines) {
    for (const LogLine& line : lines)
        emit(line.level, line.text);
}

}  // namespace petal
