#pragma once

#include <cstdint>

#include "petal/ActionInterval.h"

// Builders of the idle animations that make buttons and props pulse, sway, bob and wobble while
// they wait to be touched. Each returns a new autoreleased action, not yet running. Durations
// are seconds, angles degrees (clockwise), positions in the node's parent's frame; the moves
// always take 0.5 s each, whatever the distance.
class ActionHandler {
public:
    static constexpr float kMoveDuration = 0.5f;
    static constexpr unsigned kToFroTimes = 10;

    // Forever: scale to `toScale`, then back to `fromScale`, `duration` each.
    static petal::RepeatForever* getRepeatingScaleAction(float duration, float fromScale,
                                                         float toScale);
    // Forever: move to (x2, y), then to (x1, y).
    static petal::RepeatForever* getRepeatingToFroAction(float x1, float x2, float y);
    // The same two moves ten times, then the action ends.
    static petal::Repeat* getRepeatedToFroAction(float x1, float x2, float y);
    // Forever: move to (x, y2), then to (x, y1).
    static petal::RepeatForever* getRepeatingUpDownAction(float y1, float y2, float x);
    // Forever: a wobble about the starting angle: by `angle`, back, by -`angle`, back; one cycle
    // lasts 4 × `duration`.
    static petal::RepeatForever* getRepeatingRotateAction(float duration, float angle);
    // Forever: one jump of `height` to (x, y) over `duration`.
    static petal::RepeatForever* getRepeatingJumpAction(float duration, float x, float y,
                                                        float height);
    // Forever: fade to opacity B, then to opacity A, `duration` each. Each opacity is taken as a
    // whole number and only its low 8 bits count (300 gives 44).
    static petal::RepeatForever* getRepeatingFadeEaseAction(float duration, float opacityA,
                                                            float opacityB);

    // The low 8 bits of the whole part of a non-negative opacity.
    static std::uint8_t opacityByte(float opacity);
};
