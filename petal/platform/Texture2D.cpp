/*
 * Keeps a picture as pixels in memory, as an SDL texture on a renderer, or as both. The init and
 * reload paths end in adoptPixels, which installs a surface, and upload makes the SDL texture from
 * it. After an upload, a picture with a path drops its pixels and is decoded again when needed,
 * while pixels given by the caller are kept. A set of all live textures lets releaseUploads and
 * totalMemoryBytes reach each of them.
 */
#include "petal/Texture2D.h"

#include <SDL.h>

#include <cstring>
#include <set>

#include "PlatformHandles.h"
#include "petal/Image.h"

namespace petal {

namespace {

// A surface holding a copy of `width` × `height` RGBA pixels, rows top to bottom.
SDL_Surface* surfaceWithRGBA(const std::uint8_t* pixels, int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return nullptr;
    // Copied row by row, since the surface's pitch may be wider than width * 4.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y)
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) +
                        y * static_cast<std::size_t>(surface->pitch),
                    pixels + y * row, row);
    return surface;
}

std::set<Texture2D*>& liveTextures() {
    // Never deleted, so a texture destroyed while the program exits can still take itself out of
    // the set.
    static auto* textures = new std::set<Texture2D*>();
    return *textures;
}

bool destroyedUploads = false;
float defaultPixelsPerPoint = 1;

}  // namespace

// Tells whether an upload was destroyed since the last call, and clears the flag.
bool Texture2D::takeDestroyedUploads() {
    bool destroyed = destroyedUploads;
    destroyedUploads = false;
    return destroyed;
}

// SDL frees a renderer's textures together with it, so this must run while the renderer still
// exists; otherwise the uploaded pointers would dangle.
void Texture2D::releaseUploads(RenderContext& context) {
    for (Texture2D* texture : liveTextures()) {
        if (texture->storage_->owner == context.renderer)
            texture->destroyUpload();
    }
}

