/*
 * Collects events from the bridge, the callbacks, the log and the HTTP client into one text file.
 * Opening installs a hook in each of them, and each hook formats its event and passes it to the
 * same write method, which redacts, escapes and flushes. The hooks are global and hold a pointer
 * to this object, so closing, which the destructor also does, has to remove them.
 */
#include "Trace.h"

#include "HostBridge.h"
#include "HostCallbacks.h"
#include "Redaction.h"
#include "petal/HttpClient.h"
#include "petal/HttpRequest.h"
#include "petal/Log.h"

namespace {

std::string describeCallback(const std::string& name, const std::vector<HostArg>& args) {
    std::string line = name;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A space sets off the first argument and commas the rest: "name a, b".
        line += i == 0 ? " " : ", ";
        line += args[i].traceText();
    }
    return line;
}

// "GET <url> [header line, header line]"
std::string describeRequest(const petal::HttpRequest& request) {
    std::string line = "GET " + request.getUrl();
    const char* separator = " [";
    for (const std::string& header : request.getHeaders()) {
        line += separator + header;
        separator = ", ";
    }
    // The loop opens the bracket together with the first header, so it is closed only when there
    // was one.
    return request.getHeaders().empty() ? line : line + "]";
}

}  // namespace

Trace::~Trace() {
    close();
}

bool Trace::open(const std::string& path) {
    // Opening again first ends the current trace, so the old file is closed and its hooks are gone
    // even if the new path cannot be opened.
    close();
    file_ = std::fopen(path.c_str(), "w");
    if (file_ == nullptr) {
        return false;
    }
    // A call is written when it starts and again when it returns, so whatever the host does
    // during the call (its own lines, callbacks, further calls) shows between the two.
    HostBridge::setTraceHook([this](const HostCall& call, bool found) {
        write("call", call.describe() + (found ? "" : " -> no method"));
    });
    // Class path, method and signature are repeated because nested calls may stand between a call
    // and its return; an empty result leaves out the arrow.
    HostBridge::setReturnHook([this](const HostCall& call, const std::string& result) {
        write("return", call.classPath + "." + call.method + call.signature +
                            (result.empty() ? "" : " -> " + result));
    });
    HostCallbacks::setTraceHook([this](const std::string& name, const std::vector<HostArg>& args) {
        write("callback", describeCallback(name, args));
    });
    petal::setLogSink([this](const std::string& line) { write("log", line); });
    petal::HttpClient::setSendObserver(
        [this](const petal::HttpRequest& request) { write("request", describeRequest(request)); });
    return true;
}

void Trace::close() {
    if (file_ == nullptr) {
        return;
    }
    // The hooks go before the file, since each captures this object and would otherwise outlive
    // it.
    HostBridge::setTraceHook(nullptr);
    HostBridge::setReturnHook(nullptr);
    HostCallbacks::setTraceHook(nullptr);
    petal::setLogSink(nullptr);
    petal::HttpClient::setSendObserver(nullptr);
    std::fclose(file_);
    file_ = nullptr;
}

void Trace::write(const std::string& kind, const std::string& text) {
    if (file_ == nullptr) {
        return;
    }
    // Redaction sees the text as it was given, before line breaks are escaped.
    std::string line = kind + " " + redact(text);
    // Keeps one event on one line: a line feed becomes a backslash and an "n". The search resumes
    // at the backslash just written, which is not a line break, so the loop moves on.
    for (std::size_t at = line.find_first_of("\r\n"); at != std::string::npos;
         at = line.find_first_of("\r\n", at)) {
        line.replace(at, 1, line[at] == '\n' ? "\\n" : "\\r");
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fflush(file_);
}

std::string Trace::redact(std::string text) {
    return Redaction::apply(std::move(text));
}
