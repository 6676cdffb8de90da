#pragma once

#include <chrono>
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
//
// The workers run under the idle policy (they never keep the rendering thread waiting for a
// processor), so other programs can keep them from running: a caller waiting for a picture a
// worker has started waits at most `inFlightPatience`, then decodes it itself and the worker's
// copy is dropped.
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

    // Reads one picture (the default reads the file through Image).
    using Reader = std::function<std::unique_ptr<Image>(const std::string& fullPath)>;
    static constexpr std::chrono::milliseconds kInFlightPatience{20};

    // 0 threads: run everything on the taking thread.
    explicit TextureLoader(unsigned threads,
                           std::chrono::milliseconds inFlightPatience = kInFlightPatience,
                           Reader read = nullptr);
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
    // Takes the decode of `fullPath`, waiting for it when a worker has it (at most the patience)
    // and decoding it on the calling thread otherwise; false when it was not pending.
    bool waitFor(const std::string& fullPath, Result& result);
    void waitForAll();
    std::size_t pendingCount() const;

private:
    Result decode(const std::string& fullPath) const;
    // Whether a finished decode of `fullPath` was given up on by a caller (and is dropped).
    bool dropsAbandoned(const std::string& fullPath);
    static Result run(Task& task);
    void startThreads();
    void runQueued(std::size_t budgetBytes);
    // Runs the next queued piece of work (pictures first) without the lock held and records its
    // result; returns what it weighs against a budget (a picture's pixel bytes, 1 for a task).
    std::size_t runNext(std::unique_lock<std::mutex>& lock);
    void work();

    unsigned threadCount_;
    std::chrono::milliseconds inFlightPatience_;
    Reader read_;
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
    std::map<std::string, unsigned> abandoned_;  // path → decodes in flight nobody waits for
    bool stopping_ = false;
};

}  // namespace petal
