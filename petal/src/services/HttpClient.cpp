/*
 * Requests leave and come back on the caller's side, while a Worker runs the transfers in between.
 * send() files a request under a new id, checks it and hands the worker plain data; results wait
 * in the worker's queue until dispatchResponses() matches them to their ids and delivers them.
 * Nothing is delivered until that method is called. The shared client, the send observer and the
 * loopback rule are process-wide state, used here without a lock.
 */
#include "petal/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>

#include "petal/Log.h"
#include "services/HttpWorker.h"
#include "services/LoopbackHost.h"

namespace petal {

namespace {

// Returns the slot itself, so getInstance(), destroyInstance() and the exit handler all see the
// same pointer; null means there is no client at the moment.
HttpClient*& sharedInstance() {
    static HttpClient* instance = nullptr;
    return instance;
}

// A NUL would cut the text short on its way to the transport, a line break would start another
// line.
bool breaksTheLine(const std::string& text) {
    // The length 3 is given because a string built from the bare literal would end at the NUL and
    // search for CR and LF only.
    return text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}

// Whether `url` names the http or https scheme. curl would guess "http://" for a URL without a
// scheme, which the transport's URL reader does not parse as a host: such a URL must never reach
// the loopback guard.
bool namesWebScheme(const std::string& url) {
    auto startsWith = [&url](const char* prefix) {
        std::size_t length = std::char_traits<char>::length(prefix);
        if (url.size() < length)
            return false;
        for (std::size_t i = 0; i < length; ++i) {
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i])
                return false;
        }
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

int toSeconds(std::chrono::milliseconds timeout) {
    // Rounds up, so a timeout below one second does not read as 0: 1 ms gives 1, 1000 ms gives 1,
    // and 1500 ms gives 2499 / 1000 = 2.
    return static_cast<int>((timeout.count() + 999) / 1000);
}

HttpClient::SendObserver& sendObserver() {
    // Allocated once and not deleted, so it stays usable while static objects are being destroyed
    // at exit. loopbackRule() does the same.
    static HttpClient::SendObserver* observer = new HttpClient::SendObserver();
    return *observer;
}

struct LoopbackRule {
    bool on = false;
    std::set<std::string> logged;  // hosts whose refusal has been logged
};

LoopbackRule& loopbackRule() {
    static LoopbackRule* rule = new LoopbackRule();
    return *rule;
}

void logRefusalOnce(const std::string& host) {
    if (loopbackRule().logged.insert(host).second)
        logWarn("HttpClient: %s", loopbackRefusal(host).c_str());
}

}  // namespace

void HttpClient::setLoopbackOnly(bool on) {
    loopbackRule().on = on;
    // Switching the rule on, even when it is on already, starts the once-per-host logging afresh.
    if (on)
        loopbackRule().logged.clear();
}

bool HttpClient::isLoopbackOnly() {
    return loopbackRule().on;
}

void HttpClient::setSendObserver(SendObserver observer) {
    sendObserver() = std::move(observer);
}

HttpClient* HttpClient::getInstance() {
    HttpClient*& instance = sharedInstance();
    if (instance == nullptr)
        instance = new HttpClient();
    return instance;
}

// The worker's transport starts its TLS library, which tears itself down at exit. Handlers run
// in the reverse order of their registration, so the one stopping the worker, registered after
// the library has started, runs before the library goes.
void HttpClient::startWorker() {
    worker_ = std::make_unique<Worker>();
    // A static initialiser runs once, so the handler is registered once however often a client is
    // destroyed and made again. It looks up the client that exists at exit and stops only its
    // worker.
    static bool stopAtExit = std::atexit([] {
                                 if (HttpClient* client = sharedInstance())
                                     client->worker_.reset();
                             }) == 0;
    (void)stopAtExit;
}

void HttpClient::destroyInstance() {
    delete sharedInstance();
    sharedInstance() = nullptr;
}

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    // The worker goes first, so no transfer is running while the requests are let go. Requests
    // still in flight lose their callbacks and get no response.
    worker_.reset();
    for (auto& [id, request] : inFlight_)
        request->dropCallback();
    inFlight_.clear();
}

