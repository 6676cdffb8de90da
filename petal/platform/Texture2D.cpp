#include "petal/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <set>

#include "petal/Director.h"

namespace petal {

namespace {

// Opaque pictures (RGB) and palette pictures (what optimised PNGs often are) are widened by hand:
// SDL's general converter is several times slower for them.
bool widenByHand(const SDL_Surface* source, SDL_Surface* target) {
    const SDL_PixelFormat* format = source->format;
    bool rgb = format->format == SDL_PIXELFORMAT_RGB24;
    bool palette = format->format == SDL_PIXELFORMAT_INDEX8 && format->palette;
    if (!rgb && !palette)
        return false;
    std::uint8_t table[256][4] = {};
    if (palette) {
        const SDL_Palette* colours = format->palette;
        for (int i = 0; i < colours->ncolors && i < 256; ++i) {
            const SDL_Color& colour = colours->colors[i];
            table[i][0] = colour.r;
            table[i][1] = colour.g;
            table[i][2] = colour.b;
            table[i][3] = colour.a;
        }
        Uint32 key = 0;
        if (SDL_GetColorKey(const_cast<SDL_Surface*>(source), &key) == 0 && key < 256)
            table[key][3] = 0;
    }
    for (int y = 0; y < source->h; ++y) {
        const std::uint8_t* in =
            static_cast<const std::uint8_t*>(source->pixels) + y * source->pitch;
        std::uint8_t* out = static_cast<std::uint8_t*>(target->pixels) + y * target->pitch;
        for (int x = 0; x < source->w; ++x, out += 4) {
            const std::uint8_t* pixel = rgb ? in + x * 3 : table[in[x]];
            out[0] = pixel[0];
            out[1] = pixel[1];
            out[2] = pixel[2];
            out[3] = rgb ? 255 : pixel[3];
        }
    }
    return true;
}

// Straight-alpha RGBA bytes in memory order, whatever the file held.
SDL_Surface* toRGBA(SDL_Surface* surface) {
    if (!surface)
        return nullptr;
    if (surface->format->format == SDL_PIXELFORMAT_RGBA32)
        return surface;
    SDL_Surface* converted = nullptr;
    if (SDL_MUSTLOCK(surface) == 0) {
        converted =
            SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_RGBA32);
        if (converted && !widenByHand(surface, converted)) {
            SDL_FreeSurface(converted);
            converted = nullptr;
        }
    }
    if (!converted)
        converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return converted;
}

std::set<Texture2D*>& liveTextures() {
    static auto* textures = new std::set<Texture2D*>();
    return *textures;
}

bool destroyedUploads = false;

}  // namespace

bool Texture2D::takeDestroyedUploads() {
    bool destroyed = destroyedUploads;
    destroyedUploads = false;
    return destroyed;
}

void Texture2D::releaseNativeTextures(SDL_Renderer* renderer) {
    for (Texture2D* texture : liveTextures()) {
        if (texture->owner_ == renderer)
            texture->destroyNative();
    }
}

Texture2D* Texture2D::createWithFile(const std::string& fullPath) {
    auto* texture = new Texture2D();
    if (texture->initWithFile(fullPath)) {
        texture->autorelease();
        return texture;
    }
    delete texture;
    return nullptr;
}

Texture2D* Texture2D::createWithRGBA(const std::uint8_t* pixels, int width, int height,
                                     float pixelsPerPoint) {
    auto* texture = new Texture2D();
    if (texture->initWithRGBA(pixels, width, height, pixelsPerPoint)) {
        texture->autorelease();
        return texture;
    }
    delete texture;
    return nullptr;
}

Texture2D::Texture2D() {
    liveTextures().insert(this);
}

Texture2D::~Texture2D() {
    liveTextures().erase(this);
    destroyNative();
    if (pixels_)
        SDL_FreeSurface(pixels_);
}

bool Texture2D::initWithFile(const std::string& fullPath) {
    if (fullPath.empty())
        return false;
    path_ = fullPath;
    return adoptSurface(toRGBA(IMG_Load(fullPath.c_str())));
}

bool Texture2D::initWithRGBA(const std::uint8_t* pixels, int width, int height,
                             float pixelsPerPoint) {
    if (!pixels || width <= 0 || height <= 0)
        return false;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return false;
    for (int row = 0; row < height; ++row)
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + row * surface->pitch,
                    pixels + static_cast<std::size_t>(row) * width * 4,
                    static_cast<std::size_t>(width) * 4);
    pixelsPerPoint_ = pixelsPerPoint;
    return adoptSurface(surface);
}

bool Texture2D::adoptSurface(SDL_Surface* surface) {
    if (!surface)
        return false;
    if (pixels_)
        SDL_FreeSurface(pixels_);
    pixels_ = surface;
    width_ = surface->w;
    height_ = surface->h;
    return true;
}

float Texture2D::getPixelsPerPoint() const {
    if (pixelsPerPoint_ > 0)
        return pixelsPerPoint_;
    return Director::sharedDirector()->getContentScaleFactor();
}

Size Texture2D::getContentSize() const {
    float ppp = getPixelsPerPoint();
    return Size(static_cast<float>(width_) / ppp, static_cast<float>(height_) / ppp);
}

void Texture2D::setAntiAliasTexParameters() {
    smooth_ = true;
    if (native_)
        SDL_SetTextureScaleMode(native_, SDL_ScaleModeLinear);
}

void Texture2D::setAliasTexParameters() {
    smooth_ = false;
    if (native_)
        SDL_SetTextureScaleMode(native_, SDL_ScaleModeNearest);
}

void Texture2D::destroyNative() {
    if (native_) {
        SDL_DestroyTexture(native_);
        destroyedUploads = true;
    }
    native_ = nullptr;
    owner_ = nullptr;
    nativeState_ = NativeState();
}

bool Texture2D::reload() {
    destroyNative();
    if (pixels_ || path_.empty())
        return pixels_ != nullptr;
    return adoptSurface(toRGBA(IMG_Load(path_.c_str())));
}

std::size_t Texture2D::memoryBytes() const {
    std::size_t bytes = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4;
    return (pixels_ ? bytes : 0) + (native_ ? bytes : 0);
}

SDL_Texture* Texture2D::upload(SDL_Renderer* renderer) {
    destroyNative();
    if (!pixels_ && !reload())
        return nullptr;
    native_ = SDL_CreateTextureFromSurface(renderer, pixels_);
    if (!native_)
        return nullptr;
    owner_ = renderer;
    nativeState_ = NativeState();
    SDL_SetTextureBlendMode(native_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(native_, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    // Pictures from files can be decoded again; pixels given by the caller are kept.
    if (!path_.empty()) {
        SDL_FreeSurface(pixels_);
        pixels_ = nullptr;
    }
    return native_;
}

}  // namespace petal
