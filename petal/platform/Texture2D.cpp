#include "petal/Texture2D.h"

#include <SDL.h>

#include <cstring>
#include <set>

#include "petal/Director.h"
#include "petal/Image.h"

namespace petal {

namespace {

// A surface holding a copy of `width` × `height` RGBA pixels, rows top to bottom.
SDL_Surface* surfaceWithRGBA(const std::uint8_t* pixels, int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return nullptr;
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y)
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) +
                        y * static_cast<std::size_t>(surface->pitch),
                    pixels + y * row, row);
    return surface;
}

// The picture at `path`, decoded (and its header checked) by Image.
SDL_Surface* decodeFile(const std::string& path) {
    Image image;
    if (!image.initWithImageFile(path))
        return nullptr;
    return surfaceWithRGBA(image.getData().data(), image.getWidth(), image.getHeight());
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
    return adoptSurface(decodeFile(fullPath));
}

bool Texture2D::initWithRGBA(const std::uint8_t* pixels, int width, int height,
                             float pixelsPerPoint) {
    if (!pixels || width <= 0 || height <= 0 || width > Image::Limits::kCapSide ||
        height > Image::Limits::kCapSide)
        return false;
    SDL_Surface* surface = surfaceWithRGBA(pixels, width, height);
    if (!surface)
        return false;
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
    return adoptSurface(decodeFile(path_));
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
