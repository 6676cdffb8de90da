// The configuration service's whole nginx site (service/nginx/velora-config.conf and the files
// it includes) on a loopback nginx over https, with only the lines that name the machine replaced:
// its protocols, its caching answers, its health location and what its access log keeps.
#include <gtest/gtest.h>
#include <jansson.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "NginxServer.h"
#include "ProcessRun.h"
#include "TempDirectory.h"
#include "petal/HttpClient.h"
#include "petal/HttpRequest.h"
#include "petal/HttpResponse.h"

namespace {

using namespace std::chrono_literals;

const std::string kKey = "5ab3c7d1-0e2f-4a6b-9c8d-7e6f5a4b3c2d";
const std::string kUnpublishedKey = "11111111-2222-4333-8444-555555555555";
const std::string kUserAgent = "Velora/0.1 (desktop)";

std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string trimmed(const std::string& line) {
    const std::size_t start = line.find_first_not_of(" \t");
    return start == std::string::npos ? "" : line.substr(start);
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The site's file split into what goes in the http block and what in the server block, with the
// included files taken from the source tree, the access log written to `log`, and the lines
// NginxServer writes itself (addresses, certificate, document root) left out. `replaced` counts
// the lines changed or left out, so a site file that drifts from this fails loudly.
struct SiteParts {
    std::string http;
    std::string server;
    int replaced = 0;
};

SiteParts siteParts(const std::string& log) {
    std::istringstream site(
        readWhole(std::string(VELORA_SOURCE_DIR) + "/service/nginx/velora-config.conf"));
    const std::string includes = "/etc/nginx/velora-config/";
    const std::string accessLog = "access_log /var/log/nginx/velora-config.access.log ";
    SiteParts parts;
    bool inServer = false;
    for (std::string line; std::getline(site, line);) {
        const std::string directive = trimmed(line);
        if (line == "server {") {
            inServer = true;
            continue;
        }
        if (inServer && line == "}") {
            inServer = false;
            continue;
        }
        for (const char* machine :
             {"listen ", "server_name ", "ssl_certificate ", "ssl_certificate_key ", "root "}) {
            if (startsWith(directive, machine)) {
                line.clear();
                ++parts.replaced;
            }
        }
        if (const std::size_t at = line.find(includes);
            startsWith(directive, "include ") && at != std::string::npos) {
            line.replace(at, includes.size(), std::string(VELORA_SOURCE_DIR) + "/service/nginx/");
            ++parts.replaced;
        }
        if (startsWith(directive, accessLog)) {
            line = "access_log " + log + " " + directive.substr(accessLog.size());
            ++parts.replaced;
        }
        (inServer ? parts.server : parts.http) += line + "\n";
    }
    return parts;
}

// A self-signed certificate for 127.0.0.1, readable by nginx's workers.
void makeCertificate(const TempDirectory& tls) {
    const std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 "
        "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout " +
        tls.file("key.pem") + " -out " + tls.file("cert.pem") + " 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    ::chmod(tls.path().c_str(), 0755);
    ::chmod(tls.file("key.pem").c_str(), 0644);
}

struct Answer {
    long status = 0;
    std::string body;
    std::vector<std::string> headers;
    bool has(const std::string& line) const {
        return std::find(headers.begin(), headers.end(), line) != headers.end();
    }
    std::string header(const std::string& name) const {
        for (const std::string& line : headers) {
            if (startsWith(line, name + ": ")) {
                return line.substr(name.size() + 2);
            }
        }
        return "";
    }
};

class ServiceSiteTest : public ::testing::Test {
protected:
    void SetUp() override {
        makeCertificate(tls);
        const SiteParts parts = siteParts(logs.file("access.log"));
        // 2 listen, server_name, the certificate and its key, root; 4 includes; the access log.
        ASSERT_EQ(parts.replaced, 11) << parts.http << parts.server;
        NginxServer::Options options;
        options.httpConfig = parts.http;
        options.serverConfig = parts.server;
        options.certificateFile = tls.file("cert.pem");
        options.keyFile = tls.file("key.pem");
        ::chmod(logs.path().c_str(), 0755);
        nginx = std::make_unique<NginxServer>(options);
        ASSERT_TRUE(nginx->running()) << nginx->errorLog();
        petal::HttpClient::getInstance()->setCaFile(tls.file("cert.pem"));
        // Published by the publisher's own tool, history and all.
        ASSERT_TRUE(scratch.write("game.json",
                                  readWhole(std::string(VELORA_IMAGES_DIR) + "/SampleJson.txt")));
        const ProcessRun run = runProcess(
            veloraConfigProgram(),
            {"publish", scratch.file("game.json"), nginx->documentRoot(), kKey}, scratch);
        ASSERT_EQ(run.status, 0) << run.output;
    }
    void TearDown() override { petal::HttpClient::destroyInstance(); }

    Answer fetch(const std::string& path, std::vector<std::string> headers = {}) {
        struct Seen : petal::Ref {
            bool called = false;
            Answer answer;
        };
        auto seen = petal::RefPtr<Seen>::adopt(new Seen());
        petal::HttpRequest* request = petal::HttpRequest::create();
        request->setUrl(nginx->url(path));
        headers.push_back("User-Agent: " + kUserAgent);
        request->setHeaders(headers);
        Seen* target = seen;
        request->setResponseCallback(
            seen, [target](petal::HttpClient*, petal::HttpResponse* response) {
                target->called = true;
                target->answer = {response->getResponseCode(), response->getResponseDataString(),
                                  response->getResponseHeaders()};
            });
        petal::HttpClient::getInstance()->send(request);
        for (int frame = 0; frame < 20000 && !seen->called; ++frame) {
            petal::HttpClient::getInstance()->dispatchResponses();
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_TRUE(seen->called) << path;
        return seen->answer;
    }

    // What `openssl s_client` negotiates with the site when it offers only `protocol`.
    std::string negotiated(const std::string& protocol) {
        const std::string command =
            "openssl s_client -connect 127.0.0.1:" + std::to_string(nginx->port()) + " -" +
            protocol + " -cipher DEFAULT@SECLEVEL=0 -brief < /dev/null 2>&1";
        std::string output;
        if (FILE* pipe = ::popen(command.c_str(), "r")) {
            char buffer[512];
            while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
                output += buffer;
            }
            ::pclose(pipe);
        }
        const std::string marker = "Protocol version: ";
        const std::size_t at = output.find(marker);
        return at == std::string::npos
                   ? "refused"
                   : output.substr(at + marker.size(), output.find('\n', at) - at - marker.size());
    }

    TempDirectory tls;
    TempDirectory logs;
    TempDirectory scratch;
    std::unique_ptr<NginxServer> nginx;
};

TEST_F(ServiceSiteTest, SpeaksTls12And13Only) {
    EXPECT_EQ(negotiated("tls1_3"), "TLSv1.3");
    EXPECT_EQ(negotiated("tls1_2"), "TLSv1.2");
    EXPECT_EQ(negotiated("tls1_1"), "refused");
}

// Found documents are cacheable as their form allows, revalidation keeps that; every 404 is
// kept by no cache, so a key published a moment later is served at once. Nothing names nginx's
// version.
TEST_F(ServiceSiteTest, AnswersCacheAsTheyMayAndNotFoundIsNeverStored) {
    const Answer found = fetch("/rest/game/impl/" + kKey);
    ASSERT_EQ(found.status, 200);
    const std::string etag = found.header("ETag");
    ASSERT_FALSE(etag.empty());
    struct Probe {
        std::string path;
        std::vector<std::string> headers;
        long status;
        std::string cacheControl;
    };
    const Probe probes[] = {
        {"/rest/game/impl/" + kKey, {}, 200, "public, max-age=300"},
        {"/rest/game/impl/" + kKey, {"If-None-Match: " + etag}, 304, "public, max-age=300"},
        {"/rest/game/impl", {"GIK: " + kKey, "Authorization: t"}, 200, "private, no-cache"},
        {"/rest/game/impl/" + kUnpublishedKey, {}, 404, "no-store"},
        {"/rest/game/impl", {"GIK: " + kUnpublishedKey, "Authorization: t"}, 404, "no-store"},
        {"/rest/game/impl", {"GIK: not-a-key"}, 404, "no-store"},
        {"/rest/game/impl/not-a-key", {}, 404, "no-store"},
        {"/rest/other", {}, 404, "no-store"},
        {"/games/" + kKey + ".json", {}, 404, "no-store"},
        {"/history/" + kKey + "/000001.json", {}, 404, "no-store"},
        {"/icons/missing.png", {}, 404, "no-store"},
        {"/", {}, 404, "no-store"},
        {"/health", {}, 200, "no-store"},
    };
    for (const Probe& probe : probes) {
        SCOPED_TRACE(probe.path + (probe.headers.empty() ? "" : " " + probe.headers[0]));
        const Answer answer = fetch(probe.path, probe.headers);
        EXPECT_EQ(answer.status, probe.status);
        EXPECT_EQ(answer.header("Cache-Control"), probe.cacheControl);
        EXPECT_EQ(answer.header("Server"), "nginx");
    }
    EXPECT_EQ(fetch("/health").body, "ok\n");

    // The key published after its 404: found by the very next request.
    ASSERT_TRUE(nginx->addFile("games/" + kUnpublishedKey + ".json", "{}"));
    EXPECT_EQ(fetch("/rest/game/impl/" + kUnpublishedKey).status, 200);
}

TEST_F(ServiceSiteTest, CompressesJsonForClientsThatAsk) {
    const Answer plain = fetch("/rest/game/impl/" + kKey);
    const Answer zipped = fetch("/rest/game/impl/" + kKey, {"Accept-Encoding: gzip"});
    ASSERT_EQ(zipped.status, 200);
    EXPECT_EQ(plain.header("Content-Encoding"), "");
    EXPECT_EQ(zipped.header("Content-Encoding"), "gzip");
    EXPECT_TRUE(zipped.has("Vary: Accept-Encoding"));
    EXPECT_LT(zipped.body.size() * 3, plain.body.size());
}

// One JSON line per request with its time and user agent, and no trace of the key whichever
// way a request spells it. The health checks are not logged.
TEST_F(ServiceSiteTest, AccessLogHoldsRequestTimeAndUserAgentButNeverTheKey) {
    const std::string upper = "5AB3C7D1-0E2F-4A6B-9C8D-7E6F5A4B3C2D";
    const std::string requests[] = {
        "/rest/game/impl/" + kKey,
        "/rest/game/impl/" + upper,
        "/rest/game/impl/" + kKey + "?key=" + kKey,
        "/rest/game/impl/%35ab3c7d1-0e2f-4a6b-9c8d-7e6f5a4b3c2d",
        "/rest/game/impl/" + kKey.substr(0, 35),
        "/games/" + kKey + ".json",
        "/icons/" + kKey + ".png",
    };
    for (const std::string& path : requests) {
        fetch(path);
    }
    fetch("/rest/game/impl", {"GIK: " + kKey, "Authorization: ya29.secret-token"});
    fetch("/health");
    nginx.reset();  // the log's buffer is written out as nginx stops

    const std::string log = readWhole(logs.file("access.log"));
    for (const std::string& secret : {std::string("5ab3c7d1"), std::string("7e6f5a4b3c2d"),
                                      std::string("5AB3C7D1"), std::string("secret-token")}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << secret << "\n" << log;
    }
    std::istringstream lines(log);
    std::vector<std::string> paths;
    for (std::string line; std::getline(lines, line);) {
        json_error_t error;
        json_t* entry = json_loads(line.c_str(), 0, &error);
        ASSERT_TRUE(json_is_object(entry)) << line;
        EXPECT_TRUE(json_is_number(json_object_get(entry, "request_time"))) << line;
        EXPECT_STREQ(json_string_value(json_object_get(entry, "user_agent")), kUserAgent.c_str());
        EXPECT_STREQ(json_string_value(json_object_get(entry, "tls")), "TLSv1.3");
        paths.push_back(json_string_value(json_object_get(entry, "path")));
        json_decref(entry);
    }
    EXPECT_EQ(paths, (std::vector<std::string>{
                         "/rest/game/impl/<key>", "/rest/game/impl/<key>", "/rest/game/impl/<key>",
                         "/rest/game/impl/<not a key>", "/rest/game/impl/<not a key>",
                         "<path dropped>", "<path dropped>", "/rest/game/impl"}));
}

}  // namespace
