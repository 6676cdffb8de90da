/*
 * Drives HttpClient against servers on the local machine: one nginx shared by the suite for
 * ordinary answers, and a FaultServer per test for broken, slow or oversized ones. A request is
 * sent with a Receiver as its target, the transfer completes in the background, and the callback
 * runs only when the test dispatches responses or runs a director frame. The Receiver then copies
 * the response into its Outcome, which the test examines. Receivers are counted, so each test also
 * checks that the client gives up its references.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "FaultServer.h"
#include "LogCapture.h"
#include "NginxServer.h"
#include "StalledPort.h"
#include "petal/AutoreleasePool.h"
#include "petal/Director.h"
#include "petal/HttpClient.h"
#include "petal/RefPtr.h"

namespace {

using petal::HttpClient;
using petal::HttpRequest;
using petal::HttpResponse;
using petal::RefPtr;
using namespace std::chrono_literals;

// What a completion callback saw.
struct Outcome {
    bool called = false;
    std::thread::id thread;
    bool succeeded = false;
    // Stays 0 when a transfer ends before any HTTP answer. It may also be 200 on a failure, for
    // instance when the body turns out too large.
    long status = 0;
    std::string body;
    std::string error;
    std::vector<std::string> headers;
    std::string tag;
};

// A callback target that counts how many of its kind are alive.
struct Receiver : petal::Ref {
    // A plain int, so receivers must be created and destroyed without two threads doing so at
    // once.
    static int alive;
    Receiver() { ++alive; }
    ~Receiver() override { --alive; }
    void onResponse(HttpClient*, HttpResponse* response) {
        outcome.called = true;
        outcome.thread = std::this_thread::get_id();
        outcome.succeeded = response->isSucceed();
        outcome.status = response->getResponseCode();
        outcome.body = response->getResponseDataString();
        outcome.error = response->getErrorBuffer();
        outcome.headers = response->getResponseHeaders();
        outcome.tag = response->getHttpRequest()->getTag();
        // Runs last, so a test's hook finds the outcome already filled in.
        if (onCalled)
            onCalled();
    }
    Outcome outcome;
    std::function<void()> onCalled;
};
int Receiver::alive = 0;

// Compares whole lines, so the spacing after the colon and the case of the name have to match too.
bool hasHeader(const Outcome& outcome, const std::string& line) {
    for (const std::string& header : outcome.headers) {
        if (header == line)
            return true;
    }
    return false;
}

class HttpClientTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // This location sends the X-Key request header back as the body and X-Test as the X-Echo
        // response header, which shows how nginx understood the lines it was sent.
        nginx = new NginxServer(
            "location = /echo-header {\n"
            "  add_header X-Echo $http_x_test always;\n"
            "  return 200 \"$http_x_key\";\n"
            "}\n");
    }
    static void TearDownTestSuite() {
        delete nginx;
        nginx = nullptr;
    }
    // The order matters: the client goes first and gives up its references to the targets, then
    // the test's own go, then those waiting in the pool. A receiver still alive after that is
    // being held by something that should have let go.
    void TearDown() override {
        HttpClient::destroyInstance();
        receivers.clear();
        petal::AutoreleasePool::shared().drain();
        EXPECT_EQ(Receiver::alive, 0);
    }

    // Sends a GET to `url` with a fresh receiver as target; the receiver stays valid for the
    // test.
    Receiver* get(const std::string& url, const std::string& tag = "",
                  std::vector<std::string> headers = {}) {
        auto* receiver = new Receiver();
        // Takes over the reference that came with construction instead of adding one, so clearing
        // the list is enough to release it.
        receivers.push_back(RefPtr<Receiver>::adopt(receiver));
        HttpRequest* request = HttpRequest::create();
        request->setRequestType(HttpRequest::Type::GET);
        request->setUrl(url);
        request->setTag(tag);
        request->setHeaders(headers);
        request->setResponseCallback(receiver, &Receiver::onResponse);
        client()->send(request);
        return receiver;
    }
    static HttpClient* client() { return HttpClient::getInstance(); }

    // Runs frames until every receiver has heard back (bounded).
    static bool framesUntil(const std::function<bool()>& done) {
        // At least 20000 pauses of 1 ms, about 20 seconds, before giving up. Responses are
        // dispatched before the condition is tested, so one that is ready already counts in the
        // same round.
        for (int frame = 0; frame < 20000; ++frame) {
            client()->dispatchResponses();
            if (done())
                return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }
    bool framesUntilAllCalled() {
        return framesUntil([&] {
            for (Receiver* receiver : receivers) {
                if (!receiver->outcome.called)
                    return false;
            }
            return true;
        });
    }

    static NginxServer* nginx;
    // Built anew for each test, so the requests it records are those of that test alone.
    FaultServer faults;
    // Keeps the order of the get() calls; several tests rely on receivers[i] belonging to
    // cases[i].
    std::vector<RefPtr<Receiver>> receivers;
};
NginxServer* HttpClientTest::nginx = nullptr;

TEST_F(HttpClientTest, NginxAnswersDocumentsAndSeesHeadersAsSent) {
    ASSERT_TRUE(nginx->running()) << nginx->errorLog();
    const std::string document = "{\"crossPromoMode\": true}";
    ASSERT_TRUE(nginx->addFile("doc.json", document));

    Receiver* file = get(nginx->url("/doc.json"), "gameImplementationAPI");
    Receiver* echo = get(nginx->url("/echo-header"), "echo",
                         {"X-Test:hello, world", "X-Key:0b7c2d9e-1111-4aaa-8bbb-123456789abc"});
    Receiver* missing = get(nginx->url("/no-such-file.json"), "missing");
    ASSERT_TRUE(framesUntilAllCalled());

    EXPECT_TRUE(file->outcome.succeeded) << file->outcome.error;
    EXPECT_EQ(file->outcome.status, 200);
    EXPECT_EQ(file->outcome.body, document);
    EXPECT_EQ(file->outcome.tag, "gameImplementationAPI");
    EXPECT_TRUE(hasHeader(file->outcome, "Content-Type: application/json"));

    EXPECT_TRUE(echo->outcome.succeeded) << echo->outcome.error;
    EXPECT_EQ(echo->outcome.body, "0b7c2d9e-1111-4aaa-8bbb-123456789abc");
    // The comma stays inside a single header value and does not split it in two.
    EXPECT_TRUE(hasHeader(echo->outcome, "X-Echo: hello, world"));

    // An error status counts as failure, yet the status and the server's body are still handed
    // over.
    EXPECT_FALSE(missing->outcome.succeeded);
    EXPECT_EQ(missing->outcome.status, 404);
    EXPECT_NE(missing->outcome.body.find("404"), std::string::npos);
    EXPECT_EQ(missing->outcome.error, "HTTP status 404");
}

TEST_F(HttpClientTest, HeaderLinesGoOnTheWireExactlyAsWritten) {
    Receiver* echo = get(faults.url("/echo"), "",
                         {"Authorization:ya29.token-value", "GIK:0b7c2d9e", "X-Empty:"});
    ASSERT_TRUE(framesUntilAllCalled());
    ASSERT_TRUE(echo->outcome.succeeded) << echo->outcome.error;
    // The /echo path answers with the request head it received, so this body is what went over the
    // wire.
    const std::string& head = echo->outcome.body;
    EXPECT_EQ(head.compare(0, 14, "GET /echo HTTP"), 0) << head;
    // The line breaks at both ends make the search match the entire line, so a space added after
    // the colon would be noticed.
    std::size_t authorization = head.find("\r\nAuthorization:ya29.token-value\r\n");
    std::size_t key = head.find("\r\nGIK:0b7c2d9e\r\n");
    EXPECT_NE(authorization, std::string::npos) << head;
    EXPECT_NE(key, std::string::npos) << head;
    EXPECT_LT(authorization, key);
    // A header without a value must still be sent. Left to itself, curl takes a line with nothing
    // after the colon as a request to drop that header.
    EXPECT_NE(head.find("\r\nX-Empty:\r\n"), std::string::npos) << head;
}

// The User-Agent set goes with every later request; one that would break the line is refused.
TEST_F(HttpClientTest, UserAgentGoesWithTheRequestsSentAfterIt) {
    ASSERT_TRUE(client()->setUserAgent("Velora/1.2 (Linux)"));
    // The line break would start a header of its own. The refusal leaves the earlier value in
    // force, as the next check shows.
    EXPECT_FALSE(client()->setUserAgent("Velora/1.2\r\nX-Injected: 1"));
    EXPECT_EQ(client()->getUserAgent(), "Velora/1.2 (Linux)");
    Receiver* echo = get(faults.url("/echo"));
    ASSERT_TRUE(framesUntilAllCalled());
    EXPECT_NE(echo->outcome.body.find("\r\nUser-Agent: Velora/1.2 (Linux)\r\n"), std::string::npos)
        << echo->outcome.body;
    EXPECT_EQ(echo->outcome.body.find("X-Injected"), std::string::npos);
}

TEST_F(HttpClientTest, CallbacksRunOnlyInsideTheNextDispatchOnTheRenderingThread) {
    Receiver* receiver = get(faults.url("/body/10"));
    const std::thread::id rendering = std::this_thread::get_id();
    std::vector<std::thread::id> callers;
    // The hook can be set after sending because callbacks run only inside a dispatch, and this
    // thread has not made one yet.
    receiver->onCalled = [&] { callers.push_back(std::this_thread::get_id()); };

    // Waits without dispatching, so the transfer can finish while its callback is still due.
    for (int i = 0; i < 10000 && client()->getCompletedCount() == 0; ++i)
        std::this_thread::sleep_for(1ms);
    ASSERT_EQ(client()->getCompletedCount(), 1u);
    EXPECT_FALSE(receiver->outcome.called);
    // A request stays pending until its callback has run, not just until its transfer is complete.
    EXPECT_EQ(client()->getPendingCount(), 1u);

    client()->dispatchResponses();
    // The second dispatch must find nothing left: the list below expects exactly one call.
    client()->dispatchResponses();
    EXPECT_EQ(callers, std::vector<std::thread::id>{rendering});
    EXPECT_EQ(receiver->outcome.body, "abcdefghij");
    EXPECT_EQ(client()->getPendingCount(), 0u);
}

TEST_F(HttpClientTest, EachDirectorFrameDeliversTheCompletedTransfers) {
    Receiver* receiver = get(faults.url("/body/4"));
    for (int i = 0; i < 10000 && client()->getCompletedCount() == 0; ++i)
        std::this_thread::sleep_for(1ms);
    ASSERT_EQ(client()->getCompletedCount(), 1u);
    // No dispatch is made by hand here; the director's frame has to do it.
    petal::Director::sharedDirector()->mainLoop(1.0f / 60);
    EXPECT_TRUE(receiver->outcome.called);
    EXPECT_EQ(receiver->outcome.body, "abcd");
}

TEST_F(HttpClientTest, WaitForTransfersHoldsUntilEveryTransferHasCompleted) {
    // With nothing under way the wait succeeds at once, even when given no time.
    EXPECT_TRUE(HttpClient::waitForTransfers(0ms));
    Receiver* quick = get(faults.url("/body/4"));
    Receiver* held = get(faults.url("/hang"));
    // Makes sure both requests have reached the server, so the short wait below fails because one
    // is held there, not because it was sent late.
    ASSERT_TRUE(faults.waitForRequests(2));
    EXPECT_FALSE(HttpClient::waitForTransfers(50ms));

    faults.releaseHeld();
    ASSERT_TRUE(HttpClient::waitForTransfers(60s));
    // Waiting only completes transfers. Both responses are still queued and no callback has run
    // until the dispatch below.
    EXPECT_EQ(client()->getCompletedCount(), 2u);
    EXPECT_FALSE(quick->outcome.called);
    client()->dispatchResponses();
    EXPECT_EQ(quick->outcome.body, "abcd");
    EXPECT_EQ(held->outcome.body, "released");
    EXPECT_TRUE(HttpClient::waitForTransfers(0ms));
}

TEST_F(HttpClientTest, TargetStaysAliveUntilItsCallbackHasRun) {
    Receiver* receiver = get(faults.url("/hang"));
    receivers.clear();  // the test's own reference goes
    // With the list cleared and the pool drained, the one receiver left is kept alive by the
    // request under way. The raw pointer used below is valid only for that reason.
    petal::AutoreleasePool::shared().drain();
    EXPECT_EQ(Receiver::alive, 1);

    ASSERT_TRUE(faults.waitForRequests(1));
    faults.releaseHeld();
    // Kept outside the receiver, which is destroyed once its callback has returned; reading its
    // outcome in the wait would touch freed memory.
    bool ran = false;
    receiver->onCalled = [&] {
        ran = true;
        EXPECT_EQ(Receiver::alive, 1);
    };
    ASSERT_TRUE(framesUntil([&] { return ran; }));
    // The reference is gone right after the dispatch, without waiting for TearDown to destroy the
    // client.
    EXPECT_EQ(Receiver::alive, 0);
}

// A path that redirects `count` times on the fault server before reaching `target`.
std::string redirects(int count, const std::string& target) {
    // Wraps from the inside out: two redirects to "/x" give "/redirect?/redirect?/x", and each hop
    // strips one layer.
    std::string path = target;
    for (int i = 0; i < count; ++i)
        path = "/redirect?" + path;
    return path;
}

TEST_F(HttpClientTest, FaultsAndBadRequestsFailWithAReason) {
    // Lowered so that small bodies can reach the limit: 1000 bytes pass and 1001 fail.
    client()->setMaxResponseSize(1000);
    int closedPort;
    {
        // Opened only to learn a port number and closed at the end of the block, so that nothing
        // should be listening there when the "unreachable" case connects.
        FaultServer gone;
        closedPort = gone.port();
    }
    struct Case {
        std::string tag;
        std::string url;
        std::vector<std::string> headers;
        bool succeeded;
        long status;
        // A fragment the message must contain, not the full text. An empty one on a failing case
        // asks only for some message, since the empty string is found in every string.
        std::string error;
        std::size_t bodySize;
    };
    const std::string closed = "http://127.0.0.1:" + std::to_string(closedPort) + "/";
    // Chunked bodies announce no length, so their limit has to be enforced while data arrives.
    // Bodies cut short or over the limit are dropped whole, while those of error statuses are
    // kept. A refused redirect keeps the 302 of the last answer. The strings with a NUL carry an
    // explicit length, since they would otherwise end in front of it and be valid.
    const Case cases[] = {
        {"500", faults.url("/status/500"), {}, false, 500, "HTTP status 500", 23},
        {"403", faults.url("/status/403"), {}, false, 403, "HTTP status 403", 23},
        {"204", faults.url("/status/204"), {}, true, 204, "", 0},
        {"at bound", faults.url("/body/1000"), {}, true, 200, "", 1000},
        {"over bound", faults.url("/body/1001"), {}, false, 200, "larger than 1000 bytes", 0},
        {"chunked over", faults.url("/chunked/5000"), {}, false, 200, "larger than 1000", 0},
        {"chunked", faults.url("/chunked/999"), {}, true, 200, "", 999},
        {"truncated", faults.url("/truncate/800"), {}, false, 200, "transfer closed", 0},
        {"reset", faults.url("/reset"), {}, false, 0, "", 0},
        {"silent close", faults.url("/close"), {}, false, 0, "Empty reply", 0},
        {"unreachable", closed, {}, false, 0, "connect", 0},
        {"file scheme", "file:///etc/passwd", {}, false, 0, "file", 0},
        {"redirect", faults.url("/redirect?/body/3"), {}, true, 200, "", 3},
        {"redirect to file",
         faults.url("/redirect?file:///etc/passwd"),
         {},
         false,
         302,
         "\"file\"",
         0},
        {"not a url", "::not a url::", {}, false, 0, "", 0},
        {"header break", faults.url("/echo"), {"X-A:1\r\nX-B:2"}, false, 0, "line break", 0},
        {"header NUL", faults.url("/echo"), {std::string("X-A:1\0X-B:2", 11)}, false, 0, "NUL", 0},
        {"url NUL", faults.url("/echo") + std::string("\0/X-B", 5), {}, false, 0, "NUL", 0},
        {"5 redirects", faults.url(redirects(5, "/body/2")), {}, true, 200, "", 2},
        {"6 redirects", faults.url(redirects(6, "/body/2")), {}, false, 302, "more than 5", 0},
    };
    // Tags must differ from case to case, or a later receiver would replace an earlier one here.
    std::map<std::string, Receiver*> byTag;
    for (const Case& item : cases)
        byTag[item.tag] = get(item.url, item.tag, item.headers);
    ASSERT_TRUE(framesUntilAllCalled());

    for (const Case& item : cases) {
        const Outcome& outcome = byTag[item.tag]->outcome;
        SCOPED_TRACE(item.tag + ": " + outcome.error);
        EXPECT_EQ(outcome.succeeded, item.succeeded);
        EXPECT_EQ(outcome.status, item.status);
        EXPECT_EQ(outcome.tag, item.tag);
        if (item.succeeded) {
            EXPECT_EQ(outcome.error, "");
        } else {
            // Every failure must give a reason, even where the table names none.
            EXPECT_NE(outcome.error, "");
            EXPECT_NE(outcome.error.find(item.error), std::string::npos);
        }
        EXPECT_EQ(outcome.body.size(), item.bodySize);
    }
    // The refused header line never reached the server.
    for (const std::string& head : faults.requests())
        EXPECT_EQ(head.find("X-B"), std::string::npos);
}

// The custom header lines carry keys: they follow redirects within the origin only, and once a
// redirect has left the origin they are gone for the rest of the chain.
TEST_F(HttpClientTest, HeaderLinesFollowRedirectsOnlyWithinTheOrigin) {
    // Same host but another port, which is enough to make it a different origin.
    FaultServer other;
    const std::vector<std::string> headers = {"X-Api-Key:secret-key", "Authorization:token"};
    const std::string otherEcho = "http://127.0.0.1:" + std::to_string(other.port()) + "/echo";
    // Leads from the first server to the other and back, so the final echo comes from the original
    // origin and still must not show the headers.
    const std::string backHome =
        "http://127.0.0.1:" + std::to_string(other.port()) + "/redirect?" + faults.url("/echo");
    const struct {
        std::string tag;
        std::string url;
        bool keepsHeaders;
    } cases[] = {
        {"same origin", faults.url("/redirect?/echo"), true},
        {"same origin by full URL", faults.url("/redirect?" + faults.url("/echo")), true},
        {"other port", faults.url("/redirect?" + otherEcho), false},
        {"out and back", faults.url("/redirect?" + backHome), false},
    };
    for (const auto& c : cases)
        get(c.url, c.tag, headers);
    ASSERT_TRUE(framesUntilAllCalled());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Outcome& outcome = receivers[i]->outcome;
        SCOPED_TRACE(cases[i].tag);
        ASSERT_TRUE(outcome.succeeded) << outcome.error;
        EXPECT_EQ(outcome.body.compare(0, 9, "GET /echo"), 0) << outcome.body;
        // Compares presence with the expectation, so the check works in both directions: headers
        // kept within the origin, gone outside it.
        EXPECT_EQ(outcome.body.find("\r\nX-Api-Key:secret-key\r\n") != std::string::npos,
                  cases[i].keepsHeaders);
        EXPECT_EQ(outcome.body.find("\r\nAuthorization:token\r\n") != std::string::npos,
                  cases[i].keepsHeaders);
    }
    // The echoed bodies show only the last hop. The other server's own record also covers the
    // redirect it served in the middle of "out and back".
    for (const std::string& head : other.requests())
        EXPECT_EQ(head.find("secret-key"), std::string::npos) << head;
}

// Tests run loopback-only: a request or redirect to any other host fails before a name lookup
// or a connection, each refused host logged once; loopback addresses in every spelling pass.
// The refused addresses are documentation and reserved ranges and names, so even a broken rule
// would reach no real server.
TEST_F(HttpClientTest, LoopbackOnlyRefusesEveryOtherHostBeforeConnecting) {
    HttpClient::setLoopbackOnly(true);
    ASSERT_TRUE(HttpClient::isLoopbackOnly());
    LogCapture log;
    const std::string port = std::to_string(faults.port());
    const struct {
        std::string url;
        std::string refusedHost;  // "" when the request must go through
    } cases[] = {
        {"http://127.0.0.1:" + port + "/body/1", ""},
        {"http://127.9.8.7:" + port + "/body/1", ""},
        {"http://localhost:" + port + "/body/1", ""},
        {"http://LocalHost:" + port + "/body/1", ""},
        {"http://192.0.2.1:9/icon.png", "192.0.2.1"},
        {"http://192.0.2.1:9/again.png", "192.0.2.1"},
        {"https://10.0.0.1/", "10.0.0.1"},
        {"http://192.168.1.10:8080/rest/game/impl", "192.168.1.10"},
        {"http://0.0.0.0:" + port + "/", "0.0.0.0"},
        {"http://[2001:db8::1]/", "2001:db8::1"},
        {"http://[::ffff:192.0.2.1]/", "::ffff:192.0.2.1"},
        {"http://promo.invalid/icons/Icon-PP.png", "promo.invalid"},
        {"http://127.0.0.1.invalid/", "127.0.0.1.invalid"},
        {"http://localhost.invalid/", "localhost.invalid"},
        {"http://127.0.0.1:" + port + "@192.0.2.2/", "192.0.2.2"},
        {faults.url("/redirect?http://192.0.2.3:9/next"), "192.0.2.3"},
        {faults.url("/redirect?http://localhost:" + port + "/body/2"), ""},
    };
    for (const auto& c : cases)
        get(c.url, c.url);
    ASSERT_TRUE(framesUntilAllCalled());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Outcome& outcome = receivers[i]->outcome;
        SCOPED_TRACE(cases[i].url + ": " + outcome.error);
        if (cases[i].refusedHost.empty()) {
            // Only the guard's own message is ruled out, not failure in general, because nothing
            // listens on 127.9.8.7.
            EXPECT_EQ(outcome.error.find("loopback only"), std::string::npos);
        } else {
            EXPECT_FALSE(outcome.succeeded);
            EXPECT_EQ(outcome.error,
                      "loopback only: request to \"" + cases[i].refusedHost + "\" refused");
            EXPECT_EQ(log.count("HttpClient: " + outcome.error), 1);
        }
    }
    // The loopback requests (127.9.8.7 has no server) and each redirect's legs to loopback.
    EXPECT_EQ(faults.requests().size(), 6u);
}

// A URL without an http or https scheme is refused before the loopback guard looks at it, with
// the guard on or off: curl would take "127.0.0.1:PORT/x" or "10.77.0.1:18080/icon.png" for an
// http address, while the guard finds no host in it and lets it pass.
TEST_F(HttpClientTest, UrlsWithoutAWebSchemeAreRefusedBeforeTheLoopbackGuard) {
    const std::string port = std::to_string(faults.port());
    for (bool loopbackOnly : {true, false}) {
        SCOPED_TRACE(loopbackOnly ? "loopback only" : "any host");
        std::vector<std::string> refused = {
            "127.0.0.1:" + port + "/body/1",       "localhost:" + port + "/body/1",
            "//127.0.0.1:" + port + "/body/1",     " http://127.0.0.1:" + port + "/body/1",
            "ftp://127.0.0.1:" + port + "/body/1",
        };
        // With the guard off a broken rule would reach the network: only loopback is tried there.
        if (loopbackOnly)
            refused.push_back("10.77.0.1:18080/icon.png");
        HttpClient::setLoopbackOnly(loopbackOnly);
        LogCapture log;
        // Starts the second round with an empty list, so receivers[i] again belongs to refused[i].
        // All callbacks of the first round have run by then.
        receivers.clear();
        for (const std::string& url : refused)
            get(url, url);
        // Schemes are compared without regard to case, so this one must go through in both rounds.
        Receiver* upper = get("HTTP://127.0.0.1:" + port + "/body/1");
        ASSERT_TRUE(framesUntilAllCalled());
        for (std::size_t i = 0; i < refused.size(); ++i) {
            const Outcome& outcome = receivers[i]->outcome;
            SCOPED_TRACE(refused[i]);
            EXPECT_FALSE(outcome.succeeded);
            EXPECT_EQ(outcome.error, "not an http or https URL: \"" + refused[i] + "\" refused");
        }
        EXPECT_TRUE(upper->outcome.succeeded) << upper->outcome.error;
        // The scheme is judged first, so the guard must have nothing to say, even about the
        // address that is not loopback.
        EXPECT_EQ(log.count("loopback only"), 0);
    }
    // The setting is static and TearDown leaves it alone, so without this line the tests that
    // follow would run with the guard off.
    HttpClient::setLoopbackOnly(true);
    // Only the two upper-case "HTTP://" requests reached the server.
    EXPECT_EQ(faults.requests().size(), 2u);
}

TEST_F(HttpClientTest, ResponseHeaderLineWithABareCrIsLeftOut) {
    Receiver* receiver = get(faults.url("/bare-cr"));
    ASSERT_TRUE(framesUntilAllCalled());
    ASSERT_TRUE(receiver->outcome.succeeded) << receiver->outcome.error;
    EXPECT_TRUE(hasHeader(receiver->outcome, "X-Plain: three"));
    // A line holding a lone carriage return is dropped as a whole, neither cut nor split in two,
    // while its neighbours such as X-Plain are kept.
    for (const std::string& line : receiver->outcome.headers) {
        EXPECT_EQ(line.find('\r'), std::string::npos) << line;
        EXPECT_EQ(line.find("X-Split"), std::string::npos) << line;
    }
}

TEST_F(HttpClientTest, UnsupportedRequestTypeFailsWithoutATransfer) {
    // Built by hand because get() always asks for GET.
    auto* receiver = new Receiver();
    receivers.push_back(RefPtr<Receiver>::adopt(receiver));
    HttpRequest* request = HttpRequest::create();
    request->setRequestType(HttpRequest::Type::UNKNOWN);
    request->setUrl(faults.url("/echo"));
    request->setResponseCallback(receiver, &Receiver::onResponse);
    client()->send(request);
    // The failure still arrives through the callback in a dispatch, like that of a real transfer,
    // although the server never sees a request.
    ASSERT_TRUE(framesUntilAllCalled());
    EXPECT_FALSE(receiver->outcome.succeeded);
    EXPECT_EQ(receiver->outcome.error, "unsupported request type");
    EXPECT_TRUE(faults.requests().empty());
}

TEST_F(HttpClientTest, TimeoutsEndStuckTransfersWithoutHoldingOthersUp) {
    client()->setTimeoutForConnect(60);
    EXPECT_EQ(client()->getTimeoutForConnect(), 60);
    // The timeout can be given as a plain number or as a duration. The short duration replaces the
    // 60 set above, which would keep the test waiting far too long.
    client()->setTimeoutForConnect(300ms);
    client()->setTimeoutForRead(400ms);
    StalledPort stalled;
    Receiver* connecting = get(stalled.url("/"), "connect");
    Receiver* waiting = get(faults.url("/hang"), "read");
    // The held request is at the server before the quick one is sent, so the quick one has to
    // overtake transfers that are already stuck.
    ASSERT_TRUE(faults.waitForRequests(1));
    Receiver* quick = get(faults.url("/body/3"), "quick");
    ASSERT_TRUE(framesUntil([&] { return quick->outcome.called; }));
    EXPECT_TRUE(quick->outcome.succeeded);
    // The quick answer must be delivered before the 400 ms read timeout ends the held request;
    // otherwise one stuck transfer would be delaying the rest.
    EXPECT_FALSE(waiting->outcome.called);

    ASSERT_TRUE(framesUntilAllCalled());
    EXPECT_FALSE(connecting->outcome.succeeded);
    // The first letter is left out here and in the next checks, so the message may begin with a
    // capital or not.
    EXPECT_NE(connecting->outcome.error.find("onnect"), std::string::npos)
        << connecting->outcome.error;
    EXPECT_NE(connecting->outcome.error.find("imeout"), std::string::npos)
        << connecting->outcome.error;
    EXPECT_FALSE(waiting->outcome.succeeded);
    EXPECT_NE(waiting->outcome.error.find("imed out"), std::string::npos) << waiting->outcome.error;
    EXPECT_EQ(waiting->outcome.status, 0);
}

TEST_F(HttpClientTest, ShutdownWithTransfersInFlightRunsNoCallback) {
    Receiver* done = get(faults.url("/body/5"));
    std::vector<Receiver*> held;
    for (int i = 0; i < 3; ++i)
        held.push_back(get(faults.url("/hang")));
    // Four requests: the quick one and the three that are held.
    ASSERT_TRUE(faults.waitForRequests(4));
    // Waits until the quick transfer is complete but not dispatched, so the shutdown meets both
    // kinds at once: one response due for delivery and three transfers still running.
    for (int i = 0; i < 10000 && client()->getCompletedCount() == 0; ++i)
        std::this_thread::sleep_for(1ms);
    ASSERT_EQ(client()->getCompletedCount(), 1u);

    HttpClient::destroyInstance();
    // Released only after the client is gone, so late answers have no client to go to.
    faults.releaseHeld();
    for (Receiver* receiver : receivers)
        EXPECT_EQ(receiver->referenceCount(), 1u);
    // This call creates a new client, which must not deliver what the old one left behind.
    client()->dispatchResponses();
    EXPECT_FALSE(done->outcome.called);
    for (Receiver* receiver : held)
        EXPECT_FALSE(receiver->outcome.called);

    // The client starts again on next use.
    Receiver* after = get(faults.url("/body/2"));
    ASSERT_TRUE(framesUntil([&] { return after->outcome.called; }));
    EXPECT_TRUE(after->outcome.succeeded);
    EXPECT_FALSE(done->outcome.called);
}

}  // namespace
