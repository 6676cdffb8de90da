/*
 * Runs HTTP GET exchanges on one worker thread that drives a curl multi handle. start queues an
 * exchange under the mutex and wakes the worker; run takes the queue, begin sets up a Transfer for
 * each exchange, the receive callbacks fill its result, and complete hands that to the caller's
 * completion on the worker thread. The mutex guards submitted_ and stopping_, while running_ is
 * touched by the worker alone. Stopping drops unfinished exchanges without calling their
 * completions.
 */
#include "CurlHttpTransport.h"

#include <curl/curl.h>

#include <algorithm>

namespace petal {

struct CurlHttpTransport::Transfer {
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    std::size_t maxBodyBytes = 0;
    HttpExchangeResult result;
    Completion done;
    char errorText[CURL_ERROR_SIZE] = {0};

    // The handle goes first, because curl keeps a pointer to the header list instead of copying
    // it. By then the handle must be out of the multi handle.
    ~Transfer() {
        if (easy != nullptr)
            curl_easy_cleanup(easy);
        curl_slist_free_all(headerList);
    }
};

namespace {

using Transfer = CurlHttpTransport::Transfer;

std::size_t receiveBody(char* data, std::size_t size, std::size_t count, void* context) {
    auto* transfer = static_cast<Transfer*>(context);
    std::size_t bytes = size * count;
    std::vector<char>& body = transfer->result.body;
    // The body never exceeds the limit, so the subtraction cannot wrap. With a limit of 100 and 90
    // held, 20 more bytes are refused (20 > 10), and returning 0 makes curl abort the transfer.
    if (bytes > transfer->maxBodyBytes - body.size()) {
        transfer->result.bodyTooLarge = true;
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
    // curl passes the line without a terminating null, so its length has to be given.
    std::string line(data, bytes);
    if (!line.empty() && line.back() == '\n')
        line.pop_back();
    if (!line.empty() && line.back() == '\r')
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

// curl allocates the part and curl_free releases it; on failure the target string is left as it
// was.
bool readPart(CURLU* parsed, CURLUPart what, unsigned flags, std::string& into) {
    char* part = nullptr;
    bool found = curl_url_get(parsed, what, &part, flags) == CURLUE_OK;
    if (found)
        into = part;
    curl_free(part);
    return found;
}

}  // namespace

CurlHttpTransport::CurlHttpTransport() {
    // A static local, so curl's global setup runs once however many transports are made.
    static bool curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)curlReady;
    multi_ = curl_multi_init();
    // Started last, because run uses multi_ from its first step.
    thread_ = std::thread([this] { run(); });
}

CurlHttpTransport::~CurlHttpTransport() {
    stop();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

// Joins the worker, so a completion, which runs on that worker, must not call this. A second call
// finds nothing to join.
void CurlHttpTransport::stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    // Ends the worker's wait in curl_multi_poll early; curl allows this call from another thread.
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    if (thread_.joinable())
        thread_.join();
}

// True only if scheme, host and port can all be read. The port falls back to the scheme's default,
// so an https URL without one gives 443. On failure some parts may already be filled.
bool CurlHttpTransport::parseUrl(const std::string& url, UrlParts& parts) const {
    CURLU* parsed = curl_url();
    bool read = curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
                readPart(parsed, CURLUPART_SCHEME, 0, parts.scheme) &&
                readPart(parsed, CURLUPART_HOST, 0, parts.host) &&
                readPart(parsed, CURLUPART_PORT, CURLU_DEFAULT_PORT, parts.port);
    curl_url_cleanup(parsed);
    return read;
}

void CurlHttpTransport::start(HttpExchange exchange, Completion done) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Once stopped, the exchange is dropped and its completion is not called.
        if (stopping_)
            return;
        submitted_.emplace_back(std::move(exchange), std::move(done));
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void CurlHttpTransport::begin(HttpExchange exchange, Completion done) {
    auto* transfer = new Transfer();
    transfer->maxBodyBytes = exchange.maxBodyBytes;
    transfer->done = std::move(done);
    CURL* easy = transfer->easy = curl_easy_init();
    for (const std::string& line : exchange.headers)
        transfer->headerList = curl_slist_append(transfer->headerList, asCurlHeader(line).c_str());
    // curl copies the strings it is given, so the exchange may go when begin returns; the header
    // list, the error buffer and the callback contexts are not copied and live in the Transfer.
    curl_easy_setopt(easy, CURLOPT_URL, exchange.url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headerList);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are the caller's to follow: curl would send the custom header lines to whatever
    // server a redirect names.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps curl from using signals for its timeouts, which do not suit a process with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, exchange.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, exchange.totalTimeoutMs);
    // Refuses a body early when the server declares its length; receiveBody catches those that
    // grow past the limit undeclared.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(exchange.maxBodyBytes));
    if (exchange.noProxy)
        curl_easy_setopt(easy, CURLOPT_PROXY, "");  // "": no proxy, whatever the environment says
    if (!exchange.userAgent.empty())
        curl_easy_setopt(easy, CURLOPT_USERAGENT, exchange.userAgent.c_str());
    if (!exchange.caFile.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, exchange.caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receiveBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, receiveHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer);
    running_.push_back(transfer);
    curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
}

void CurlHttpTransport::complete(Transfer* transfer, int code) {
    HttpExchangeResult& result = transfer->result;
    CURLcode outcome = static_cast<CURLcode>(code);
    curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &result.status);
    // This code comes from the declared length; when receiveBody refused the data, the flag is
    // already set.
    if (outcome == CURLE_FILESIZE_EXCEEDED)
        result.bodyTooLarge = true;
    // Any HTTP status counts as answered, a 404 too. A body over the limit is reported by its flag
    // alone, with no error text.
    result.answered = outcome == CURLE_OK && !result.bodyTooLarge;
    if (result.answered) {
        // The string belongs to the easy handle, so it is copied while the handle still exists.
        char* location = nullptr;
        curl_easy_getinfo(transfer->easy, CURLINFO_REDIRECT_URL, &location);
        if (location != nullptr)
            result.location = location;
    } else if (!result.bodyTooLarge) {
        result.error = transfer->errorText[0] ? transfer->errorText : curl_easy_strerror(outcome);
    }
    transfer->done(std::move(result));
}

void CurlHttpTransport::run() {
    auto* multi = static_cast<CURLM*>(multi_);
    for (;;) {
        std::deque<std::pair<HttpExchange, Completion>> incoming;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_)
                break;
            incoming.swap(submitted_);
        }
        // Handled without the lock, as are the completions below, so a completion can call start
        // without a deadlock.
        for (auto& [exchange, done] : incoming)
            begin(std::move(exchange), std::move(done));
        int active = 0;
        curl_multi_perform(multi, &active);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // Read before the handle is removed, because removing it makes the message invalid.
            CURLcode code = message->data.result;
            curl_multi_remove_handle(multi, message->easy_handle);
            running_.erase(std::find(running_.begin(), running_.end(), transfer));
            complete(transfer, code);
            delete transfer;
        }
        // Waits for network activity, a wakeup or one second. A wakeup sent before the wait begins
        // ends it at once, so an exchange queued meanwhile is not left waiting.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (Transfer* transfer : running_) {
        curl_multi_remove_handle(multi, transfer->easy);
        delete transfer;
    }
    running_.clear();
}

}  // namespace petal
