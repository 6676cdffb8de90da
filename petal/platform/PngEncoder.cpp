#include "petal/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace petal {

namespace {

// An SDL stream appending to a byte vector, so the encoder never touches the file system.
struct Sink {
    std::vector<std::uint8_t>* bytes;
    std::size_t position;
};

Sink& sinkOf(SDL_RWops* stream) {
    return *static_cast<Sink*>(stream->hidden.unknown.data1);
}

Sint64 sinkSize(SDL_RWops* stream) {
    return static_cast<Sint64>(sinkOf(stream).bytes->size());
}

Sint64 sinkSeek(SDL_RWops* stream, Sint64 offset, int whence) {
    Sink& sink = sinkOf(stream);
    Sint64 origin = whence == RW_SEEK_SET   ? 0
                    : whence == RW_SEEK_CUR ? static_cast<Sint64>(sink.position)
                                            : static_cast<Sint64>(sink.bytes->size());
    if (offset < -origin)
        return SDL_SetError("seek before the start of the PNG");
    sink.position = static_cast<std::size_t>(origin + offset);
    return static_cast<Sint64>(sink.position);
}

size_t sinkRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}

size_t sinkWrite(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    Sink& sink = sinkOf(stream);
    if (size == 0 || count > SIZE_MAX / size)
        return 0;
    std::size_t bytes = size * count;
    if (sink.position + bytes > sink.bytes->size())
        sink.bytes->resize(sink.position + bytes);
    std::memcpy(sink.bytes->data() + sink.position, data, bytes);
    sink.position += bytes;
    return count;
}

int sinkClose(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

SDL_RWops* openSink(Sink& sink) {
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr)
        return nullptr;
    stream->size = sinkSize;
    stream->seek = sinkSeek;
    stream->read = sinkRead;
    stream->write = sinkWrite;
    stream->close = sinkClose;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &sink;
    return stream;
}

}  // namespace

bool encodePNG(const std::uint8_t* rgba, int width, int height, bool withAlpha,
               std::vector<std::uint8_t>& png, std::string& error) {
    png.clear();
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(rgba), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (source == nullptr) {
        error = SDL_GetError();
        return false;
    }
    SDL_Surface* surface = source;
    if (!withAlpha) {
        surface = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGB24, 0);
        SDL_FreeSurface(source);
        if (surface == nullptr) {
            error = SDL_GetError();
            return false;
        }
    }
    Sink sink{&png, 0};
    SDL_RWops* stream = openSink(sink);
    bool ok = stream != nullptr && IMG_SavePNG_RW(surface, stream, 1) == 0;
    if (!ok) {
        error = stream == nullptr ? SDL_GetError() : IMG_GetError();
        png.clear();
    }
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace petal
