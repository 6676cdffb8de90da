#pragma once

#include <string>

#include "petal/Node.h"
#include "petal/Renderer.h"

namespace petal {

class LabelTTF;
class LayerColor;

// The director's statistics display: a small panel in the window's top-left corner, drawn over
// everything by the director while statistics are on. It shows the last frame's work (update
// and drawing, in milliseconds of the processor's time), its draw calls, the texture cache's
// memory and the live reference-counted objects. The text is set at most every
// kRefreshSeconds of the director's clock so the label is not rendered again each frame.
class StatsOverlay : public Node {
public:
    static constexpr double kRefreshSeconds = 0.25;
    static constexpr float kFontSize = 14;

    static StatsOverlay* create();

    // One frame's figures; the text shows them once the refresh time has passed.
    struct Figures {
        double frameMilliseconds = 0;
        unsigned drawCalls = 0;
        std::size_t textureBytes = 0;
        std::size_t liveObjects = 0;
    };
    void record(const Figures& figures, double now);
    const std::string& text() const { return text_; }
    // Sits in the top-left corner of a window of `window` size.
    void place(const Size& window);

    static unsigned drawCalls(const Renderer::Stats& stats);
    static std::string describe(const Figures& figures);

    bool init() override;

private:
    LayerColor* panel_ = nullptr;
    LabelTTF* label_ = nullptr;
    std::string text_;
    double shownAt_ = -1;
};

}  // namespace petal
