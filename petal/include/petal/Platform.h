#pragma once

#include <memory>

namespace petal {

class AudioDevice;
class HttpTransport;

// What the core asks of a platform beyond the classes it implements (GLView, Renderer,
// Texture2D, TextRasterizer, messageBox, releaseThreadState): each platform defines these once,
// and the core calls them on first use.
std::unique_ptr<AudioDevice> createAudioDevice();
std::unique_ptr<HttpTransport> createHttpTransport();

}  // namespace petal
