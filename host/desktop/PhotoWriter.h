#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "petal/FrameCapture.h"

// Writes pictures as PNG files on a thread of its own, in the order they were handed over, so
// that encoding a photograph never holds up a frame. The thread starts with the first picture.
// Paths that could not be written wait until the owner collects them on its own thread.
// finish() returns once every picture handed over is written; the destructor finishes too.
class PhotoWriter {
public:
    PhotoWriter() = default;
    ~PhotoWriter();
    PhotoWriter(const PhotoWriter&) = delete;
    PhotoWriter& operator=(const PhotoWriter&) = delete;

    void write(std::string path, petal::FrameCapture picture);
    void finish();
    // The paths that failed since the last call, oldest first.
    std::vector<std::string> takeFailures();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::pair<std::string, petal::FrameCapture>> queue_;
    std::vector<std::string> failures_;
    bool writing_ = false;
    bool stopping_ = false;
    std::thread thread_;
};
