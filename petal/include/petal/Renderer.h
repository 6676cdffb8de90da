#pragma once

#include <cstddef>
#include <limits>
#include <vector>

#include "petal/BlendFunc.h"
#include "petal/Color.h"
#include "petal/Geometry.h"

namespace petal {

class Texture2D;
struct RenderContext;

// Draws in world coordinates (window units, origin bottom-left) onto the rendering surface.
//
// Quads are drawn with plain copies when the transform is an axis-aligned scale and translation,
// rotated copies when it adds a rotation (flips included), and triangles only when it skews.
// Colours modulate the texture; alpha is straight. Clip rectangles nest: each push intersects
// with the current one, in world coordinates.
class Renderer {
public:
    struct Vertex {
        Point position;  // world
        Point texCoord;  // 0…1 across the texture, v from its top
        Color4B color;
    };
    struct Stats {
        unsigned copies = 0;
        unsigned rotatedCopies = 0;
        unsigned triangleBatches = 0;
        unsigned fills = 0;
        unsigned deferredDraws = 0;  // left out by an upload limit
    };

    // Draws into the platform's drawing context, which outlives the renderer (GLView owns both).
    explicit Renderer(RenderContext& context);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // For the platform layer.
    RenderContext& context() const { return context_; }
    // Output size in pixels (= window units).
    Size getOutputSize() const;

    void beginFrame(const Color4B& clearColor);
    void endFrame();

    // The texture's `sourcePixels` rectangle (top-left origin) over the node-space quad
    // (0, 0) – quadSize, mapped to the world by `world`.
    void drawTexture(Texture2D* texture, const Rect& sourcePixels, const Size& quadSize,
                     const AffineTransform& world, const Color4B& color, BlendFunc blend,
                     bool flipX = false, bool flipY = false);
    // A solid quad (0, 0) – size.
    void drawSolidRect(const Size& size, const AffineTransform& world, const Color4B& color,
                       BlendFunc blend);
    // Triangles in world coordinates; `texture` may be null for plain colours.
    void drawTriangles(Texture2D* texture, const std::vector<Vertex>& vertices,
                       const std::vector<int>& indices, BlendFunc blend);

    void pushClip(const Rect& worldRect);
    void popClip();
    bool isClipping() const { return !clips_.empty(); }
    Rect currentClip() const;

    // Draws every kind of draw once (copies, rotated copies, triangles, fills; each blend, with
    // smooth sampling) and clears them away, so that the driver builds its pipelines now rather
    // than in the first frame that needs them. Nearest sampling, which nothing draws by default,
    // is left to its first use.
    void warmUp();
    bool isWarm() const { return warm_; }
    // Until lifted, a draw whose texture is not uploaded yet and would take what draws have
    // uploaded since the limit was set past `bytes` is left out (and counted), and so is every
    // later draw needing an upload, so that nothing shows without what is drawn below it: a new
    // surface shows its first frame sooner and the rest of the scene a frame or two later.
    void limitUploads(std::size_t bytes);
    void liftUploadLimit() { uploadLimit_ = kNoUploadLimit; }
    // A draw has been left out under the limit: every further upload waits too.
    bool isHoldingUploads() const { return uploadLimit_ != kNoUploadLimit && uploadDeferred_; }
    // Uploads `texture` now unless it is already, so that its first draw does not have to.
    void upload(Texture2D* texture);
    // Waits until everything queued has been drawn.
    void finish();
    // Forgets cached renderer state (after the rendering context was recreated).
    void invalidateState();
    // Frames begun on this renderer (its surface) so far.
    unsigned framesBegun() const { return framesBegun_; }
    const Stats& stats() const { return stats_; }
    void resetStats() { stats_ = Stats(); }

private:
    static constexpr std::size_t kNoUploadLimit = std::numeric_limits<std::size_t>::max();

    void applyClip();
    bool admitsUpload(Texture2D& texture);
    void drawQuadAsTriangles(Texture2D* texture, const Rect& sourcePixels, const Size& quadSize,
                             const AffineTransform& world, const Color4B& color, BlendFunc blend,
                             bool flipX, bool flipY);

    RenderContext& context_;
    std::vector<Rect> clips_;
    Stats stats_;
    float outputHeight_ = 0;
    bool clipSet_ = false;
    unsigned framesBegun_ = 0;
    bool warm_ = false;
    std::size_t uploadLimit_ = kNoUploadLimit;
    std::size_t uploadedUnderLimit_ = 0;
    bool uploadDeferred_ = false;
    std::vector<Vertex> scratchVertices_;
    std::vector<int> scratchIndices_;
};

}  // namespace petal
