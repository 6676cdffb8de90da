#pragma once

#include <memory>

namespace petal {

class AudioDevice;
class HttpTransport;

// A platform is a set of implementations of what the core defines: the classes GLView, Renderer,
// Texture2D and TextRasterizer, messageBox and releaseThreadState, the codecs of ImageCodec.h,
// an AudioDevice and an HttpTransport, and these two functions, which make the last two (the
// core calls them on first use). The view delivers its input into the EventSink the core
// installs. The desktop's platform is petal/platform/ over SDL and libcurl.
std::unique_ptr<AudioDevice> createAudioDevice();
std::unique_ptr<HttpTransport> createHttpTransport();

}  // namespace petal
