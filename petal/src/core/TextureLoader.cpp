#include "TextureLoader.h"

#include <pthread.h>
#if defined(__linux__)
#include <sched.h>
#endif

#include <algorithm>
#include <cstdint>

#include "petal/Log.h"

namespace petal {

namespace {

// Decoding ahead is never more urgent than the frame: under the idle policy a worker runs only on
// a processor nothing else wants, gives way at once to the rendering thread and the driver's
// rasterising threads, and leaves its processor counted as free when they wake. Without it, on two
// cores the scheduler was seen keeping the rendering thread (or a rasterising thread) waiting
// behind a worker for milliseconds while the other core idled.
void yieldToRenderingThreads() {
#if defined(__linux__)
    sched_param none{};
    sched_setscheduler(0, SCHED_IDLE, &none);
#endif
}

}  // namespace

TextureLoader::TextureLoader(unsigned threads, std::chrono::milliseconds inFlightPatience,
                             Reader read)
    : threadCount_(threads), inFlightPatience_(inFlightPatience), read_(std::move(read)) {}

TextureLoader::~TextureLoader() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        queue_.clear();
        tasks_.clear();
    }
    queued_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

bool TextureLoader::request(const std::string& fullPath) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!pending_.emplace(fullPath, false).second)
            return false;
        queue_.push_back(fullPath);
        startThreads();
    }
    queued_.notify_one();
    return true;
}

void TextureLoader::post(Task task) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        tasks_.push_back(std::move(task));
        ++unfinishedTasks_;
        startThreads();
    }
    queued_.notify_one();
}

void TextureLoader::startThreads() {
    while (threads_.size() < threadCount_)
        threads_.emplace_back([this] { work(); });
}

bool TextureLoader::isPending(const std::string& fullPath) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return pending_.count(fullPath) != 0;
}

std::size_t TextureLoader::pendingCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return pending_.size() + unfinishedTasks_ + finishedTasks_;
}

std::vector<TextureLoader::Result> TextureLoader::takeFinished(std::size_t budgetBytes) {
    if (threadCount_ == 0)
        runQueued(budgetBytes);
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Result> taken;
    std::size_t bytes = 0;
    std::size_t count = 0;
    while (count < results_.size() && (count == 0 || bytes < budgetBytes)) {
        if (const Image* image = results_[count].image.get())
            bytes += image->getData().size();
        ++count;
    }
    for (std::size_t index = 0; index < count; ++index) {
        if (results_[index].done)
            --finishedTasks_;
        else
            pending_.erase(results_[index].fullPath);
        taken.push_back(std::move(results_[index]));
    }
    results_.erase(results_.begin(), results_.begin() + static_cast<std::ptrdiff_t>(count));
    return taken;
}

bool TextureLoader::waitFor(const std::string& fullPath, Result& result) {
    std::unique_lock<std::mutex> lock(mutex_);
    auto found = pending_.find(fullPath);
    if (found == pending_.end())
        return false;
    // Not started yet: the caller decodes it itself rather than wait behind the queue.
    auto queued = std::find(queue_.begin(), queue_.end(), fullPath);
    if (queued != queue_.end()) {
        queue_.erase(queued);
        pending_.erase(found);
        lock.unlock();
        result = decode(fullPath);
        return true;
    }
    if (!finished_.wait_for(lock, inFlightPatience_, [&] { return found->second; })) {
        pending_.erase(found);
        ++abandoned_[fullPath];
        lock.unlock();
        result = decode(fullPath);
        return true;
    }
    auto done = std::find_if(results_.begin(), results_.end(), [&](const Result& each) {
        return !each.done && each.fullPath == fullPath;
    });
    result = std::move(*done);
    results_.erase(done);
    pending_.erase(found);
    return true;
}

void TextureLoader::waitForAll() {
    if (threadCount_ == 0)
        runQueued(SIZE_MAX);
    std::unique_lock<std::mutex> lock(mutex_);
    finished_.wait(lock, [&] {
        return unfinishedTasks_ == 0 && std::all_of(pending_.begin(), pending_.end(),
                                                    [](const auto& entry) { return entry.second; });
    });
}

TextureLoader::Result TextureLoader::decode(const std::string& fullPath) const {
    Result result;
    result.fullPath = fullPath;
    DeferredLog capture;
    if (read_) {
        result.image = read_(fullPath);
    } else {
        auto image = std::make_unique<Image>();
        if (image->initWithImageFile(fullPath))
            result.image = std::move(image);
    }
    result.logLines = capture.take();
    return result;
}

bool TextureLoader::dropsAbandoned(const std::string& fullPath) {
    auto abandoned = abandoned_.find(fullPath);
    if (abandoned == abandoned_.end())
        return false;
    if (--abandoned->second == 0)
        abandoned_.erase(abandoned);
    return true;
}

TextureLoader::Result TextureLoader::run(Task& task) {
    Result result;
    DeferredLog capture;
    if (task.work)
        task.work();
    result.logLines = capture.take();
    result.done = task.done ? std::move(task.done) : [] {};
    return result;
}

// Without workers: runs what is queued on the calling thread, pictures first as the workers do,
// until the pictures' pixels pass the budget (at least one piece of work).
void TextureLoader::runQueued(std::size_t budgetBytes) {
    std::size_t bytes = 0;
    std::unique_lock<std::mutex> lock(mutex_);
    while ((!queue_.empty() || !tasks_.empty()) && (bytes == 0 || bytes < budgetBytes))
        bytes += runNext(lock);
}

std::size_t TextureLoader::runNext(std::unique_lock<std::mutex>& lock) {
    if (!queue_.empty()) {
        const std::string fullPath = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        Result result = decode(fullPath);
        lock.lock();
        const std::size_t bytes =
            result.image ? std::max<std::size_t>(result.image->getData().size(), 1) : 1;
        if (!dropsAbandoned(result.fullPath)) {
            pending_[result.fullPath] = true;
            results_.push_back(std::move(result));
        }
        return bytes;
    }
    Task task = std::move(tasks_.front());
    tasks_.pop_front();
    lock.unlock();
    Result result = run(task);
    lock.lock();
    --unfinishedTasks_;
    ++finishedTasks_;
    results_.push_back(std::move(result));
    return 1;
}

void TextureLoader::work() {
#ifndef __EMSCRIPTEN__
    // Named so that profiles and debuggers tell decoding from the rendering thread.
    pthread_setname_np(pthread_self(), "petal-decode");
#endif
    yieldToRenderingThreads();
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        queued_.wait(lock, [&] { return stopping_ || !queue_.empty() || !tasks_.empty(); });
        if (stopping_)
            return;
        runNext(lock);
        finished_.notify_all();
    }
}

}  // namespace petal
