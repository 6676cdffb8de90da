#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "petal/Color.h"
#include "petal/Geometry.h"
#include "petal/ParticleDefinition.h"

namespace petal {

// Where particles live once emitted: fixed in the world (free), fixed in the emitter's parent
// (relative), or carried along with the emitter (grouped).
enum class PositionType { Free, Relative, Grouped };

// The particle simulation, without drawing.
//
// Positions are in the emitter's own frame, around its origin. While active it emits
// emissionRate particles a second (never more than maxParticles alive at once) and stops after
// `duration` seconds unless the duration is endless; live particles then run out their lives.
// For free and relative systems the owner tells the emitter where its origin currently is (in
// the world or in the parent); a particle then stays where it was born in that space even when
// the emitter moves (`originShift`). Random numbers come from a seeded generator, so a run is
// repeatable.
class ParticleEmitter {
public:
    struct Particle {
        Point position;
        Point bornAtOrigin;  // the emitter's origin when the particle was born
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0;
        float timeToLive = 0;
        // Gravity mode
        Point velocity;
        float radialAcceleration = 0, tangentialAcceleration = 0;
        // Radius mode (radians)
        float angle = 0, angularSpeed = 0;
        float radius = 0, deltaRadius = 0;
    };

    // Most particles born in one update, however long the step or high the rate: the rest of a
    // step's births are dropped (logged once) so that one frame never builds a whole crowd.
    static constexpr std::size_t kMaxEmittedPerUpdate = 1000;

    explicit ParticleEmitter(const ParticleDefinition& definition = ParticleDefinition(),
                             std::uint32_t seed = 5489u);

    const ParticleDefinition& getDefinition() const { return definition_; }
    // Replaces the parameters (maxParticles clamped to 0…kMaxParticles); live particles keep
    // theirs.
    void setDefinition(const ParticleDefinition& definition);
    void setDuration(float seconds) { definition_.duration = seconds; }
    void setEmissionRate(float perSecond) { emissionRate_ = perSecond; }
    float getEmissionRate() const { return emissionRate_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    PositionType getPositionType() const { return positionType_; }
    void setOrigin(const Point& origin) { origin_ = origin; }
    const Point& getOrigin() const { return origin_; }
    void setSeed(std::uint32_t seed) { random_.seed(seed); }

    void update(float dt);
    // Stops emitting; live particles run out.
    void stopSystem();
    // Starts again from no particles and no elapsed time.
    void resetSystem();

    bool isActive() const { return active_; }
    // Not emitting any more and no particle alive.
    bool isFinished() const { return !active_ && particles_.empty(); }
    float getElapsed() const { return elapsed_; }
    std::size_t getParticleCount() const { return particles_.size(); }
    const std::vector<Particle>& getParticles() const { return particles_; }
    // How far a particle must be drawn from its simulated position so that it stays where it was
    // born while the origin moved; zero for grouped systems.
    Point originShift(const Particle& particle) const;

private:
    void emitParticle();
    void initParticle(Particle& particle);
    void advanceParticle(Particle& particle, float dt) const;
    float randomMinus1To1();

    ParticleDefinition definition_;
    std::vector<Particle> particles_;
    std::mt19937 random_;
    PositionType positionType_ = PositionType::Free;
    Point origin_;
    float emissionRate_ = 0;
    float emitCounter_ = 0;
    float elapsed_ = 0;
    bool active_ = true;
};

}  // namespace petal
