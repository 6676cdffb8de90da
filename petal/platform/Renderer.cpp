/*
 * Draws textured quads, solid rectangles and triangles through an SDL renderer, turning world
 * coordinates, whose y points up, into SDL's, whose y points down, by means of outputHeight_.
 * drawTexture() picks the simplest SDL call the transform allows: a plain or flipped copy, a
 * rotated copy, or two triangles for a skew. beginFrame() comes first in a frame, as it refreshes
 * that height, zeroes the counters and drops left-over clips. Textures are uploaded when first
 * drawn, within the budget admitsUpload() keeps.
 */
#include "petal/Renderer.h"

#include <algorithm>
#include <cmath>

#include "PlatformHandles.h"
#include "petal/RefPtr.h"
#include "petal/Texture2D.h"

namespace petal {

namespace {

constexpr float kDegreesPerRadian = 180.f / 3.14159265358979323846f;

// Any mode other than Additive becomes ordinary alpha blending.
SDL_BlendMode toSDL(BlendFunc blend) {
    return blend.mode == BlendFunc::Mode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

SDL_Rect toSourceRect(const Rect& r) {
    return SDL_Rect{
        static_cast<int>(std::lround(r.origin.x)), static_cast<int>(std::lround(r.origin.y)),
        static_cast<int>(std::lround(r.size.width)), static_cast<int>(std::lround(r.size.height))};
}

// The columns of the linear part are perpendicular: no skew.
bool isRigid(const AffineTransform& t) {
    // The dot product grows with the square of the scale, so it is compared with that square and
    // the tolerance suits any size. For a = 1, b = 0, c = 0.5, d = 1 the dot is 0.5 against a
    // limit of 0.0001 × 2.5² = 0.000625: skewed.
    float dot = t.a * t.c + t.b * t.d;
    float scale = std::fabs(t.a) + std::fabs(t.b) + std::fabs(t.c) + std::fabs(t.d);
    return std::fabs(dot) <= 1e-4f * scale * scale;
}

// A picture without alpha drawn at full opacity hides what is below it: blending would only cost
// the rasteriser a read of every pixel beneath (a whole window for a background).
SDL_BlendMode copyBlendMode(const Texture2D& texture, const Color4B& color, BlendFunc blend) {
    if (texture.isOpaque() && color.a == 255 && blend == BlendFunc::normal())
        return SDL_BLENDMODE_NONE;
    return toSDL(blend);
}

void prepareTexture(TextureStorage& state, SDL_Texture* native, const Color4B& color,
                    SDL_BlendMode blend) {
    // One integer stands for the whole colour, so a single comparison finds a change: white at
    // alpha 128 packs to 0xffffff80.
    std::uint32_t packed = (std::uint32_t{color.r} << 24) | (std::uint32_t{color.g} << 16) |
                           (std::uint32_t{color.b} << 8) | color.a;
    if (packed != state.color) {
        SDL_SetTextureColorMod(native, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(native, color.a);
        state.color = packed;
    }
    // The stored mode starts at -1, which is no mode passed here, so the first draw sets it.
    const int mode = static_cast<int>(blend);
    if (mode != state.blend) {
        SDL_SetTextureBlendMode(native, blend);
        state.blend = mode;
    }
}

}  // namespace

// Reads the height now so that drawing before the first beginFrame(), as warmUp() may do, is
// placed correctly.
Renderer::Renderer(RenderContext& context) : context_(context) {
    outputHeight_ = getOutputSize().height;
}

Size Renderer::getOutputSize() const {
    int width = 0, height = 0;
    if (context_.renderer)
        SDL_GetRendererOutputSize(context_.renderer, &width, &height);
    return Size(static_cast<float>(width), static_cast<float>(height));
}

void Renderer::beginFrame(const Color4B& clearColor) {
    outputHeight_ = getOutputSize().height;
    stats_ = Stats();
    ++framesBegun_;
    // Clips left pushed by the last frame would cut this one. clipSet_ also covers a stack that is
    // already empty while SDL may still hold a rectangle.
    if (!clips_.empty() || clipSet_) {
        clips_.clear();
        SDL_RenderSetClipRect(context_.renderer, nullptr);
        clipSet_ = false;
    }
    SDL_SetRenderDrawColor(context_.renderer, clearColor.r, clearColor.g, clearColor.b,
                           clearColor.a);
    SDL_RenderClear(context_.renderer);
}

void Renderer::endFrame() {
    // Hands the batched commands to the driver; showing the frame is left to GLView::present().
    SDL_RenderFlush(context_.renderer);
}

void Renderer::drawTexture(Texture2D* texture, const Rect& sourcePixels, const Size& quadSize,
                           const AffineTransform& world, const Color4B& color, BlendFunc blend,
                           bool flipX, bool flipY) {
    // pushClip() stores a clip without area as an empty Rect, so testing its width is enough.
    if (!texture || color.a == 0 || (!clips_.empty() && clips_.back().size.width <= 0))
        return;
    bool axisAligned = world.b == 0 && world.c == 0;
    if (!axisAligned && !isRigid(world)) {
        drawQuadAsTriangles(texture, sourcePixels, quadSize, world, color, blend, flipX, flipY);
        return;
    }
    // Must come before uploadedTexture(), which would upload at once. A refused texture is simply
    // not drawn this time.
    if (!admitsUpload(*texture))
        return;
    SDL_Texture* native = uploadedTexture(*texture, context_);
    if (!native)
        return;
    prepareTexture(texture->storage(), native, color, copyBlendMode(*texture, color, blend));
    SDL_Rect source = toSourceRect(sourcePixels);
    // The whole texture needs no source rectangle (SDL skips its clipping then).
    const SDL_Rect* sourceRect = source.x == 0 && source.y == 0 &&
                                         source.w == texture->getPixelsWide() &&
                                         source.h == texture->getPixelsHigh()
                                     ? nullptr
                                     : &source;
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);

    if (axisAligned) {
        // A negative scale mirrors the quad. With quad width 3, a = -1 and tx = 3 the width is -3:
        // the picture is flipped, left becomes 0 and the copy is 3 wide.
        float width = quadSize.width * world.a;
        float height = quadSize.height * world.d;
        // Exclusive or lets a mirroring transform cancel a flip the caller asked for.
        if (width < 0)
            flip ^= SDL_FLIP_HORIZONTAL;
        if (height < 0)
            flip ^= SDL_FLIP_VERTICAL;
        float left = world.tx + std::min(0.f, width);
        // The upper edge in the world; subtracted from the output height it gives SDL's y. A quad
        // 3 high at ty = 0 in an output of 100 starts at y = 97.
        float top = world.ty + std::max(0.f, height);
        SDL_FRect destination{left, outputHeight_ - top, std::fabs(width), std::fabs(height)};
        if (flip == SDL_FLIP_NONE)
            SDL_RenderCopyF(context_.renderer, native, sourceRect, &destination);
        else
            SDL_RenderCopyExF(context_.renderer, native, sourceRect, &destination, 0, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
        ++stats_.copies;
        return;
    }

    // The lengths of the transformed axes are the scales, whatever the rotation.
    float scaleX = std::sqrt(world.a * world.a + world.b * world.b);
    float scaleY = std::sqrt(world.c * world.c + world.d * world.d);
    // A negative determinant means the transform mirrors. The angle below is taken from the x
    // axis, so the mirroring has to go into y.
    if (world.a * world.d - world.b * world.c < 0)
        flip ^= SDL_FLIP_VERTICAL;
    // SDL turns clockwise on a y-down screen, hence the minus: an x axis pointing straight up (a =
    // 0, b = 1) gives -90 degrees.
    double angle = std::atan2(-world.b, world.a) * kDegreesPerRadian;
    // SDL rotates about the middle of the destination when given no centre, so the unrotated
    // rectangle is laid around the transformed middle of the quad.
    Point centre = world.apply(Point(quadSize.width / 2, quadSize.height / 2));
    float width = quadSize.width * scaleX;
    float height = quadSize.height * scaleY;
    SDL_FRect destination{centre.x - width / 2, outputHeight_ - centre.y - height / 2, width,
                          height};
    SDL_RenderCopyExF(context_.renderer, native, sourceRect, &destination, angle, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
    ++stats_.rotatedCopies;
}

void Renderer::drawQuadAsTriangles(Texture2D* texture, const Rect& sourcePixels,
                                   const Size& quadSize, const AffineTransform& world,
                                   const Color4B& color, BlendFunc blend, bool flipX, bool flipY) {
    float texWidth = static_cast<float>(texture->getPixelsWide());
    float texHeight = static_cast<float>(texture->getPixelsHigh());
    // Texture coordinates are fractions of the texture: columns 64 to 96 of a texture 256 wide
    // become 0.25 to 0.375.
    float u0 = sourcePixels.getMinX() / texWidth, u1 = sourcePixels.getMaxX() / texWidth;
    float vTop = sourcePixels.getMinY() / texHeight, vBottom = sourcePixels.getMaxY() / texHeight;
    if (flipX)
        std::swap(u0, u1);
    if (flipY)
        std::swap(vTop, vBottom);
    // Picture rows run downwards and the world upwards, so the quad's lower corners take vBottom.
    scratchVertices_.assign(
        {Vertex{world.apply(Point(0, 0)), Point(u0, vBottom), color},
         Vertex{world.apply(Point(quadSize.width, 0)), Point(u1, vBottom), color},
         Vertex{world.apply(Point(0, quadSize.height)), Point(u0, vTop), color},
         Vertex{world.apply(Point(quadSize.width, quadSize.height)), Point(u1, vTop), color}});
    // Two triangles sharing the diagonal between corners 1 and 2.
    scratchIndices_.assign({0, 1, 2, 1, 3, 2});
    drawTriangles(texture, scratchVertices_, scratchIndices_, blend);
}

void Renderer::drawSolidRect(const Size& size, const AffineTransform& world, const Color4B& color,
                             BlendFunc blend) {
    if (color.a == 0 || (isClipping() && currentClip().size.width <= 0))
        return;
    if (world.b == 0 && world.c == 0) {
        // The transformed rectangle is taken as a box, whose highest y becomes SDL's top edge.
        Rect box = world.apply(Rect(Point(), size));
        SDL_FRect destination{box.getMinX(), outputHeight_ - box.getMaxY(), box.size.width,
                              box.size.height};
        SDL_SetRenderDrawBlendMode(context_.renderer, toSDL(blend));
        SDL_SetRenderDrawColor(context_.renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(context_.renderer, &destination);
        ++stats_.fills;
        return;
    }
    // SDL's fill knows only upright rectangles, so a turned or skewed one is drawn as two
    // triangles without a texture.
    scratchVertices_.assign({Vertex{world.apply(Point(0, 0)), Point(), color},
                             Vertex{world.apply(Point(size.width, 0)), Point(), color},
                             Vertex{world.apply(Point(0, size.height)), Point(), color},
                             Vertex{world.apply(Point(size.width, size.height)), Point(), color}});
    scratchIndices_.assign({0, 1, 2, 1, 3, 2});
    drawTriangles(nullptr, scratchVertices_, scratchIndices_, blend);
}

void Renderer::drawTriangles(Texture2D* texture, const std::vector<Vertex>& vertices,
                             const std::vector<int>& indices, BlendFunc blend) {
    if (vertices.empty() || (isClipping() && currentClip().size.width <= 0))
        return;
    SDL_Texture* native = nullptr;
    if (texture) {
        if (!admitsUpload(*texture))
            return;
        native = uploadedTexture(*texture, context_);
        if (!native)
            return;
        // The vertices carry the colour, so modulation left by an earlier copy is put back to
        // white. Blending stays on even for opaque pictures, as any vertex may have its own alpha.
        prepareTexture(texture->storage(), native, Color4B(255, 255, 255, 255), toSDL(blend));
    } else {
        // Without a texture SDL_RenderGeometry blends by the renderer's draw mode.
        SDL_SetRenderDrawBlendMode(context_.renderer, toSDL(blend));
    }
    // Keeps its memory between calls, so only a batch larger than those before allocates. It is
    // shared by all Renderers, so drawing must stay on one thread.
    static std::vector<SDL_Vertex> converted;
    converted.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        converted[i].position = SDL_FPoint{v.position.x, outputHeight_ - v.position.y};
        converted[i].tex_coord = SDL_FPoint{v.texCoord.x, v.texCoord.y};
        converted[i].color = SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a};
    }
    // With no indices SDL takes the vertices in order, three to a triangle.
    SDL_RenderGeometry(
        context_.renderer, native, converted.data(), static_cast<int>(converted.size()),
        indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
    ++stats_.triangleBatches;
}

// With nothing pushed, the whole output counts as the clip.
Rect Renderer::currentClip() const {
    if (clips_.empty()) {
        Size size = getOutputSize();
        return Rect(Point(), size);
    }
    return clips_.back();
}

// A nested clip can only narrow the one around it: x from 50 to 150 inside 0 to 100 leaves 50 to
// 100. An empty result is pushed too, so that each push still pairs with one popClip().
void Renderer::pushClip(const Rect& worldRect) {
    Rect clip = clips_.empty() ? worldRect : clips_.back().intersection(worldRect);
    if (clip.size.width <= 0 || clip.size.height <= 0)
        clip = Rect();
    clips_.push_back(clip);
    applyClip();
}

void Renderer::popClip() {
    if (!clips_.empty())
        clips_.pop_back();
    applyClip();
}

void Renderer::applyClip() {
    clipSet_ = !clips_.empty();
    if (clips_.empty()) {
        SDL_RenderSetClipRect(context_.renderer, nullptr);
        return;
    }
    const Rect& clip = clips_.back();
    // SDL keeps its previous rectangle here; the drawing methods themselves return early on an
    // empty clip.
    if (clip.size.width <= 0)
        return;  // nothing is drawn while the clip is empty
    // Rounds outwards so that partly covered pixels stay visible: 10.4 to 20.2 becomes 10 to 21, a
    // width of 11.
    int left = static_cast<int>(std::floor(clip.getMinX()));
    int right = static_cast<int>(std::ceil(clip.getMaxX()));
    // Flipping y swaps the edges: the clip's largest y gives the top.
    int top = static_cast<int>(std::floor(outputHeight_ - clip.getMaxY()));
    int bottom = static_cast<int>(std::ceil(outputHeight_ - clip.getMinY()));
    SDL_Rect rect{left, top, right - left, bottom - top};
    SDL_RenderSetClipRect(context_.renderer, &rect);
}

// Draws a tiny picture once in each way the drawing methods use, so that the driver prepares its
// pipelines now instead of during the first real frames.
void Renderer::warmUp() {
    if (!context_.renderer)
        return;
    warm_ = true;
    // Three pixels a side: pictures are rarely a power of two wide or high, which drivers tell
    // apart when they build a pipeline.
    const std::vector<std::uint8_t> pixels(3 * 3 * 4, 255);
    auto texture = RefPtr<Texture2D>::adopt(new Texture2D());
    if (!texture->initWithRGBA(pixels.data(), 3, 3, 1))
        return;
    const Rect whole(0, 0, 3, 3);
    const Size quad(3, 3);
    // Partly transparent, so that drawTexture() neither skips the draw nor turns blending off.
    const Color4B faded(255, 255, 255, 128);
    const AffineTransform placements[] = {
        AffineTransform::identity(),                     // copy
        AffineTransform::make(-1, 0, 0, 1, 3, 0),        // flipped copy
        AffineTransform::rotation(30).translated(4, 4),  // rotated copy
        AffineTransform::make(1, 0, 0.5f, 1, 8, 0)};     // skewed: triangles
    for (BlendFunc blend : {BlendFunc::normal(), BlendFunc::additive()}) {
        for (const AffineTransform& placement : placements)
            drawTexture(texture.get(), whole, quad, placement, faded, blend);
        drawSolidRect(quad, AffineTransform::identity(), faded, blend);
        drawSolidRect(quad, AffineTransform::rotation(30), faded, blend);
    }
    // Backgrounds: pictures without alpha, copied without blending.
    texture->setOpaque(true);
    // Leaves out the skewed placement, since drawTriangles() does not use the unblended mode.
    for (std::size_t i = 0; i < 3; ++i)
        drawTexture(texture.get(), whole, quad, placements[i], Color4B(255, 255, 255, 255),
                    BlendFunc::normal());
    // Wipes the trial marks; finish() then waits for the GPU, so the cost falls here, and the
    // counters are zeroed so it does not show in them.
    SDL_SetRenderDrawColor(context_.renderer, 0, 0, 0, 0);
    SDL_RenderClear(context_.renderer);
    finish();
    stats_ = Stats();
}

// Starts a new budget: nothing spent and nothing deferred.
void Renderer::limitUploads(std::size_t bytes) {
    uploadLimit_ = bytes;
    uploadedUnderLimit_ = 0;
    uploadDeferred_ = false;
}

bool Renderer::admitsUpload(Texture2D& texture) {
    if (uploadLimit_ == kNoUploadLimit)
        return true;
    const TextureStorage& storage = texture.storage();
    // A texture already on this renderer costs nothing and is drawn even when the budget is spent.
    if (storage.uploaded && storage.owner == context_.renderer)
        return true;
    const std::size_t bytes = static_cast<std::size_t>(texture.getPixelsWide()) *
                              static_cast<std::size_t>(texture.getPixelsHigh()) * 4;
    // Under a limit of 1,000,000 bytes a 400 × 400 texture (640,000) is admitted and a second one,
    // over the remaining 360,000, is deferred. From then on smaller ones wait too, until
    // limitUploads() is called again. std::min keeps the unsigned subtraction from wrapping.
    if (uploadDeferred_ || bytes > uploadLimit_ - std::min(uploadLimit_, uploadedUnderLimit_)) {
        uploadDeferred_ = true;
        ++stats_.deferredDraws;
        return false;
    }
    uploadedUnderLimit_ += bytes;
    return true;
}

// Uploads ahead of drawing, without asking admitsUpload() or counting towards its budget.
void Renderer::upload(Texture2D* texture) {
    if (texture && context_.renderer)
        uploadedTexture(*texture, context_);
}

void Renderer::finish() {
    // Reading a pixel back is the one portable way through SDL to wait for the GPU.
    std::uint8_t pixel[4];
    // One pixel is enough, and its value is not used.
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(context_.renderer, &one, SDL_PIXELFORMAT_RGBA32, pixel, sizeof pixel);
}

// Brings SDL's clip and draw blend mode back to known values, whatever was set outside this class,
// and reads the height again in case the output was resized. Pushed clips are lost; a later
// popClip() finds the stack empty and does no harm.
void Renderer::invalidateState() {
    clips_.clear();
    if (context_.renderer) {
        SDL_RenderSetClipRect(context_.renderer, nullptr);
        SDL_SetRenderDrawBlendMode(context_.renderer, SDL_BLENDMODE_BLEND);
    }
    outputHeight_ = getOutputSize().height;
}

}  // namespace petal
