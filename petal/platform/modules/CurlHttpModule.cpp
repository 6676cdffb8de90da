// The module of the desktop's HTTP: libcurl and its TLS, name and authentication libraries load
// with it, on first use.
#include "CurlHttpTransport.h"

extern "C" __attribute__((visibility("default"))) petal::HttpTransport* petalCreateHttpTransport() {
    return new petal::CurlHttpTransport();
}
