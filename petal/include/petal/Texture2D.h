#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "petal/Geometry.h"
#include "petal/Ref.h"

namespace petal {

class Image;
struct RenderContext;
struct TextureStorage;

// An image ready to draw, with straight (not premultiplied) alpha.
//
// Its content size in points (window units) is its pixel size divided by its pixels-per-point,
// which for pictures is the default the core hands down (the director's content scale factor).
// Pixels are uploaded to the renderer on first draw; a texture created before a rendering surface
// exists simply uploads later.
class Texture2D : public Ref {
public:
    // Decodes a PNG / JPEG / TIFF file (a full path) through Image's checked entry; null when
    // missing (not logged) or refused (logged by Image).
    static Texture2D* createWithFile(const std::string& fullPath);
    // Copies `width` × `height` RGBA pixels (rows top to bottom), each side at most Image's cap.
    // A pixels-per-point of 0 follows the default.
    static Texture2D* createWithRGBA(const std::uint8_t* pixels, int width, int height,
                                     float pixelsPerPoint = 0);
    Texture2D();
    ~Texture2D() override;

    // The pixels-per-point of every texture made without one (1 at start; ignored unless
    // positive). The director sets it to its content scale factor.
    static void setDefaultPixelsPerPoint(float pixelsPerPoint);

    bool initWithFile(const std::string& fullPath);
    bool initWithRGBA(const std::uint8_t* pixels, int width, int height, float pixelsPerPoint);
    // Takes the pixels of `image` without copying them (the image is left empty); they were
    // decoded from the file at `fullPath`, which reload() reads.
    bool initWithImage(Image& image, const std::string& fullPath);
    // Every pixel fully opaque, as decoded pictures without an alpha channel are: drawn at full
    // opacity with normal blending, such a texture is copied without blending.
    bool isOpaque() const { return opaque_; }
    void setOpaque(bool opaque) { opaque_ = opaque; }

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    float getPixelsPerPoint() const;
    Size getContentSize() const;
    Size getContentSizeInPixels() const {
        return Size(static_cast<float>(width_), static_cast<float>(height_));
    }
    // The file it was loaded from (full path), empty for textures made from pixels.
    const std::string& getPath() const { return path_; }
    // Smooth (default) or nearest-pixel sampling when scaled.
    void setAntiAliasTexParameters();
    void setAliasTexParameters();

    // Drops the uploaded copy so the next draw uploads again (after the rendering context was
    // lost). Textures from files are decoded again; false if the file is gone.
    bool reload();
    // Reads its file again (the picture changed on disk): this same texture then draws the new
    // pixels, its size following the file's. False, the old pixels kept, when the texture has no
    // file or the file cannot be decoded.
    bool reloadFromFile();
    // Approximate bytes held (pixels in memory and uploaded).
    std::size_t memoryBytes() const;
    // memoryBytes() of every texture alive, cached or not (labels, captures).
    static std::size_t totalMemoryBytes();

    // For the platform layer: the pixels and the uploaded copy.
    TextureStorage& storage() { return *storage_; }
    // For the platform layer: uploads the pixels to `context`'s renderer; false on failure.
    bool upload(RenderContext& context);
    // For the platform layer: destroys every texture uploaded to `context` before it goes.
    static void releaseUploads(RenderContext& context);
    static bool takeDestroyedUploads();

private:
    // Keeps `pixels` (an SDL surface, replacing any before) and takes its size; false for null.
    bool adoptPixels(void* pixels);
    // Keeps the pixels of `image` (emptied) behind a surface that points into them.
    bool adoptImage(Image& image);
    bool decodeFromPath();
    void dropPixels();
    void destroyUpload();

    std::string path_;
    int width_ = 0;
    int height_ = 0;
    float pixelsPerPoint_ = 0;
    bool smooth_ = true;
    bool opaque_ = false;
    std::unique_ptr<TextureStorage> storage_;
};

}  // namespace petal
