/*
 * Simulates particles without drawing them: it creates them at a steady rate, ages and moves them,
 * and drops them when their time runs out. initParticle draws the random start values and turns
 * each start and finish pair into a change per second, which advanceParticle then applies.
 * Positions are relative to the emitter; the origin stored at birth lets originShift tell how far
 * the emitter has moved since. The owner should set the origin before calling update, because
 * births copy it.
 */
#include "petal/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "petal/Log.h"

namespace petal {

namespace {

constexpr float kRadiansPerDegree = 3.14159265358979f / 180.f;

float clamp01(float value) {
    return std::min(1.f, std::max(0.f, value));
}

// The static flag is shared by all emitters, so the warning appears once per process.
void reportDroppedBirths() {
    static bool reported = false;
    if (!reported) {
        reported = true;
        logWarn("ParticleEmitter: more than %zu particles due in one update, the rest dropped",
                ParticleEmitter::kMaxEmittedPerUpdate);
    }
}

// Change per second from one colour to the other. A particle with no lifetime gets no change,
// which avoids dividing by zero.
Color4F difference(const Color4F& to, const Color4F& from, float seconds) {
    if (seconds <= 0) {
        return Color4F(0, 0, 0, 0);
    }
    return Color4F((to.r - from.r) / seconds, (to.g - from.g) / seconds, (to.b - from.b) / seconds,
                   (to.a - from.a) / seconds);
}

}  // namespace

ParticleEmitter::ParticleEmitter(const ParticleDefinition& definition, std::uint32_t seed)
    : random_(seed) {
    setDefinition(definition);
}

void ParticleEmitter::setDefinition(const ParticleDefinition& definition) {
    definition_ = definition;
    // Clamped here as well because a definition filled in by code has not passed through
    // fromPropertyList. It must precede the next two steps: the rate depends on the count, and a
    // negative count cast to size_t would ask reserve for a huge amount.
    definition_.maxParticles =
        std::min(std::max(definition.maxParticles, 0), ParticleDefinition::kMaxParticles);
    emissionRate_ = definition_.emissionRate();
    particles_.reserve(static_cast<std::size_t>(definition_.maxParticles));
}

float ParticleEmitter::randomMinus1To1() {
    return std::uniform_real_distribution<float>(-1.f, 1.f)(random_);
}

void ParticleEmitter::update(float dt) {
    if (active_ && emissionRate_ > 0) {
        const float interval = 1.f / emissionRate_;
        const std::size_t capacity = static_cast<std::size_t>(definition_.maxParticles);
        // No time is saved up while the emitter is full, so a slot that becomes free is not
        // followed by a burst of overdue births.
        if (particles_.size() < capacity) {
            emitCounter_ += dt;
        }
        std::size_t born = 0;
        // Time left over carries into the next update. At 50 births per second the interval is
        // 0.02, so a dt of 0.05 creates two particles and leaves about 0.01.
        while (particles_.size() < capacity && emitCounter_ >= interval) {
            // Caps the work after a long frame. Clearing the counter discards the backlog instead
            // of spreading it over later updates.
            if (born == kMaxEmittedPerUpdate) {
                reportDroppedBirths();
                emitCounter_ = 0;
                break;
            }
            emitParticle();
            ++born;
            emitCounter_ -= interval;
        }
    }
    if (active_) {
        elapsed_ += dt;
        // A negative duration runs until stopSystem is called. Stopping ends births only; living
        // particles continue to age below.
        if (definition_.duration >= 0 && elapsed_ >= definition_.duration) {
            stopSystem();
        }
    }

    // Particles born in this call are aged by the same dt. A dead one is overwritten by the last
    // and the vector shrinks, so removal is cheap but order is not kept. The index stays put then,
    // because the particle moved into the slot has not been aged yet.
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& particle = particles_[i];
        particle.timeToLive -= dt;
        if (particle.timeToLive > 0) {
            advanceParticle(particle, dt);
            ++i;
        } else {
            particle = particles_.back();
            particles_.pop_back();
        }
    }
}

void ParticleEmitter::stopSystem() {
    active_ = false;
    elapsed_ = definition_.duration >= 0 ? std::max(elapsed_, definition_.duration) : elapsed_;
    emitCounter_ = 0;
}

void ParticleEmitter::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

// The offset that keeps a particle where it was born while the emitter moves: born at origin (10,
// 0) with the origin now at (15, 0), it gives (-5, 0). Grouped particles travel with the emitter
// and need none.
Point ParticleEmitter::originShift(const Particle& particle) const {
    if (positionType_ == PositionType::Grouped) {
        return Point();
    }
    return particle.bornAtOrigin - origin_;
}

