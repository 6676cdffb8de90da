#pragma once

// Scenes work lengths out in double precision (fractions of a background's size) and hand them
// to Petal, which keeps them in single precision.
inline float at(double value) {
    return static_cast<float>(value);
}