void HttpClient::send(HttpRequest* request) {
    if (request == nullptr)
        return;
    if (!worker_)
        startWorker();
    unsigned long id = nextId_++;
    // Filed before any check, because a refused request is also answered through its id. The
    // observer likewise sees requests that are refused below.
    inFlight_[id] = request;
    if (sendObserver())
        sendObserver()(*request);

    const std::vector<std::string>& headers = request->getHeaders();
    // Read once, so the check here and the worker's check on redirects follow the same setting
    // even if it changes during the transfer.
    const bool loopbackOnly = isLoopbackOnly();
    std::string refusal;
    std::string host;
    if (request->getRequestType() != HttpRequest::Type::GET) {
        refusal = "unsupported request type";
    } else if (breaksTheLine(request->getUrl()) ||
               std::any_of(headers.begin(), headers.end(), breaksTheLine)) {
        refusal = "line break or NUL byte in the URL or a header line";
    } else if (!namesWebScheme(request->getUrl())) {
        refusal = "not an http or https URL: \"" + request->getUrl() + "\" refused";
    } else if (loopbackOnly && !(host = worker_->hostOf(request->getUrl())).empty() &&
               !isLoopbackHost(host)) {
        refusal = loopbackRefusal(host);
        logRefusalOnce(host);
    }
    if (!refusal.empty()) {
        HttpResult result;
        result.id = id;
        result.error = refusal;
        // A refusal takes the same queue as a finished transfer, so the caller hears of it from
        // dispatchResponses() and never from inside send().
        worker_->post(std::move(result));
        return;
    }

    // The task holds copies of the URL, headers and settings: later setter calls affect later
    // requests only.
    HttpTask task;
    task.id = id;
    task.first.url = request->getUrl();
    task.first.headers = headers;
    task.first.connectTimeoutMs = static_cast<long>(connectTimeout_.count());
    task.first.totalTimeoutMs = static_cast<long>(readTimeout_.count());
    task.first.maxBodyBytes = maxBodyBytes_;
    task.first.caFile = caFile_;
    task.first.userAgent = userAgent_;
    task.loopbackOnly = loopbackOnly;
    worker_->submit(std::move(task));
}

void HttpClient::dispatchResponses() {
    if (!worker_)
        return;
    for (HttpResult& result : worker_->takeResults()) {
        auto found = inFlight_.find(result.id);
        if (found == inFlight_.end())
            continue;
        // Hosts refused on a redirect are logged here, which keeps the worker's completions away
        // from the rule's unlocked set. Refusals from send() leave refusedHost empty and are not
        // logged twice.
        if (!result.refusedHost.empty())
            logRefusalOnce(result.refusedHost);
        RefPtr<HttpRequest> request = std::move(found->second);
        // Erased before delivery, so a callback that sends again finds this request no longer in
        // flight.
        inFlight_.erase(found);
        auto response = RefPtr<HttpResponse>::adopt(new HttpResponse(request.get()));
        response->setSucceed(result.succeeded);
        response->setResponseCode(result.status);
        response->setResponseData(std::move(result.body));
        response->setResponseHeaders(std::move(result.headers));
        response->setErrorBuffer(result.error);
        request->deliver(this, response.get());
    }
}

std::size_t HttpClient::getCompletedCount() const {
    return worker_ ? worker_->completedCount() : 0;
}

bool HttpClient::waitForTransfers(std::chrono::milliseconds bound) {
    const HttpClient* client = sharedInstance();
    if (client == nullptr || client->inFlight_.empty())
        return true;
    // Each request in flight ends in one queued result, and dispatchResponses() removes both. With
    // three in flight and one result queued, this waits for two more; it delivers nothing itself.
    return client->worker_ && client->worker_->waitForResults(client->inFlight_.size(), bound);
}

bool HttpClient::setUserAgent(const std::string& userAgent) {
    // A refused value leaves the previous user agent in place.
    if (breaksTheLine(userAgent))
        return false;
    userAgent_ = userAgent;
    return true;
}

void HttpClient::setTimeoutForConnect(int seconds) {
    setTimeoutForConnect(std::chrono::seconds(seconds));
}

void HttpClient::setTimeoutForConnect(std::chrono::milliseconds timeout) {
    // Zero and negative values become 1 ms, so the transport is never handed a timeout that is not
    // positive.
    connectTimeout_ = std::max(timeout, std::chrono::milliseconds(1));
}

int HttpClient::getTimeoutForConnect() const {
    return toSeconds(connectTimeout_);
}

void HttpClient::setTimeoutForRead(int seconds) {
    setTimeoutForRead(std::chrono::seconds(seconds));
}

void HttpClient::setTimeoutForRead(std::chrono::milliseconds timeout) {
    // Sent as the total timeout, so it bounds a whole transfer with its redirects and not a single
    // read.
    readTimeout_ = std::max(timeout, std::chrono::milliseconds(1));
}

int HttpClient::getTimeoutForRead() const {
    return toSeconds(readTimeout_);
}

}  // namespace petal
