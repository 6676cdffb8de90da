/*
 * Turns a property list into a ParticleDefinition and derives the birth rate from it. Reading
 * starts from a default-constructed definition, whose fields serve as fallbacks, so a list may
 * give only the keys it wants to change. Points are the exception: their missing coordinates
 * become 0. The particle count is forced into the range 0 to kMaxParticles.
 */
#include "petal/ParticleDefinition.h"

#include "petal/Log.h"
#include "petal/PropertyList.h"

namespace petal {

namespace {

// Appends the channel name to the prefix, so "startColor" reads "startColorRed" and so on.
// Channels fall back one by one: a list that gives only the red part keeps the other three from
// the fallback.
Color4F readColor(const PropertyList& list, const std::string& prefix, const Color4F& fallback) {
    return Color4F(list.floatForKey(prefix + "Red", fallback.r),
                   list.floatForKey(prefix + "Green", fallback.g),
                   list.floatForKey(prefix + "Blue", fallback.b),
                   list.floatForKey(prefix + "Alpha", fallback.a));
}

// The suffix is a lower-case letter, as in "gravityx" and "gravityy".
Point readPoint(const PropertyList& list, const std::string& prefix) {
    return Point(list.floatForKey(prefix + "x", 0), list.floatForKey(prefix + "y", 0));
}

}  // namespace

// The rate at which births balance deaths when the system is full: 100 particles living 2 seconds
// give 50 per second. A zero or negative lifespan or count gives 0, which avoids the division and
// makes the emitter create nothing.
float ParticleDefinition::emissionRate() const {
    if (lifespan <= 0 || maxParticles <= 0) {
        return 0;
    }
    return static_cast<float>(maxParticles) / lifespan;
}

ParticleDefinition ParticleDefinition::fromPropertyList(const PropertyList& list) {
    ParticleDefinition d;
    d.maxParticles = list.intForKey("maxParticles", d.maxParticles);
    if (d.maxParticles < 0) {
        d.maxParticles = 0;
    } else if (d.maxParticles > kMaxParticles) {
        // Logged before the assignment so that the message still holds the requested count.
        logWarn("ParticleDefinition: maxParticles %d clamped to %d", d.maxParticles, kMaxParticles);
        d.maxParticles = kMaxParticles;
    }
    d.duration = list.floatForKey("duration", d.duration);
    // Only the number 1 selects Radius; a missing key or a different number means Gravity.
    d.emitterMode =
        list.intForKey("emitterType", 0) == 1 ? EmitterMode::Radius : EmitterMode::Gravity;

    d.angle = list.floatForKey("angle", d.angle);
    d.angleVariance = list.floatForKey("angleVariance", d.angleVariance);
    d.lifespan = list.floatForKey("particleLifespan", d.lifespan);
    d.lifespanVariance = list.floatForKey("particleLifespanVariance", d.lifespanVariance);
    // The emitter does not read this point; ParticleSystem::initWithFile uses it as the node's
    // position.
    d.sourcePosition = readPoint(list, "sourcePosition");
    d.sourcePositionVariance = readPoint(list, "sourcePositionVariance");

    d.startSize = list.floatForKey("startParticleSize", d.startSize);
    d.startSizeVariance = list.floatForKey("startParticleSizeVariance", d.startSizeVariance);
    d.finishSize = list.floatForKey("finishParticleSize", d.finishSize);
    d.finishSizeVariance = list.floatForKey("finishParticleSizeVariance", d.finishSizeVariance);
    d.rotationStart = list.floatForKey("rotationStart", d.rotationStart);
    d.rotationStartVariance = list.floatForKey("rotationStartVariance", d.rotationStartVariance);
    d.rotationEnd = list.floatForKey("rotationEnd", d.rotationEnd);
    d.rotationEndVariance = list.floatForKey("rotationEndVariance", d.rotationEndVariance);

    d.startColor = readColor(list, "startColor", d.startColor);
    d.startColorVariance = readColor(list, "startColorVariance", d.startColorVariance);
    d.finishColor = readColor(list, "finishColor", d.finishColor);
    d.finishColorVariance = readColor(list, "finishColorVariance", d.finishColorVariance);
    d.blendSource = list.intForKey("blendFuncSource", d.blendSource);
    d.blendDestination = list.intForKey("blendFuncDestination", d.blendDestination);

    d.speed = list.floatForKey("speed", d.speed);
    d.speedVariance = list.floatForKey("speedVariance", d.speedVariance);
    d.gravity = readPoint(list, "gravity");
    d.radialAcceleration = list.floatForKey("radialAcceleration", d.radialAcceleration);
    // Two spellings of the key are accepted. The longer one is looked up first and becomes the
    // fallback of the shorter, so the shorter wins when a list has both. The tangential variance
    // below works the same way.
    d.radialAccelerationVariance = list.floatForKey(
        "radialAccelVariance",
        list.floatForKey("radialAccelerationVariance", d.radialAccelerationVariance));
    d.tangentialAcceleration = list.floatForKey("tangentialAcceleration", d.tangentialAcceleration);
    d.tangentialAccelerationVariance = list.floatForKey(
        "tangentialAccelVariance",
        list.floatForKey("tangentialAccelerationVariance", d.tangentialAccelerationVariance));

    d.maxRadius = list.floatForKey("maxRadius", d.maxRadius);
    d.maxRadiusVariance = list.floatForKey("maxRadiusVariance", d.maxRadiusVariance);
    d.minRadius = list.floatForKey("minRadius", d.minRadius);
    d.rotatePerSecond = list.floatForKey("rotatePerSecond", d.rotatePerSecond);
    d.rotatePerSecondVariance =
        list.floatForKey("rotatePerSecondVariance", d.rotatePerSecondVariance);

    d.textureFileName = list.stringForKey("textureFileName", d.textureFileName);
    return d;
}

}  // namespace petal
