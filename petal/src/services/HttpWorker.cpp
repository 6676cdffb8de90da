#include "services/HttpWorker.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "petal/Platform.h"
#include "services/LoopbackHost.h"

namespace petal {

// One task on its way: the URL and header lines of the next exchange, and what the chain so far
// has used of its bounds.
struct HttpClient::Worker::Chain {
    HttpTask task;
    std::string url;
    std::vector<std::string> headers;
    std::chrono::steady_clock::time_point started;
    int redirects = 0;
    std::string refusal;  // why a redirect was not followed
    std::string refusedHost;
};

namespace {

constexpr int kMaxRedirects = 5;

std::string lowered(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The scheme a URL names, for messages.
std::string schemeOf(const std::string& url) {
    std::size_t colon = url.find(':');
    return colon == std::string::npos ? url : url.substr(0, colon);
}

bool hasBareBreak(const std::string& line) {
    return line.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}

}  // namespace

HttpClient::Worker::Worker() : Worker(createHttpTransport()) {}

HttpClient::Worker::Worker(std::unique_ptr<HttpTransport> transport)
    : transport_(std::move(transport)) {}

// The transport stops while it is still there to be called: its thread may be inside a
// completion, which reads a URL or starts the next exchange, or queues a result here.
HttpClient::Worker::~Worker() {
    transport_->stop();
}

std::string HttpClient::Worker::originOf(const std::string& url) const {
    UrlParts parts;
    if (!transport_->parseUrl(url, parts))
        return std::string();
    return lowered(parts.scheme + "://" + parts.host + ":" + parts.port);
}

std::string HttpClient::Worker::hostOf(const std::string& url) const {
    UrlParts parts;
    if (!transport_->parseUrl(url, parts))
        return std::string();
    std::string host = parts.host;
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    return lowered(host);
}

void HttpClient::Worker::submit(HttpTask task) {
    auto chain = std::make_shared<Chain>();
    chain->url = task.first.url;
    chain->headers = task.first.headers;
    chain->task = std::move(task);
    chain->started = std::chrono::steady_clock::now();
    startExchange(chain);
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

// The total timeout covers the whole chain: a later exchange gets what is left of it.
void HttpClient::Worker::startExchange(const std::shared_ptr<Chain>& chain) {
    const HttpTask& task = chain->task;
    HttpExchange exchange = task.first;
    exchange.url = chain->url;
    exchange.headers = chain->headers;
    if (chain->redirects > 0) {
        auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - chain->started);
        exchange.totalTimeoutMs =
            std::max(1L, task.first.totalTimeoutMs - static_cast<long>(elapsed.count()));
    }
    exchange.noProxy = task.loopbackOnly;
    transport_->start(std::move(exchange), [this, chain](HttpExchangeResult outcome) {
        exchangeDone(chain, std::move(outcome));
    });
}

void HttpClient::Worker::exchangeDone(const std::shared_ptr<Chain>& chain,
                                      HttpExchangeResult outcome) {
    if (followRedirect(*chain, outcome))
        startExchange(chain);
    else
        finish(*chain, outcome);
}

// Whether the answer is a redirect worth following; if so the chain points at its next leg. A
// redirect to another origin (scheme, host, port) goes on without the custom header lines, and
// they stay off for the rest of the chain.
bool HttpClient::Worker::followRedirect(Chain& chain, const HttpExchangeResult& outcome) {
    if (!outcome.answered || outcome.status < 300 || outcome.status > 399 ||
        outcome.location.empty())
        return false;
    const std::string& next = outcome.location;
    const std::string nextOrigin = originOf(next);
    if (nextOrigin.compare(0, 7, "http://") != 0 && nextOrigin.compare(0, 8, "https://") != 0) {
        chain.refusal = "redirect to a \"" + schemeOf(next) + "\" URL refused";
        return false;
    }
    const std::string nextHost = hostOf(next);
    if (chain.task.loopbackOnly && !isLoopbackHost(nextHost)) {
        chain.refusedHost = nextHost;
        chain.refusal = loopbackRefusal(nextHost);
        return false;
    }
    if (chain.redirects == kMaxRedirects) {
        chain.refusal = "more than " + std::to_string(kMaxRedirects) + " redirects";
        return false;
    }
    const std::string origin = originOf(chain.url);
    if (origin.empty() || origin != nextOrigin)
        chain.headers.clear();
    ++chain.redirects;
    chain.url = next;
    return true;
}

void HttpClient::Worker::finish(Chain& chain, HttpExchangeResult& outcome) {
    HttpResult result;
    result.id = chain.task.id;
    result.status = outcome.status;
    result.refusedHost = chain.refusedHost;
    // A CR or NUL inside a line is malformed: the line is left out.
    for (std::string& line : outcome.headers) {
        if (!hasBareBreak(line))
            result.headers.push_back(std::move(line));
    }
    if (!chain.refusal.empty()) {
        result.error = chain.refusal;
    } else if (outcome.bodyTooLarge) {
        result.error = "response body is larger than " +
                       std::to_string(chain.task.first.maxBodyBytes) + " bytes";
    } else if (!outcome.answered) {
        result.error = outcome.error;
    } else if (outcome.status < 200 || outcome.status > 299) {
        result.error = "HTTP status " + std::to_string(outcome.status);
    } else {
        result.succeeded = true;
    }
    // Part of a body is never passed on as if it were the answer.
    if (outcome.answered)
        result.body = std::move(outcome.body);
    post(std::move(result));
}

}  // namespace petal