Texture2D* Texture2D::createWithFile(const std::string& fullPath) {
    auto* texture = new Texture2D();
    if (texture->initWithFile(fullPath)) {
        texture->autorelease();
        return texture;
    }
    // The texture was not autoreleased on this path, so it is deleted directly.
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

Texture2D::Texture2D() : storage_(std::make_unique<TextureStorage>()) {
    liveTextures().insert(this);
}

Texture2D::~Texture2D() {
    liveTextures().erase(this);
    destroyUpload();
    dropPixels();
}

bool Texture2D::initWithFile(const std::string& fullPath) {
    if (fullPath.empty())
        return false;
    path_ = fullPath;
    return decodeFromPath();
}

// The picture at the texture's path, decoded (and its header checked) by Image.
bool Texture2D::decodeFromPath() {
    Image image;
    return image.initWithImageFile(path_) && adoptImage(image);
}

bool Texture2D::initWithRGBA(const std::uint8_t* pixels, int width, int height,
                             float pixelsPerPoint) {
    if (!pixels || width <= 0 || height <= 0 || width > Image::Limits::kCapSide ||
        height > Image::Limits::kCapSide)
        return false;
    SDL_Surface* surface = surfaceWithRGBA(pixels, width, height);
    if (!surface)
        return false;
    // A value of 0 or less leaves the texture on the shared default, see getPixelsPerPoint.
    pixelsPerPoint_ = pixelsPerPoint;
    return adoptPixels(surface);
}

bool Texture2D::initWithImage(Image& image, const std::string& fullPath) {
    if (image.getData().empty() || fullPath.empty())
        return false;
    path_ = fullPath;
    return adoptImage(image);
}

// Takes the decoded bytes out of the image without copying them: the surface only points at them.
// They move into storage_ after adoptPixels, because its dropPixels call would throw them away if
// they were there before. opaque_ is also set afterwards, since adoptPixels resets it.
bool Texture2D::adoptImage(Image& image) {
    const int width = image.getWidth();
    const int height = image.getHeight();
    const bool opaque = !image.hasAlpha();
    std::vector<std::uint8_t> decoded = image.takeData();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(decoded.data(), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!adoptPixels(surface))
        return false;
    // Moving the bytes keeps their address, which the surface holds.
    storage_->decoded = std::move(decoded);
    opaque_ = opaque;
    return true;
}

bool Texture2D::adoptPixels(void* pixels) {
    auto* surface = static_cast<SDL_Surface*>(pixels);
    if (!surface)
        return false;
    dropPixels();
    storage_->pixels = surface;
    opaque_ = false;
    width_ = surface->w;
    height_ = surface->h;
    return true;
}

// The surface is freed before the bytes it may point at. Assigning a new vector gives the memory
// back, where clear() would keep the capacity. The width and height stay valid without pixels.
void Texture2D::dropPixels() {
    if (storage_->pixels)
        SDL_FreeSurface(storage_->pixels);
    storage_->pixels = nullptr;
    storage_->decoded = std::vector<std::uint8_t>();
}

float Texture2D::getPixelsPerPoint() const {
    if (pixelsPerPoint_ > 0)
        return pixelsPerPoint_;
    return defaultPixelsPerPoint;
}

void Texture2D::setDefaultPixelsPerPoint(float pixelsPerPoint) {
    if (pixelsPerPoint > 0)
        defaultPixelsPerPoint = pixelsPerPoint;
}

// Size in points: 200 pixels at 2 pixels per point are 100. The divisor is above 0, as both
// sources of it are checked.
Size Texture2D::getContentSize() const {
    float ppp = getPixelsPerPoint();
    return Size(static_cast<float>(width_) / ppp, static_cast<float>(height_) / ppp);
}

void Texture2D::setAntiAliasTexParameters() {
    // Remembered for the next upload as well as applied to the present one.
    smooth_ = true;
    if (storage_->uploaded)
        SDL_SetTextureScaleMode(storage_->uploaded, SDL_ScaleModeLinear);
}

void Texture2D::setAliasTexParameters() {
    smooth_ = false;
    if (storage_->uploaded)
        SDL_SetTextureScaleMode(storage_->uploaded, SDL_ScaleModeNearest);
}

void Texture2D::destroyUpload() {
    if (storage_->uploaded) {
        SDL_DestroyTexture(storage_->uploaded);
        destroyedUploads = true;
    }
    storage_->uploaded = nullptr;
    storage_->owner = nullptr;
    // Whatever was set on the old SDL texture is gone with it, so these go back to their initial
    // values.
    storage_->color = TextureStorage().color;
    storage_->blend = TextureStorage().blend;
}

// Pixels still in memory are enough and the file is not read again; without pixels or a path there
// is nothing to restore and the result is false.
bool Texture2D::reload() {
    destroyUpload();
    if (storage_->pixels || path_.empty())
        return storage_->pixels != nullptr;
    return decodeFromPath();
}

bool Texture2D::reloadFromFile() {
    // Decoded before anything is dropped, so a file that cannot be read leaves the present picture
    // and upload in place.
    Image image;
    if (path_.empty() || !image.initWithImageFile(path_))
        return false;
    destroyUpload();
    return adoptImage(image);
}

// Counts 4 bytes a pixel for each copy held: 256 by 256 is 262144 bytes, and twice that with both
// pixels and an upload.
std::size_t Texture2D::memoryBytes() const {
    std::size_t bytes = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4;
    return (storage_->pixels ? bytes : 0) + (storage_->uploaded ? bytes : 0);
}

std::size_t Texture2D::totalMemoryBytes() {
    std::size_t bytes = 0;
    for (const Texture2D* texture : liveTextures())
        bytes += texture->memoryBytes();
    return bytes;
}

bool Texture2D::upload(RenderContext& context) {
    destroyUpload();
    TextureStorage& storage = *storage_;
    if (!storage.pixels && !reload())
        return false;
    storage.uploaded = SDL_CreateTextureFromSurface(context.renderer, storage.pixels);
    // The pixels are still held here, so a failed upload can be tried again without decoding.
    if (!storage.uploaded)
        return false;
    // releaseUploads finds the textures of a renderer by this.
    storage.owner = context.renderer;
    SDL_SetTextureBlendMode(storage.uploaded, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(storage.uploaded, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    // Pictures from files can be decoded again; pixels given by the caller are kept.
    if (!path_.empty())
        dropPixels();
    return true;
}

}  // namespace petal
