#include "services/HttpWorker.h"

#include <curl/curl.h>

#include <algorithm>
#include <utility>

namespace petal {

struct HttpClient::Worker::Transfer {
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    HttpTask task;
    HttpResult result;
    bool bodyTooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {0};

    ~Transfer() {
        if (easy != nullptr)
            curl_easy_cleanup(easy);
        curl_slist_free_all(headerList);
    }
};

namespace {

using Transfer = HttpClient::Worker::Transfer;

std::size_t receiveBody(char* data, std::size_t size, std::size_t count, void* context) {
    auto* transfer = static_cast<Transfer*>(context);
    std::size_t bytes = size * count;
    std::vector<char>& body = transfer->result.body;
    if (bytes > transfer->task.maxBodyBytes - body.size()) {
        transfer->bodyTooLarge = true;
        return 0;
    }
    body.insert(body.end(), data, data + bytes);
    return bytes;
}

// Keeps the header lines of the last answer only (a redirect or an interim answer starts
// again with its own status line).
std::size_t receiveHeader(char* data, std::size_t size, std::size_t count, void* context) {
    auto* transfer = static_cast<Transfer*>(context);
    std::size_t bytes = size * count;
    std::string line(data, bytes);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    if (line.compare(0, 5, "HTTP/") == 0)
        transfer->result.headers.clear();
    else if (!line.empty())
        transfer->result.headers.push_back(std::move(line));
    return bytes;
}

// curl drops a custom header written "Name:" with nothing after it; "Name;" sends it empty.
std::string asCurlHeader(const std::string& line) {
    if (!line.empty() && line.back() == ':')
        return line.substr(0, line.size() - 1) + ";";
    return line;
}

}  // namespace

HttpClient::Worker::Worker() {
    multi_ = curl_multi_init();
    thread_ = std::thread([this] { run(); });
}

HttpClient::Worker::~Worker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    thread_.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void HttpClient::Worker::submit(HttpTask task) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        submitted_.push_back(std::move(task));
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void HttpClient::Worker::post(HttpResult result) {
    std::lock_guard<std::mutex> lock(mutex_);
    results_.push_back(std::move(result));
}

std::vector<HttpResult> HttpClient::Worker::takeResults() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<HttpResult> taken;
    taken.swap(results_);
    return taken;
}

std::size_t HttpClient::Worker::completedCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return results_.size();
}

void HttpClient::Worker::start(HttpTask task) {
    auto* transfer = new Transfer();
    transfer->task = std::move(task);
    transfer->result.id = transfer->task.id;
    CURL* easy = transfer->easy = curl_easy_init();
    for (const std::string& line : transfer->task.headers)
        transfer->headerList = curl_slist_append(transfer->headerList, asCurlHeader(line).c_str());
    curl_easy_setopt(easy, CURLOPT_URL, transfer->task.url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headerList);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, transfer->task.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, transfer->task.totalTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(transfer->task.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receiveBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, receiveHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer);
    running_.push_back(transfer);
    curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
}

void HttpClient::Worker::finish(Transfer* transfer, int code) {
    HttpResult& result = transfer->result;
    curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &result.status);
    CURLcode outcome = static_cast<CURLcode>(code);
    if (transfer->bodyTooLarge || outcome != CURLE_OK)
        result.body.clear();  // part of a body is never passed on as if it were the answer
    if (transfer->bodyTooLarge || outcome == CURLE_FILESIZE_EXCEEDED) {
        result.error = "response body is larger than " +
                       std::to_string(transfer->task.maxBodyBytes) + " bytes";
    } else if (outcome != CURLE_OK) {
        result.error = transfer->errorText[0] ? transfer->errorText : curl_easy_strerror(outcome);
    } else if (result.status < 200 || result.status > 299) {
        result.error = "HTTP status " + std::to_string(result.status);
    } else {
        result.succeeded = true;
    }
    post(std::move(result));
}

void HttpClient::Worker::run() {
    auto* multi = static_cast<CURLM*>(multi_);
    for (;;) {
        std::deque<HttpTask> incoming;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_)
                break;
            incoming.swap(submitted_);
        }
        for (HttpTask& task : incoming)
            start(std::move(task));
        int active = 0;
        curl_multi_perform(multi, &active);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            CURLcode code = message->data.result;
            curl_multi_remove_handle(multi, message->easy_handle);
            finish(transfer, code);
            running_.erase(std::find(running_.begin(), running_.end(), transfer));
            delete transfer;
        }
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (Transfer* transfer : running_) {
        curl_multi_remove_handle(multi, transfer->easy);
        delete transfer;
    }
    running_.clear();
}

}  // namespace petal
