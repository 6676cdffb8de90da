// The web build's transfers: the same worker interface as the desktop's curl worker, served by
// the browser's fetch (emscripten_fetch) on the page's one thread. Completions are queued as
// the browser reports them and handed to the rendering thread by HttpClient at the next frame.
// The browser follows redirects itself (its same-origin and CORS rules decide what a redirect
// may reach); header lines, the total timeout and the body bound are applied as on the desktop.
#include <emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "services/HttpWorker.h"
#include "services/LoopbackHost.h"

namespace petal {

struct HttpClient::Worker::Transfer {
    Worker* owner = nullptr;
    HttpTask task;
    std::vector<std::string> headerStrings;  // name, value, name, value…
    std::vector<const char*> headerPointers;
    emscripten_fetch_t* fetch = nullptr;

    // The browser's report of the transfer: answered (any status) or failed.
    static void finished(emscripten_fetch_t* fetch, bool answered) {
        auto* transfer = static_cast<Transfer*>(fetch->userData);
        transfer->fetch = fetch;
        transfer->owner->finish(transfer, answered ? 1 : 0);
    }
};

namespace {

using Transfer = HttpClient::Worker::Transfer;

// "Name: value" as the fetch API takes it: the name and the value apart.
void splitHeader(const std::string& line, std::vector<std::string>& out) {
    const std::size_t colon = line.find(':');
    std::string name = line.substr(0, colon);
    std::string value = colon == std::string::npos ? "" : line.substr(colon + 1);
    value.erase(0, value.find_first_not_of(" \t"));
    out.push_back(std::move(name));
    out.push_back(std::move(value));
}

std::vector<std::string> responseHeaders(emscripten_fetch_t* fetch) {
    std::vector<std::string> lines;
    const std::size_t length = emscripten_fetch_get_response_headers_length(fetch);
    if (length == 0)
        return lines;
    std::string raw(length + 1, '\0');
    emscripten_fetch_get_response_headers(fetch, raw.data(), raw.size());
    std::size_t start = 0;
    while (start < length) {
        std::size_t end = raw.find('\n', start);
        if (end == std::string::npos || end > length)
            end = length;
        std::string line = raw.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line.find('\0') == std::string::npos)
            lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

bool isWebScheme(const std::string& url) {
    return url.compare(0, 7, "http://") == 0 || url.compare(0, 8, "https://") == 0;
}

}  // namespace

HttpClient::Worker::Worker() = default;

HttpClient::Worker::~Worker() {
    stopping_ = true;
    for (Transfer* transfer : running_) {
        emscripten_fetch_close(transfer->fetch);
        delete transfer;
    }
    running_.clear();
}

void HttpClient::Worker::submit(HttpTask task) {
    start(std::move(task));
}

void HttpClient::Worker::post(HttpResult result) {
    results_.push_back(std::move(result));
}

std::vector<HttpResult> HttpClient::Worker::takeResults() {
    std::vector<HttpResult> taken;
    taken.swap(results_);
    return taken;
}

std::size_t HttpClient::Worker::completedCount() const {
    return results_.size();
}

// The page has one thread: waiting hands the browser its event loop until the answers are in.
bool HttpClient::Worker::waitForResults(std::size_t count, std::chrono::milliseconds bound) const {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (results_.size() < count) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        emscripten_sleep(1);
    }
    return true;
}

void HttpClient::Worker::start(HttpTask task) {
    if (!isWebScheme(task.url)) {
        HttpResult refused;
        refused.id = task.id;
        refused.error = "unsupported scheme in \"" + task.url.substr(0, task.url.find(':')) + "\"";
        post(std::move(refused));
        return;
    }
    auto* transfer = new Transfer();
    transfer->owner = this;
    transfer->task = std::move(task);
    for (const std::string& line : transfer->task.headers)
        splitHeader(line, transfer->headerStrings);
    for (const std::string& each : transfer->headerStrings)
        transfer->headerPointers.push_back(each.c_str());
    transfer->headerPointers.push_back(nullptr);

    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.timeoutMSecs = static_cast<unsigned long>(transfer->task.totalTimeoutMs);
    attributes.requestHeaders = transfer->headerPointers.data();
    attributes.userData = transfer;
    attributes.onsuccess = [](emscripten_fetch_t* fetch) { Transfer::finished(fetch, true); };
    attributes.onerror = [](emscripten_fetch_t* fetch) { Transfer::finished(fetch, false); };
    running_.push_back(transfer);
    transfer->fetch = emscripten_fetch(&attributes, transfer->task.url.c_str());
}

bool HttpClient::Worker::followRedirect(Transfer*, int) {
    return false;
}

// `code` is 1 when the browser delivered an answer, 0 when the transfer failed.
void HttpClient::Worker::finish(Transfer* transfer, int code) {
    emscripten_fetch_t* fetch = transfer->fetch;
    HttpResult result;
    result.id = transfer->task.id;
    result.status = fetch->status;
    const std::size_t max = transfer->task.maxBodyBytes;
    if (code == 0 && fetch->status == 0) {
        result.error = fetch->statusText[0] != '\0' ? fetch->statusText : "the transfer failed";
    } else if (fetch->numBytes > max) {
        result.error = "response body is larger than " + std::to_string(max) + " bytes";
    } else {
        result.headers = responseHeaders(fetch);
        if (fetch->data != nullptr)
            result.body.assign(fetch->data, fetch->data + fetch->numBytes);
        if (fetch->status < 200 || fetch->status > 299)
            result.error = "HTTP status " + std::to_string(fetch->status);
        else
            result.succeeded = true;
    }
    running_.erase(std::find(running_.begin(), running_.end(), transfer));
    emscripten_fetch_close(fetch);
    delete transfer;
    post(std::move(result));
}

void HttpClient::Worker::run() {}

}  // namespace petal
