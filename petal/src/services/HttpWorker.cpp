#include "services/HttpWorker.h"

#include "services/LoopbackHost.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <utility>

namespace petal {

struct HttpClient::Worker::Transfer {
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    HttpTask task;
    HttpResult result;
    bool bodyTooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {0};
    std::chrono::steady_clock::time_point started;
    int redirects = 0;
    std::string refusal;  // why a redirect was not followed

    ~Transfer() {
        if (easy != nullptr)
            curl_easy_cleanup(easy);
        curl_slist_free_all(headerList);
    }
};

namespace {

using Transfer = HttpClient::Worker::Transfer;

constexpr int kMaxRedirects = 5;

// "scheme://host:port" of a URL, lower case, the port filled in from the scheme; "" when the URL
// cannot be parsed.
std::string originOf(const std::string& url) {
    CURLU* parsed = curl_url();
    std::string origin;
    char* scheme = nullptr;
    char* host = nullptr;
    char* port = nullptr;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
        origin = std::string(scheme) + "://" + host + ":" + port;
        for (char& c : origin)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    curl_free(scheme);
    curl_free(host);
    curl_free(port);
    curl_url_cleanup(parsed);
    return origin;
}

bool isWebScheme(const std::string& url) {
    std::string origin = originOf(url);
    return origin.compare(0, 7, "http://") == 0 || origin.compare(0, 8, "https://") == 0;
}

// The scheme a URL names, for messages.
std::string schemeOf(const std::string& url) {
    std::size_t colon = url.find(':');
    return colon == std::string::npos ? url : url.substr(0, colon);
}

bool hasBareBreak(const std::string& line) {
    return line.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}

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
    if (!line.empty() && line.back() == '\n')
        line.pop_back();
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (line.compare(0, 5, "HTTP/") == 0)
        transfer->result.headers.clear();
    else if (!line.empty() && !hasBareBreak(line))  // a CR or NUL inside a line is malformed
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
    {
        std::lock_guard<std::mutex> lock(mutex_);
        results_.push_back(std::move(result));
    }
    resultQueued_.notify_all();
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

bool HttpClient::Worker::waitForResults(std::size_t count, std::chrono::milliseconds bound) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return resultQueued_.wait_for(lock, bound, [&] { return results_.size() >= count; });
}

void HttpClient::Worker::start(HttpTask task) {
    auto* transfer = new Transfer();
    transfer->task = std::move(task);
    transfer->result.id = transfer->task.id;
    transfer->started = std::chrono::steady_clock::now();
    CURL* easy = transfer->easy = curl_easy_init();
    for (const std::string& line : transfer->task.headers)
        transfer->headerList = curl_slist_append(transfer->headerList, asCurlHeader(line).c_str());
    curl_easy_setopt(easy, CURLOPT_URL, transfer->task.url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headerList);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed here, not by curl, which would send the custom header lines to
    // whatever server a redirect names.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, transfer->task.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, transfer->task.totalTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(transfer->task.maxBodyBytes));
    if (transfer->task.loopbackOnly)
        curl_easy_setopt(easy, CURLOPT_PROXY, "");  // "": no proxy, whatever the environment says
    if (!transfer->task.userAgent.empty())
        curl_easy_setopt(easy, CURLOPT_USERAGENT, transfer->task.userAgent.c_str());
    if (!transfer->task.caFile.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, transfer->task.caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receiveBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, receiveHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer);
    running_.push_back(transfer);
    curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
}

// Starts the next leg when the answer is a redirect worth following; false when the transfer is
// over. A redirect to another origin (scheme, host, port) goes on without the custom header lines,
// and they stay off for the rest of the chain. The total timeout covers the whole chain.
bool HttpClient::Worker::followRedirect(Transfer* transfer, int code) {
    if (static_cast<CURLcode>(code) != CURLE_OK || transfer->bodyTooLarge)
        return false;
    long status = 0;
    char* location = nullptr;
    curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(transfer->easy, CURLINFO_REDIRECT_URL, &location);
    if (status < 300 || status > 399 || location == nullptr)
        return false;
    std::string next = location;
    if (!isWebScheme(next)) {
        transfer->refusal = "redirect to a \"" + schemeOf(next) + "\" URL refused";
        return false;
    }
    const std::string nextHost = hostOfUrl(next);
    if (transfer->task.loopbackOnly && !isLoopbackHost(nextHost)) {
        transfer->result.refusedHost = nextHost;
        transfer->refusal = loopbackRefusal(nextHost);
        return false;
    }
    if (transfer->redirects == kMaxRedirects) {
        transfer->refusal = "more than " + std::to_string(kMaxRedirects) + " redirects";
        return false;
    }
    char* current = nullptr;
    curl_easy_getinfo(transfer->easy, CURLINFO_EFFECTIVE_URL, &current);
    std::string origin = current != nullptr ? originOf(current) : "";
    if (transfer->headerList != nullptr && (origin.empty() || origin != originOf(next))) {
        curl_easy_setopt(transfer->easy, CURLOPT_HTTPHEADER, static_cast<curl_slist*>(nullptr));
        curl_slist_free_all(transfer->headerList);
        transfer->headerList = nullptr;
    }
    auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - transfer->started);
    long left = std::max(1L, transfer->task.totalTimeoutMs - static_cast<long>(elapsed.count()));
    ++transfer->redirects;
    transfer->result.body.clear();
    transfer->result.headers.clear();
    transfer->errorText[0] = '\0';
    curl_easy_setopt(transfer->easy, CURLOPT_URL, next.c_str());
    curl_easy_setopt(transfer->easy, CURLOPT_TIMEOUT_MS, left);
    curl_multi_add_handle(static_cast<CURLM*>(multi_), transfer->easy);
    return true;
}

void HttpClient::Worker::finish(Transfer* transfer, int code) {
    HttpResult& result = transfer->result;
    curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &result.status);
    CURLcode outcome = static_cast<CURLcode>(code);
    if (transfer->bodyTooLarge || outcome != CURLE_OK)
        result.body.clear();  // part of a body is never passed on as if it were the answer
    if (!transfer->refusal.empty()) {
        result.error = transfer->refusal;
    } else if (transfer->bodyTooLarge || outcome == CURLE_FILESIZE_EXCEEDED) {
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
            if (followRedirect(transfer, code))
                continue;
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
