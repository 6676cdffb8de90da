#pragma once

namespace petal {
class Node;
class ProgressTimer;
class Sprite;
}  // namespace petal

// The facial scenes' progress bar: a frame picture at the window's left edge holding a vertical
// bar that fills from the bottom. It bounces in, empty, for every stage and bounces out to the
// left once full, where it stays until it is moved in again.
class ProgressBarHandler {
public:
    static constexpr const char* kFramePicture = "2_FacialMode/1_SoapScene/progress_bar.png";
    static constexpr const char* kBarPicture = "2_FacialMode/1_SoapScene/progress_bar_loader.png";
    static constexpr float kSlideSeconds = 1;

    // Owned by the scene graph; the bar is a child of the frame.
    struct Parts {
        petal::Sprite* frame;
        petal::ProgressTimer* bar;
    };

    // The frame at (its width, 0.75 × the layer's height) on `layer`, the bar empty in it.
    static Parts addTo(petal::Node* layer, int zOrder);
    // The bar empty and the frame moving to (its width, its y) in 1 s, bouncing in.
    static void moveIn(const Parts& progress);
    // The frame moving to (−1.3 × its width, its y) in 1 s, bouncing out.
    static void moveOut(const Parts& progress);
    // Unless the bar is full: `step` percent more, and once full the frame moves out.
    static void advance(const Parts& progress, double step);
};
