#pragma once

#include "petal/Geometry.h"

namespace petal {
class Node;
class ProgressTimer;
class Sprite;
}  // namespace petal

// The facial scenes' progress bar: a frame picture at the left edge of the room the window shows
// holding a vertical bar that fills from the bottom. It bounces in, empty, for every stage and
// bounces out to the left of the room once full, where it stays until it is moved in again.
class ProgressBarHandler {
public:
    static constexpr const char* kFramePicture = "2_FacialMode/1_SoapScene/progress_bar.png";
    static constexpr const char* kBarPicture = "2_FacialMode/1_SoapScene/progress_bar_loader.png";
    static constexpr float kSlideSeconds = 1;

    // Owned by the scene graph; the bar is a child of the frame. `room` is the part of the
    // window that shows the room, in the coordinates of the layer holding the frame (on 3:4 the
    // whole window).
    struct Parts {
        petal::Sprite* frame;
        petal::ProgressTimer* bar;
        petal::Rect room;
    };

    // The frame at (its width, 0.75 × the room's height) from the room's lower-left corner, on
    // `layer`, the bar empty in it.
    static Parts addTo(petal::Node* layer, const petal::Rect& room, int zOrder);
    // The bar empty and the frame moving to its width right of the room's left edge, at its y,
    // in 1 s, bouncing in.
    static void moveIn(const Parts& progress);
    // The frame moving to 1.3 × its width left of the room's left edge in 1 s, bouncing out.
    static void moveOut(const Parts& progress);
    // Unless the bar is full: `step` percent more, and once full the frame moves out.
    static void advance(const Parts& progress, double step);
};
