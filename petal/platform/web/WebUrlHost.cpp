// The host a URL names, by the browser's own URL parser (the web build has no curl).
#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "services/LoopbackHost.h"

namespace {

// NOLINTNEXTLINE: EM_JS defines a function from JavaScript source.
EM_JS(char*, velora_url_host, (const char* url), {
    try {
        var host = new URL(UTF8ToString(url)).hostname.toLowerCase();
        if (host.length >= 2 && host[0] == '[' && host[host.length - 1] == ']')
            host = host.substring(1, host.length - 1);
        var size = lengthBytesUTF8(host) + 1;
        var out = _malloc(size);
        stringToUTF8(host, out, size);
        return out;
    } catch (e) {
        return 0;
    }
});

}  // namespace

namespace petal {

std::string hostOfUrl(const std::string& url) {
    char* host = velora_url_host(url.c_str());
    if (host == nullptr)
        return "";
    std::string result = host;
    std::free(host);
    return result;
}

}  // namespace petal
