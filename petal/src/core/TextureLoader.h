#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "petal/Image.h"
#include "petal/Log.h"

namespace petal {

// Decodes pictures on a few worker threads. Each full path is decoded once however often it is
// asked for while in flight; results wait until the rendering thread takes them. The same
// threads also run other picture work handed in as tasks (pictures asked for by path go first);
// a finished task waits to be taken like a decode, its completion to be run by the taker. The
// threads start with the first request and live as long as the process. With no threads (a build
// that cannot start any), pictures and tasks are run on the thread that takes them, within its
// budget.
class TextureLoader {
public:
    struct Result {
        std::string fullPath;          // empty for a task
        std::unique_ptr<Image> image;  // null when the picture could not be read
        std::vector<LogLine> logLines;
        std::function<void()> done;  // a task's completion, for the rendering thread
    };
    struct Task {
        std::function<void()> work;
        std::function<void()> done;
    };

    explicit TextureLoader(unsigned threads);  // 0: run everything on the taking thread
    ~TextureLoader();
    TextureLoader(const TextureLoader&) = delete;
    TextureLoader& operator=(const TextureLoader&) = delete;

    // False when `fullPath` is already queued, decoding or decoded and not yet taken.
    bool request(const std::string& fullPath);
    bool isPending(const std::string& fullPath) const;
    void post(Task task);
    // Results in the order they finished, until their pixel bytes pass `budgetBytes` (at least
    // one); the rest wait for the next call.
    std::vector<Result> takeFinished(std::size_t budgetBytes);
    // Takes the decode of `fullPath`, waiting for it when a worker has it and decoding it on the
    // calling thread when none has started it yet; false when it was not pending.
    bool waitFor(const std::string& fullPath, Result& result);
    void waitForAll();
    std::size_t pendingCount() const;

private:
    static Result decode(const std::string& fullPath);
    static Result run(Task& task);
    void startThreads();
    void runQueued(std::size_t budgetBytes);
    void work();

    unsigned threadCount_;
    std::vector<std::thread> threads_;
    mutable std::mutex mutex_;
    std::condition_variable queued_;
    std::condition_variable finished_;
    std::deque<std::string> queue_;
    std::deque<Task> tasks_;
    std::size_t unfinishedTasks_ = 0;      // posted and not yet finished
    std::size_t finishedTasks_ = 0;        // finished and not yet taken
    std::map<std::string, bool> pending_;  // path → decoded and waiting to be taken
    std::vector<Result> results_;
    bool stopping_ = false;
};

}  // namespace petal
