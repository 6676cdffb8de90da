#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "petal/Ref.h"
#include "petal/RefPtr.h"

namespace petal {

class HttpClient;
class HttpResponse;

// One HTTP request for HttpClient: type, URL, header lines ("Name:value", sent as written), a
// tag for the caller, and the completion callback. A callback given with a target keeps the
// target retained until the callback has run (or the client has shut down without running it).
class HttpRequest : public Ref {
public:
    enum class Type { GET, UNKNOWN };
    using Callback = std::function<void(HttpClient* client, HttpResponse* response)>;

    static HttpRequest* create() { return createAutoreleased<HttpRequest>(); }
    bool init() { return true; }

    void setRequestType(Type type) { type_ = type; }
    Type getRequestType() const { return type_; }
    void setUrl(const std::string& url) { url_ = url; }
    const std::string& getUrl() const { return url_; }
    void setHeaders(const std::vector<std::string>& headers) { headers_ = headers; }
    const std::vector<std::string>& getHeaders() const { return headers_; }
    void setTag(const std::string& tag) { tag_ = tag; }
    const std::string& getTag() const { return tag_; }

    template <class T, class U>
    void setResponseCallback(T* target, void (U::*method)(HttpClient*, HttpResponse*)) {
        static_assert(std::is_base_of<U, T>::value && std::is_base_of<Ref, T>::value,
                      "the target must be a Ref with that method");
        setResponseCallback(target, [target, method](HttpClient* client, HttpResponse* response) {
            (target->*method)(client, response);
        });
    }
    void setResponseCallback(Ref* target, Callback callback) {
        target_ = target;
        callback_ = std::move(callback);
    }
    Ref* getTarget() const { return target_.get(); }

    // Runs the callback once, then lets go of the target.
    void deliver(HttpClient* client, HttpResponse* response) {
        Callback callback = std::move(callback_);
        callback_ = nullptr;
        RefPtr<Ref> keepAlive = std::move(target_);
        if (callback)
            callback(client, response);
    }
    // Lets go of the callback and target without running it.
    void dropCallback() {
        callback_ = nullptr;
        target_.reset();
    }

private:
    Type type_ = Type::GET;
    std::string url_;
    std::vector<std::string> headers_;
    std::string tag_;
    RefPtr<Ref> target_;
    Callback callback_;
};

}  // namespace petal
