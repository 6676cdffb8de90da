/*
 * Assembles small looping animations from timed moves, scalings, turns, jumps and fades. The
 * two-way loops go to the far value first and come back to the near one, so that each round starts
 * where the last one ended. No builder sets the node's starting state, so the first round begins
 * from wherever the node stands.
 */
#include "ActionHandler.h"

#include <cstdint>

#include "petal/Geometry.h"

namespace {

// Shared by the endless and the counted version. It ends at x1, so a counted run of ten rounds
// leaves the node there.
petal::Sequence* toFroMoves(float x1, float x2, float y) {
    return petal::Sequence::create(
        petal::MoveTo::create(ActionHandler::kMoveDuration, petal::Point(x2, y)),
        petal::MoveTo::create(ActionHandler::kMoveDuration, petal::Point(x1, y)), nullptr);
}

}  // namespace

petal::RepeatForever* ActionHandler::getRepeatingScaleAction(float duration, float fromScale,
                                                             float toScale) {
    return petal::RepeatForever::create(
        petal::Sequence::create(petal::ScaleTo::create(duration, toScale),
                                petal::ScaleTo::create(duration, fromScale), nullptr));
}

petal::RepeatForever* ActionHandler::getRepeatingToFroAction(float x1, float x2, float y) {
    return petal::RepeatForever::create(toFroMoves(x1, x2, y));
}

petal::Repeat* ActionHandler::getRepeatedToFroAction(float x1, float x2, float y) {
    return petal::Repeat::create(toFroMoves(x1, x2, y), kToFroTimes);
}

petal::RepeatForever* ActionHandler::getRepeatingUpDownAction(float y1, float y2, float x) {
    return petal::RepeatForever::create(petal::Sequence::create(
        petal::MoveTo::create(kMoveDuration, petal::Point(x, y2)),
        petal::MoveTo::create(kMoveDuration, petal::Point(x, y1)), nullptr));
}

petal::RepeatForever* ActionHandler::getRepeatingRotateAction(float duration, float angle) {
    petal::RotateBy* out = petal::RotateBy::create(duration, angle);
    petal::RotateBy* back = out->reverse();
    // With an angle of 5 the node passes through +5, 0, -5 and 0. The turns are relative, so they
    // must sum to zero or the node would drift with every round.
    return petal::RepeatForever::create(petal::Sequence::create(out, back, back, out, nullptr));
}

petal::RepeatForever* ActionHandler::getRepeatingJumpAction(float duration, float x, float y,
                                                            float height) {
    // The target is absolute: the first jump may travel, and later ones hop on the spot at (x, y).
    return petal::RepeatForever::create(
        petal::JumpTo::create(duration, petal::Point(x, y), height, 1));
}

petal::RepeatForever* ActionHandler::getRepeatingFadeEaseAction(float duration, float opacityA,
                                                                float opacityB) {
    return petal::RepeatForever::create(
        petal::Sequence::create(petal::FadeTo::create(duration, opacityByte(opacityB)),
                                petal::FadeTo::create(duration, opacityByte(opacityA)), nullptr));
}

std::uint8_t ActionHandler::opacityByte(float opacity) {
    // Converting a float of 256 or more straight to a byte is undefined, hence the wide step
    // first: 256.9 becomes 256, then 0.
    return static_cast<std::uint8_t>(static_cast<std::uint64_t>(opacity) & 0xFF);
}
