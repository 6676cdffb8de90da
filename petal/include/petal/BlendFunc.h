#pragma once

namespace petal {

// How a node's pixels combine with what is below. Colours are straight (not premultiplied) alpha.
// Normal: src·a + dst·(1 − a). Additive: src·a + dst.
struct BlendFunc {
    enum class Mode { Normal, Additive };
    Mode mode = Mode::Normal;

    static constexpr BlendFunc normal() { return {Mode::Normal}; }
    static constexpr BlendFunc additive() { return {Mode::Additive}; }
    // From a pair of GL blend factors as found in particle files: a destination of GL_ONE (1)
    // is additive, anything else normal.
    static constexpr BlendFunc fromGL(int source, int destination) {
        return {destination == 1 ? Mode::Additive : Mode::Normal};
    }
    bool operator==(const BlendFunc& other) const { return mode == other.mode; }
    bool operator!=(const BlendFunc& other) const { return mode != other.mode; }
};

}  // namespace petal
