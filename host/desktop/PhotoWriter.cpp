/*
 * Hands pictures from the caller's thread to a single writer thread through a queue. The mutex
 * guards the queue, the failures and both flags; wake_ signals work or the stop, idle_ an empty
 * queue.
 */
#include "PhotoWriter.h"

#include "petal/ThreadState.h"

PhotoWriter::~PhotoWriter() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void PhotoWriter::write(std::string path, petal::FrameCapture picture) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // A WebAssembly build without shared memory starts no thread: the picture is written now.
    if (!picture.savePNG(path)) {
        std::lock_guard<std::mutex> lock(mutex_);
        failures_.push_back(std::move(path));
    }
    return;
#endif
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.emplace_back(std::move(path), std::move(picture));
        // Not joinable means not started yet.
        if (!thread_.joinable()) {
            thread_ = std::thread(&PhotoWriter::run, this);
        }
    }
    wake_.notify_one();
}

void PhotoWriter::finish() {
    std::unique_lock<std::mutex> lock(mutex_);
    // An empty queue is not enough: the picture being written has already left it.
    idle_.wait(lock, [this] { return queue_.empty() && !writing_; });
}

std::vector<std::string> PhotoWriter::takeFailures() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(failures_, {});
}

// Everything handed over is written before the thread stops.
void PhotoWriter::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // Reached with an empty queue only when stopping, so pictures still waiting are written
        // first.
        if (queue_.empty()) {
            lock.unlock();
            petal::releaseThreadState();
            return;
        }
        std::pair<std::string, petal::FrameCapture> next = std::move(queue_.front());
        queue_.pop_front();
        writing_ = true;
        // Saving without the lock lets write() queue more pictures meanwhile.
        lock.unlock();
        const bool written = next.second.savePNG(next.first);
        lock.lock();
        writing_ = false;
        if (!written) {
            failures_.push_back(std::move(next.first));
        }
        if (queue_.empty()) {
            idle_.notify_all();
        }
    }
}
