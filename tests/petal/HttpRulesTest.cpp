/*
 * A real HttpClient worker runs against a transport that answers from a map, so its redirect,
 * refusal and error rules can be tested without a network. Each test builds a task with get() and
 * hands it with a URL-to-answer map to play(), which submits it and collects the single result.
 * The transport writes each exchange it is asked to start into a vector owned by play(), so a test
 * can compare what was sent with what the caller was told. URLs missing from the map act as
 * connection failures.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "petal/HttpTransport.h"
#include "services/HttpWorker.h"

// HttpClient's rules hold over any transport: a scripted one that answers each URL at once shows
// which exchanges the rules start and what they make of the answers.
namespace {

using petal::HttpExchange;
using petal::HttpExchangeResult;
using petal::HttpResult;
using petal::HttpTask;
using Worker = petal::HttpClient::Worker;

HttpExchangeResult answer(long status, const std::string& body, const std::string& location = "") {
    HttpExchangeResult result;
    result.answered = true;
    result.status = status;
    result.body.assign(body.begin(), body.end());
    result.location = location;
    return result;
}

// Holds its answers by value but only a reference to the caller's vector of exchanges, so that
// vector must outlive the transport. Completions run inside start(), which leaves stop() with
// nothing to cancel.
class ScriptedTransport : public petal::HttpTransport {
public:
    ScriptedTransport(std::map<std::string, HttpExchangeResult> answers,
                      std::vector<HttpExchange>& sent)
        : answers_(std::move(answers)), sent_(sent) {}

    void stop() override {}
    void start(HttpExchange exchange, Completion done) override {
        // Recorded before done() runs, because handling a redirect there may start the next
        // exchange before this call returns; the vector then stays in sending order.
        sent_.push_back(exchange);
        auto found = answers_.find(exchange.url);
        HttpExchangeResult result;
        if (found != answers_.end())
            result = found->second;
        else
            result.error = "no route to " + exchange.url;
        done(std::move(result));
    }

    // "scheme://host[:port]/…", the port 80 or 443 unless given.
    bool parseUrl(const std::string& url, petal::UrlParts& parts) const override {
        std::size_t colon = url.find("://");
        if (colon == std::string::npos)
            return false;
        parts.scheme = url.substr(0, colon);
        std::string rest = url.substr(colon + 3);
        std::string authority = rest.substr(0, rest.find_first_of("/?"));
        // Without a colon portAt is npos, and substr(0, npos) then keeps the whole authority as
        // the host.
        std::size_t portAt = authority.rfind(':');
        parts.host = authority.substr(0, portAt);
        parts.port = portAt != std::string::npos ? authority.substr(portAt + 1)
                                                 : (parts.scheme == "https" ? "443" : "80");
        return true;
    }

private:
    std::map<std::string, HttpExchangeResult> answers_;
    std::vector<HttpExchange>& sent_;
};

struct Exchanges {
    std::vector<HttpExchange> sent;
    HttpResult result;
};

// The record is declared before the worker, so it is destroyed after the transport that refers to
// it. The id 7 is there for tests to find again in the result, and the 1000 byte limit is the one
// quoted in the "body too large" message.
Exchanges play(std::map<std::string, HttpExchangeResult> answers, HttpTask task) {
    Exchanges run;
    Worker worker(std::make_unique<ScriptedTransport>(std::move(answers), run.sent));
    task.id = 7;
    if (task.first.maxBodyBytes == 0)
        task.first.maxBodyBytes = 1000;
    worker.submit(std::move(task));
    std::vector<HttpResult> results = worker.takeResults();
    // EXPECT and not ASSERT, since ASSERT can only be used in a function returning void; the check
    // below keeps an empty list from being read.
    EXPECT_EQ(results.size(), 1u);
    if (!results.empty())
        run.result = std::move(results.front());
    return run;
}

HttpTask get(const std::string& url, std::vector<std::string> headers = {}) {
    HttpTask task;
    task.first.url = url;
    task.first.headers = std::move(headers);
    task.first.totalTimeoutMs = 60000;
    return task;
}

// The custom header lines follow a redirect within the origin; once one leaves it they are gone
// for the rest of the chain, back home included.
TEST(HttpRulesTest, HeaderLinesFollowRedirectsOnlyWithinTheOrigin) {
    // The hops go a to b on port 1, to c on port 2, and back to d on port 1. The host stays the
    // same throughout, so a different port alone has to count as another origin.
    Exchanges chain = play({{"http://127.0.0.1:1/a", answer(302, "", "http://127.0.0.1:1/b")},
                            {"http://127.0.0.1:1/b", answer(301, "", "http://127.0.0.1:2/c")},
                            {"http://127.0.0.1:2/c", answer(307, "", "http://127.0.0.1:1/d")},
                            {"http://127.0.0.1:1/d", answer(200, "done")}},
                           get("http://127.0.0.1:1/a", {"X-Key: k"}));
    ASSERT_EQ(chain.sent.size(), 4u);
    std::vector<std::size_t> headerCounts;
    for (const HttpExchange& exchange : chain.sent)
        headerCounts.push_back(exchange.headers.size());
    EXPECT_EQ(headerCounts, (std::vector<std::size_t>{1, 1, 0, 0}));
    EXPECT_TRUE(chain.result.succeeded);
    EXPECT_EQ(std::string(chain.result.body.begin(), chain.result.body.end()), "done");
    EXPECT_EQ(chain.result.id, 7u);
}

TEST(HttpRulesTest, RefusalsAndFailuresNameTheirReason) {
    std::map<std::string, HttpExchangeResult> answers = {
        {"http://127.0.0.1/file", answer(302, "", "file:///etc/passwd")},
        {"http://127.0.0.1/away", answer(302, "", "http://192.0.2.3/next")},
        {"http://127.0.0.1/missing", answer(404, "not here")},
        {"http://127.0.0.1/ok", answer(200, "fine")}};
    // r0 to r5 each redirect to the next, which makes six exchanges. The sixth answer asks for a
    // sixth redirect and is refused, so r6 needs no entry; had it been requested, the error would
    // read "no route to" instead.
    for (int i = 0; i < 6; ++i)
        answers["http://127.0.0.1/r" + std::to_string(i)] =
            answer(302, "", "http://127.0.0.1/r" + std::to_string(i + 1));
    // The subscript creates the entry, so this answer carries the flag and otherwise default
    // values.
    answers["http://127.0.0.1/huge"].bodyTooLarge = true;
    HttpExchangeResult garbled = answer(200, "fine");
    // The carriage return inside the middle line makes it unfit as a header: that line alone is
    // dropped, and its neighbours keep their order.
    garbled.headers = {"Good: yes", "Bad: a\rb", "Also: fine"};
    answers["http://127.0.0.1/garbled"] = garbled;

    struct Case {
        const char* name;
        std::string url;
        bool loopbackOnly;
        bool succeeded;
        std::string error;
        std::size_t exchanges;
        std::string body;
        std::string refusedHost;
    };
    const std::vector<Case> cases = {
        {"redirect to file", "http://127.0.0.1/file", false, false,
         "redirect to a \"file\" URL refused", 1, "", ""},
        {"loopback only", "http://127.0.0.1/away", true, false,
         "loopback only: request to \"192.0.2.3\" refused", 1, "", "192.0.2.3"},
        {"6 redirects", "http://127.0.0.1/r0", false, false, "more than 5 redirects", 6, "", ""},
        {"body too large", "http://127.0.0.1/huge", false, false,
         "response body is larger than 1000 bytes", 1, "", ""},
        {"transport error", "http://127.0.0.1/nowhere", false, false,
         "no route to http://127.0.0.1/nowhere", 1, "", ""},
        {"status", "http://127.0.0.1/missing", false, false, "HTTP status 404", 1, "not here", ""},
    };
    for (const Case& c : cases) {
        HttpTask task = get(c.url);
        task.loopbackOnly = c.loopbackOnly;
        Exchanges outcome = play(answers, task);
        const HttpResult& result = outcome.result;
        EXPECT_EQ(result.succeeded, c.succeeded) << c.name;
        EXPECT_EQ(result.error, c.error) << c.name;
        EXPECT_EQ(outcome.sent.size(), c.exchanges) << c.name;
        EXPECT_EQ(std::string(result.body.begin(), result.body.end()), c.body) << c.name;
        EXPECT_EQ(result.refusedHost, c.refusedHost) << c.name;
        // A loopback-only task must bypass any proxy on every hop, and other tasks must not ask
        // for that.
        for (const HttpExchange& exchange : outcome.sent)
            EXPECT_EQ(exchange.noProxy, c.loopbackOnly) << c.name;
    }
    Exchanges garbledRun = play(answers, get("http://127.0.0.1/garbled"));
    EXPECT_EQ(garbledRun.result.headers, (std::vector<std::string>{"Good: yes", "Also: fine"}));
}

}  // namespace
