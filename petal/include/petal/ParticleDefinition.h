#pragma once

#include <string>

#include "petal/BlendFunc.h"
#include "petal/Color.h"
#include "petal/Geometry.h"

namespace petal {

class PropertyList;

// How an emitter moves its particles: with a direction, speed and accelerations (gravity), or
// circling the emitter at a shrinking or growing radius (radius).
enum class EmitterMode { Gravity = 0, Radius = 1 };

// The parameters of a particle emitter, as read from a particle property list.
//
// Every "…Variance" widens its value by a uniform random amount in ±variance per particle.
// Angles of emission are in degrees counter-clockwise from +x (90 is up); particle rotations are
// in degrees clockwise like node rotations. Colours are 0…1. A missing key keeps the default
// below: numbers 0, endless duration, finish size "same as start", opaque white colours and
// normal blending.
struct ParticleDefinition {
    static constexpr float kDurationInfinity = -1;
    static constexpr float kSizeSameAsStart = -1;
    // Most particles one emitter keeps alive; lists asking for more are clamped (logged).
    static constexpr int kMaxParticles = 10000;

    int maxParticles = 0;
    float duration = kDurationInfinity;  // seconds of emission
    EmitterMode emitterMode = EmitterMode::Gravity;

    float angle = 0, angleVariance = 0;
    float lifespan = 0, lifespanVariance = 0;
    Point sourcePosition;  // where the system is placed when created from a list
    Point sourcePositionVariance;

    float startSize = 0, startSizeVariance = 0;
    float finishSize = kSizeSameAsStart, finishSizeVariance = 0;
    float rotationStart = 0, rotationStartVariance = 0;
    float rotationEnd = 0, rotationEndVariance = 0;
    Color4F startColor{1, 1, 1, 1}, startColorVariance{0, 0, 0, 0};
    Color4F finishColor{1, 1, 1, 1}, finishColorVariance{0, 0, 0, 0};
    int blendSource = 770;       // GL_SRC_ALPHA
    int blendDestination = 771;  // GL_ONE_MINUS_SRC_ALPHA

    // Gravity mode
    float speed = 0, speedVariance = 0;
    Point gravity;
    float radialAcceleration = 0, radialAccelerationVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;

    // Radius mode: from maxRadius at birth to minRadius at death, turning rotatePerSecond
    // degrees a second (counter-clockwise).
    float maxRadius = 0, maxRadiusVariance = 0, minRadius = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;

    std::string textureFileName;  // relative to the list's folder

    // Particles per second that keep maxParticles alive: maxParticles / lifespan; 0 when the
    // lifespan is not positive.
    float emissionRate() const;
    BlendFunc blendFunc() const { return BlendFunc::fromGL(blendSource, blendDestination); }

    static ParticleDefinition fromPropertyList(const PropertyList& list);
};

}  // namespace petal
