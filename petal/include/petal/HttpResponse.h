#pragma once

#include <string>
#include <vector>

#include "petal/HttpRequest.h"
#include "petal/Ref.h"
#include "petal/RefPtr.h"

namespace petal {

// The outcome of an HttpRequest. Succeeded means the transfer completed and the status was
// 2xx; otherwise the error text says why (a transport failure, a refused body, or the status).
// The body and status are kept whatever the status was; a transfer that broke off (or
// brought too large a body) has no body.
class HttpResponse : public Ref {
public:
    explicit HttpResponse(HttpRequest* request) : request_(request) {}

    HttpRequest* getHttpRequest() const { return request_.get(); }
    bool isSucceed() const { return succeeded_; }
    long getResponseCode() const { return status_; }  // 0 when no answer arrived
    const std::vector<char>& getResponseData() const { return body_; }
    std::string getResponseDataString() const { return std::string(body_.begin(), body_.end()); }
    // Hands the body over without copying it; the response is left without one.
    std::vector<char> takeResponseData() {
        std::vector<char> body;
        body.swap(body_);
        return body;
    }
    // Header lines of the final answer, without line ends ("Content-Type: text/html").
    const std::vector<std::string>& getResponseHeaders() const { return headers_; }
    const char* getErrorBuffer() const { return error_.c_str(); }

    void setSucceed(bool succeeded) { succeeded_ = succeeded; }
    void setResponseCode(long status) { status_ = status; }
    void setResponseData(std::vector<char> body) { body_ = std::move(body); }
    void setResponseHeaders(std::vector<std::string> headers) { headers_ = std::move(headers); }
    void setErrorBuffer(const std::string& error) { error_ = error; }

private:
    RefPtr<HttpRequest> request_;
    bool succeeded_ = false;
    long status_ = 0;
    std::vector<char> body_;
    std::vector<std::string> headers_;
    std::string error_;
};

}  // namespace petal