void ParticleEmitter::emitParticle() {
    particles_.emplace_back();
    initParticle(particles_.back());
}

void ParticleEmitter::initParticle(Particle& p) {
    const ParticleDefinition& d = definition_;
    p.timeToLive = std::max(0.f, d.lifespan + d.lifespanVariance * randomMinus1To1());
    p.position = Point(d.sourcePositionVariance.x * randomMinus1To1(),
                       d.sourcePositionVariance.y * randomMinus1To1());
    p.bornAtOrigin = origin_;

    auto vary = [this](const Color4F& base, const Color4F& variance) {
        return Color4F(clamp01(base.r + variance.r * randomMinus1To1()),
                       clamp01(base.g + variance.g * randomMinus1To1()),
                       clamp01(base.b + variance.b * randomMinus1To1()),
                       clamp01(base.a + variance.a * randomMinus1To1()));
    };
    p.color = vary(d.startColor, d.startColorVariance);
    Color4F finish = vary(d.finishColor, d.finishColorVariance);
    p.deltaColor = difference(finish, p.color, p.timeToLive);

    const float perSecond = p.timeToLive > 0 ? 1.f / p.timeToLive : 0.f;
    p.size = std::max(0.f, d.startSize + d.startSizeVariance * randomMinus1To1());
    // The marker value keeps the size constant for life, and finishSizeVariance is then ignored.
    if (d.finishSize == ParticleDefinition::kSizeSameAsStart) {
        p.deltaSize = 0;
    } else {
        float finishSize = std::max(0.f, d.finishSize + d.finishSizeVariance * randomMinus1To1());
        p.deltaSize = (finishSize - p.size) * perSecond;
    }
    p.rotation = d.rotationStart + d.rotationStartVariance * randomMinus1To1();
    float finishRotation = d.rotationEnd + d.rotationEndVariance * randomMinus1To1();
    p.deltaRotation = (finishRotation - p.rotation) * perSecond;

    const float direction = (d.angle + d.angleVariance * randomMinus1To1()) * kRadiansPerDegree;
    if (d.emitterMode == EmitterMode::Gravity) {
        const float speed = d.speed + d.speedVariance * randomMinus1To1();
        p.velocity = Point(std::cos(direction) * speed, std::sin(direction) * speed);
        p.radialAcceleration =
            d.radialAcceleration + d.radialAccelerationVariance * randomMinus1To1();
        p.tangentialAcceleration =
            d.tangentialAcceleration + d.tangentialAccelerationVariance * randomMinus1To1();
    } else {
        p.radius = d.maxRadius + d.maxRadiusVariance * randomMinus1To1();
        // Reaches minRadius just as the lifetime ends: from 100 to 20 over 4 seconds is -20 per
        // second.
        p.deltaRadius = (d.minRadius - p.radius) * perSecond;
        p.angle = direction;
        p.angularSpeed =
            (d.rotatePerSecond + d.rotatePerSecondVariance * randomMinus1To1()) * kRadiansPerDegree;
        // Replaces the position spread chosen above, so the source variance has no effect in
        // Radius mode.
        p.position = Point(std::cos(p.angle) * p.radius, std::sin(p.angle) * p.radius);
    }
}

void ParticleEmitter::advanceParticle(Particle& p, float dt) const {
    if (definition_.emitterMode == EmitterMode::Gravity) {
        Point radial;
        const float length = p.position.length();
        // At the exact centre there is no outward direction. The zero vector then cancels the
        // radial and tangential parts, leaving gravity alone and avoiding a division by zero.
        if (length > 0) {
            radial = p.position / length;
        }
        // The outward direction turned a quarter counter-clockwise.
        const Point tangential(-radial.y, radial.x);
        const Point acceleration = radial * p.radialAcceleration +
                                   tangential * p.tangentialAcceleration + definition_.gravity;
        p.velocity += acceleration * dt;
        p.position += p.velocity * dt;
    } else {
        p.angle += p.angularSpeed * dt;
        p.radius += p.deltaRadius * dt;
        p.position = Point(std::cos(p.angle) * p.radius, std::sin(p.angle) * p.radius);
    }
    p.color.r += p.deltaColor.r * dt;
    p.color.g += p.deltaColor.g * dt;
    p.color.b += p.deltaColor.b * dt;
    p.color.a += p.deltaColor.a * dt;
    p.size = std::max(0.f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

}  // namespace petal
