#include "SdlImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>
#ifndef __EMSCRIPTEN__
#include <tiffio.h>
#endif

#include <climits>
#include <cstring>

namespace petal {

namespace {

// Pictures are decoded on worker threads too: the set-up runs once, whichever thread is first.
void initialiseDecoders() {
    static const bool initialised = [] {
        IMG_Init(IMG_INIT_JPG | IMG_INIT_TIF);
        // libtiff prints a line for every odd tag it meets, so a hostile file could fill the log;
        // its warnings are dropped (errors still fail the decode).
#ifndef __EMSCRIPTEN__  // the web build has no libtiff: its TIFF decodes fail and are logged
        TIFFSetWarningHandler(nullptr);
#endif
        return true;
    }();
    (void)initialised;
}

SDL_Surface* load(Image::Format format, SDL_RWops* source) {
    switch (format) {
        case Image::Format::JPEG:
            return IMG_LoadJPG_RW(source);
        case Image::Format::TIFF:
            return IMG_LoadTIF_RW(source);
        case Image::Format::PNG:
        case Image::Format::Unknown:
            break;
    }
    return nullptr;
}

bool hasAlphaChannel(const SDL_Surface* surface) {
    if (surface->format->Amask != 0)
        return true;
    Uint32 key;
    return SDL_GetColorKey(const_cast<SDL_Surface*>(surface), &key) == 0;
}

}  // namespace

bool decodeWithSdlImage(Image::Format format, const std::uint8_t* data, std::size_t size,
                        imagecodec::Decoded& out, std::string& error) {
    if (size > static_cast<std::size_t>(INT_MAX)) {
        error = "too many bytes for the decoder";
        return false;
    }
    initialiseDecoders();
    SDL_RWops* source = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (source == nullptr) {
        error = SDL_GetError();
        return false;
    }
    SDL_ClearError();
    SDL_Surface* surface = load(format, source);
    SDL_RWclose(source);
    if (surface == nullptr) {
        error = *IMG_GetError() ? IMG_GetError() : "the decoder refused the data";
        return false;
    }
    out.hasAlpha = hasAlphaChannel(surface);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (rgba == nullptr) {
        error = SDL_GetError();
        return false;
    }
    out.width = rgba->w;
    out.height = rgba->h;
    std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    out.rgba.resize(row * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(out.rgba.data() + row * static_cast<std::size_t>(y),
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<std::size_t>(rgba->pitch) * static_cast<std::size_t>(y),
                    row);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

}  // namespace petal
