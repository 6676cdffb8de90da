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

}  // namespace petal
