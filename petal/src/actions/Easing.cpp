/*
 * Pure curves that map progress to eased progress. The In curves shape the start, the Out curves
 * the end, and the InOut ones join two halves at 0.5. Back and elastic curves leave the 0 to 1
 * range on the way.
 */
#include <algorithm>
#include <cmath>

#include "petal/ActionEase.h"

namespace petal::easing {

namespace {

constexpr float kPi = 3.14159265358979323846f;
// Sets the overshoot: with this value backIn dips to about -0.1, near t = 0.42.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

}  // namespace

float powerIn(float t, float rate) {
    return std::pow(t, rate);
}

float powerOut(float t, float rate) {
    return 1 - std::pow(1 - t, rate);
}

float powerInOut(float t, float rate) {
    if (t < 0.5f)
        return 0.5f * std::pow(2 * t, rate);
    return 1 - 0.5f * std::pow(2 - 2 * t, rate);
}

// Inverts powerIn: rate 2 takes 0.25 to 0.5. The clamp matters because a fractional power of a
// negative number is NaN.
float rateOut(float t, float rate) {
    return std::pow(std::clamp(t, 0.f, 1.f), 1.f / rate);
}

float backIn(float t) {
    return t * t * ((kBack + 1) * t - kBack);
}

float backOut(float t) {
    float u = t - 1;
    return u * u * ((kBack + 1) * u + kBack) + 1;
}

float backInOut(float t) {
    float u = 2 * t;
    if (u < 1)
        return 0.5f * u * u * ((kBackInOut + 1) * u - kBackInOut);
    u -= 2;
    return 0.5f * (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2);
}

// Four arcs of one parabola that meet at 1; the last three bottom out at 0.75, 0.9375 and
// 0.984375.
float bounceOut(float t) {
    constexpr float k = 7.5625f;
    if (t < 1 / 2.75f)
        return k * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}

float bounceIn(float t) {
    return 1 - bounceOut(1 - t);
}

float elasticOut(float t, float period) {
    // The formula only comes close to 1 at the end, so the ends are returned directly.
    if (t <= 0 || t >= 1)
        return t;
    float shift = period / 4;
    return std::pow(2.f, -10 * t) * std::sin((t - shift) * 2 * kPi / period) + 1;
}

float elasticIn(float t, float period) {
    if (t <= 0 || t >= 1)
        return t;
    float shift = period / 4;
    float u = t - 1;
    return -std::pow(2.f, 10 * u) * std::sin((u - shift) * 2 * kPi / period);
}

}  // namespace petal::easing
