#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "petal/Renderer.h"
#include "petal/Texture2D.h"

namespace petal {

// The SDL objects behind the renderer and the textures, shared by the platform's own files (and
// by benchmarks that compare the engine with SDL used directly). Nothing outside the platform
// layer sees them: the public headers only name these structs.
struct RenderContext {
    SDL_Renderer* renderer = nullptr;
};

struct TextureStorage {
    SDL_Surface* pixels = nullptr;      // kept until uploaded (always, for textures from pixels)
    std::vector<std::uint8_t> decoded;  // the bytes `pixels` points into, for decoded pictures
    SDL_Texture* uploaded = nullptr;
    SDL_Renderer* owner = nullptr;
    // Modulation and blending last set on the uploaded texture, so unchanged state is not set
    // again for every draw.
    std::uint32_t color = 0xffffffffu;
    int blend = -1;
};

// The texture uploaded to `context`'s renderer, uploaded on demand; null on failure.
inline SDL_Texture* uploadedTexture(Texture2D& texture, RenderContext& context) {
    TextureStorage& storage = texture.storage();
    if (storage.uploaded && storage.owner == context.renderer)
        return storage.uploaded;
    return texture.upload(context) ? storage.uploaded : nullptr;
}

}  // namespace petal
