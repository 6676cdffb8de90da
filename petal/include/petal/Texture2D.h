#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "petal/Geometry.h"
#include "petal/Ref.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace petal {

// An image ready to draw, with straight (not premultiplied) alpha.
//
// Its content size in points (window units) is its pixel size divided by its pixels-per-point,
// which for pictures is the director's content scale factor. Pixels are uploaded to the renderer
// on first draw; a texture created before a rendering surface exists simply uploads later.
class Texture2D : public Ref {
public:
    // Decodes a PNG / JPEG / TIFF file (a full path) through Image's checked entry; null when
    // missing (not logged) or refused (logged by Image).
    static Texture2D* createWithFile(const std::string& fullPath);
    // Copies `width` × `height` RGBA pixels (rows top to bottom), each side at most Image's cap.
    // A pixels-per-point of 0 follows the director's content scale factor.
    static Texture2D* createWithRGBA(const std::uint8_t* pixels, int width, int height,
                                     float pixelsPerPoint = 0);
    Texture2D();
    ~Texture2D() override;

    bool initWithFile(const std::string& fullPath);
    bool initWithRGBA(const std::uint8_t* pixels, int width, int height, float pixelsPerPoint);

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
    // Approximate bytes held (pixels in memory and uploaded).
    std::size_t memoryBytes() const;

    // For the platform layer: the renderer's texture, uploaded on demand; null on failure.
    SDL_Texture* nativeTexture(SDL_Renderer* renderer) {
        return native_ && owner_ == renderer ? native_ : upload(renderer);
    }
    // For the platform layer: destroys every texture uploaded to `renderer` before it goes.
    static void releaseNativeTextures(SDL_Renderer* renderer);
    // True (once) when uploaded textures were destroyed since the last call: the GL driver frees
    // their memory only after the renderer has finished its queued drawing.
    static bool takeDestroyedUploads();

private:
    friend class Renderer;
    // Modulation and blending last set on the uploaded texture, so unchanged state is not
    // set again for every draw.
    struct NativeState {
        std::uint32_t color = 0xffffffffu;
        int blend = -1;
    };

    bool adoptSurface(SDL_Surface* surface);
    SDL_Texture* upload(SDL_Renderer* renderer);
    void destroyNative();

    std::string path_;
    int width_ = 0;
    int height_ = 0;
    float pixelsPerPoint_ = 0;
    bool smooth_ = true;
    SDL_Surface* pixels_ = nullptr;  // kept until uploaded (always, for textures from pixels)
    SDL_Texture* native_ = nullptr;
    SDL_Renderer* owner_ = nullptr;
    NativeState nativeState_;
};

}  // namespace petal
