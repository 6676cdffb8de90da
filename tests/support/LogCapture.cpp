/*
 * Puts a sink into petal's log that stores each line for tests to search, and removes it on
 * destruction.
 */
#include "LogCapture.h"

#include "petal/Log.h"

LogCapture::LogCapture() {
    petal::setLogSink([this](const std::string& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() {
    petal::setLogSink(nullptr);
}

int LogCapture::count(const std::string& text) const {
    int found = 0;
    for (const std::string& line : lines_) {
        // A line counts once, however often it holds the text.
        if (line.find(text) != std::string::npos)
            ++found;
    }
    return found;
}
