#include "petal/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace petal {
namespace {

LogSink& sink() {
    static LogSink* current = new LogSink();
    return *current;
}

std::string format(const char* pattern, va_list arguments) {
    va_list copy;
    va_copy(copy, arguments);
    int length = std::vsnprintf(nullptr, 0, pattern, copy);
    va_end(copy);
    if (length <= 0)
        return std::string();
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), pattern, arguments);
    return std::string(buffer.data(), static_cast<size_t>(length));
}

}  // namespace

void log(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string line = format(pattern, arguments);
    va_end(arguments);
    while (!line.empty() && line.back() == '\n')
        line.pop_back();
    std::fprintf(stderr, "%s\n", line.c_str());
    if (sink())
        sink()(line);
}

void setLogSink(LogSink newSink) {
    sink() = std::move(newSink);
}

}  // namespace petal
