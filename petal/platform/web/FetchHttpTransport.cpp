/*
 * Runs each HTTP exchange as one browser fetch and reports its outcome through the completion
 * given to start(). A transfer is owned by running_ from start() until finished() erases it or
 * stop() clears the map, and the fetch carries a raw pointer back to it. Once stopped, the
 * transport takes no further exchanges. parseUrl() is independent of all this and asks the
 * browser's URL class through a small JavaScript function.
 */
#include "FetchHttpTransport.h"

#include <emscripten.h>
#include <emscripten/fetch.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace petal {

// Holds what one request needs for its whole life. headerPointers points into headerStrings, so
// the strings must not change once the pointers are taken.
struct FetchHttpTransport::Transfer {
    FetchHttpTransport* owner = nullptr;
    HttpExchange exchange;
    Completion done;
    std::vector<std::string> headerStrings;  // name, value, name, value…
    std::vector<const char*> headerPointers;
    // Null until emscripten_fetch returns, which is why stop() checks it.
    emscripten_fetch_t* fetch = nullptr;

    // The browser's report: answered (any status) or failed.
    static void finished(emscripten_fetch_t* fetch, bool answered);
};

namespace {

// "Name: value" as the fetch API takes it: the name and the value apart.
void splitHeader(const std::string& line, std::vector<std::string>& out) {
    // "Accept: text/html" becomes "Accept" and "text/html". A line without a colon becomes a name
    // with an empty value, so two strings are pushed either way and the pairs stay aligned.
    const std::size_t colon = line.find(':');
    std::string value = colon == std::string::npos ? "" : line.substr(colon + 1);
    value.erase(0, value.find_first_not_of(" \t"));
    out.push_back(line.substr(0, colon));
    out.push_back(std::move(value));
}

std::vector<std::string> responseHeaders(emscripten_fetch_t* fetch) {
    std::vector<std::string> lines;
    const std::size_t length = emscripten_fetch_get_response_headers_length(fetch);
    if (length == 0)
        return lines;
    // The extra byte is for the terminator the call writes; it is cut off again below so it can't
    // end up in the last line.
    std::string raw(length + 1, '\0');
    emscripten_fetch_get_response_headers(fetch, raw.data(), raw.size());
    raw.resize(length);
    std::size_t start = 0;
    // For "a: 1\r\nb: 2\r\n" the newlines are at 5 and 11, so lines start at 0 and 6 and the loop
    // ends at 12. Empty lines and lines holding a NUL are dropped.
    while (start < raw.size()) {
        std::size_t end = raw.find('\n', start);
        if (end == std::string::npos)
            end = raw.size();
        std::string line = raw.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line.find('\0') == std::string::npos)
            lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// The browser's reading of a URL as "scheme\nhost\nport" (the port filled in from the scheme),
// or null when it cannot be read.
EM_JS(char*, velora_parse_url, (const char* text), {
    try {
        var url = new URL(UTF8ToString(text));
        var scheme = url.protocol.replace(/ : $ /, "");
        var port = url.port || ({http : "80", https : "443"})[scheme] || "";
        var joined = scheme + "\n" + url.hostname + "\n" + port;
        // lengthBytesUTF8 leaves out the terminator, hence the extra byte. The caller owns the
        // buffer and must free it.
        var size = lengthBytesUTF8(joined) + 1;
        var out = _malloc(size);
        stringToUTF8(joined, out, size);
        return out;
    } catch (e) {
        // The URL constructor throws on text it can't parse, such as a relative path, and the
        // caller sees null.
        return 0;
    }
});

}  // namespace

void FetchHttpTransport::Transfer::finished(emscripten_fetch_t* fetch, bool answered) {
    auto* transfer = static_cast<Transfer*>(fetch->userData);
    HttpExchangeResult result;
    // The error callback also fires for HTTP errors: a 404 arrives with answered false but status
    // 404, and is passed on as an answer. Only status 0 means no response came.
    if (!answered && fetch->status == 0) {
        result.error = fetch->statusText[0] != '\0' ? fetch->statusText : "the transfer failed";
    } else {
        result.answered = true;
        result.status = fetch->status;
        result.headers = responseHeaders(fetch);
        // An oversized body is left out, yet the exchange still counts as answered, with its
        // status and headers.
        if (fetch->numBytes > transfer->exchange.maxBodyBytes)
            result.bodyTooLarge = true;
        else if (fetch->data != nullptr)
            result.body.assign(fetch->data, fetch->data + fetch->numBytes);
    }
    // The completion and the owner are taken out first because erasing destroys the transfer. The
    // completion runs last, when the map no longer holds this entry, so it may start another
    // exchange.
    Completion done = std::move(transfer->done);
    FetchHttpTransport* owner = transfer->owner;
    emscripten_fetch_close(fetch);
    owner->running_.erase(transfer);  // the transfer is gone from here on
    done(std::move(result));
}

FetchHttpTransport::FetchHttpTransport() = default;

FetchHttpTransport::~FetchHttpTransport() {
    stop();
}

void FetchHttpTransport::start(HttpExchange exchange, Completion done) {
    // The exchange is dropped here and its completion is not called.
    if (stopped_)
        return;
    auto owned = std::make_unique<Transfer>();
    Transfer* transfer = owned.get();
    transfer->owner = this;
    transfer->exchange = std::move(exchange);
    transfer->done = std::move(done);
    for (const std::string& line : transfer->exchange.headers)
        splitHeader(line, transfer->headerStrings);
    // Taken only after every string is in place, since a growing vector moves its strings and
    // would leave earlier pointers dangling.
    for (const std::string& each : transfer->headerStrings)
        transfer->headerPointers.push_back(each.c_str());
    // The fetch API finds the end of the name and value pairs by this null.
    transfer->headerPointers.push_back(nullptr);
    // Registered before the fetch begins, so finished() has an entry to erase whenever it runs.
    running_[transfer] = std::move(owned);

    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.timeoutMSecs = static_cast<unsigned long>(transfer->exchange.totalTimeoutMs);
    attributes.requestHeaders = transfer->headerPointers.data();
    attributes.userData = transfer;
    attributes.onsuccess = [](emscripten_fetch_t* fetch) { Transfer::finished(fetch, true); };
    attributes.onerror = [](emscripten_fetch_t* fetch) { Transfer::finished(fetch, false); };
    transfer->fetch = emscripten_fetch(&attributes, transfer->exchange.url.c_str());
}

// Closing a fetch aborts it; its callbacks never run afterwards.
void FetchHttpTransport::stop() {
    stopped_ = true;
    for (auto& [transfer, owned] : running_) {
        if (transfer->fetch != nullptr)
            emscripten_fetch_close(transfer->fetch);
    }
    running_.clear();
}

bool FetchHttpTransport::parseUrl(const std::string& url, UrlParts& parts) const {
    char* text = velora_parse_url(url.c_str());
    if (text == nullptr)
        return false;
    const std::string joined = text;
    std::free(text);
    const std::size_t first = joined.find('\n');
    // In "https\na.org\n443" the breaks are at 5 and 11, so the host is the 5 characters from 6
    // and the port is the rest.
    const std::size_t second = joined.find('\n', first + 1);
    parts.scheme = joined.substr(0, first);
    parts.host = joined.substr(first + 1, second - first - 1);
    parts.port = joined.substr(second + 1);
    // A URL without a host, such as a data: one, is refused although `parts` has been filled. An
    // empty port is accepted.
    return !parts.host.empty();
}

}  // namespace petal
