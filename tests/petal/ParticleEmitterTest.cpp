/*
 * Checks the particle simulation by itself, without textures or a scene. A definition goes into an
 * emitter, fixed time steps are fed to update, and the live particles are counted or one of them
 * is inspected. Expected values come from simple arithmetic on rate, lifespan and elapsed time,
 * with tolerances for the fraction of a frame in which a particle is born.
 */
#include <gtest/gtest.h>

#include "petal/ParticleEmitter.h"

namespace {

using petal::ParticleDefinition;
using petal::ParticleEmitter;
using petal::Point;

constexpr float kFrame = 1.f / 64;  // exact in binary, so frame sums do not drift

// Runs whole frames and rounds up: 0.5 s is exactly 32 frames, while 0.1 s is 6.4 and becomes 7.
void run(ParticleEmitter& emitter, float seconds) {
    for (float t = 0; t < seconds; t += kFrame) {
        emitter.update(kFrame);
    }
}

ParticleDefinition steadyDefinition() {
    ParticleDefinition d;
    d.maxParticles = 100;
    d.lifespan = 2;  // 50 a second
    d.startSize = 10;
    return d;
}

TEST(ParticleEmitter, EmitsMaxOverLifespanPerSecondAndStopsAfterDuration) {
    ParticleDefinition d = steadyDefinition();
    d.duration = 1;
    ParticleEmitter emitter(d);
    EXPECT_FLOAT_EQ(emitter.getEmissionRate(), 50.f);

    run(emitter, 0.5f);
    // 50 a second for half a second.
    EXPECT_NEAR(static_cast<double>(emitter.getParticleCount()), 25, 1);
    run(emitter, 0.5f);
    EXPECT_NEAR(static_cast<double>(emitter.getParticleCount()), 50, 1);
    EXPECT_FALSE(emitter.isActive());

    const std::size_t atStop = emitter.getParticleCount();
    // At 2.25 s, the particles born in the first quarter second have passed their 2 s.
    run(emitter, 1.25f);
    EXPECT_LT(emitter.getParticleCount(), atStop);  // no new ones, the first ones died
    // Not active means no more births; finished also needs the last particle to be dead.
    EXPECT_FALSE(emitter.isFinished());
    // Takes the clock just beyond 3 s, which is the 1 s duration plus the 2 s lifespan of the last
    // births.
    run(emitter, 0.8f);
    EXPECT_TRUE(emitter.isFinished());

    emitter.resetSystem();
    EXPECT_TRUE(emitter.isActive());
    run(emitter, 0.25f);
    EXPECT_GT(emitter.getParticleCount(), 0u);
}

TEST(ParticleEmitter, EndlessSystemLevelsOffAtMaxParticles) {
    ParticleEmitter emitter(steadyDefinition());
    run(emitter, 10);
    EXPECT_TRUE(emitter.isActive());
    EXPECT_LE(emitter.getParticleCount(), 100u);
    // Births and deaths balance at 50 a second times 2 s = 100; the small gap allows for births
    // that fall between frames.
    EXPECT_GE(emitter.getParticleCount(), 98u);

    emitter.setEmissionRate(10000);  // a burst still respects the cap
    run(emitter, 1);
    EXPECT_LE(emitter.getParticleCount(), 100u);
}

// 2e7 particles of a tiny lifespan made 9.6 million particles in one frame: births are capped per
// update, and a definition made in code is clamped like one read from a list.
TEST(ParticleEmitter, BirthsPerUpdateAndLiveParticlesStayBounded) {
    ParticleDefinition d = steadyDefinition();
    d.maxParticles = 20000000;
    d.lifespan = 0.001f;
    ParticleEmitter emitter(d);
    EXPECT_EQ(emitter.getDefinition().maxParticles, ParticleDefinition::kMaxParticles);

    emitter.update(1);                          // a whole second in one step
    EXPECT_EQ(emitter.getParticleCount(), 0u);  // all born in it lived less than the step
    // Long enough that nothing dies during the rest of the test, so the counts show births alone.
    d.lifespan = 100;
    d.maxParticles = 2000000000;
    emitter.setDefinition(d);
    // At this rate over 15 million births would be due in a single frame of 1/64 s.
    emitter.setEmissionRate(1e9f);
    emitter.update(kFrame);
    EXPECT_EQ(emitter.getParticleCount(), ParticleEmitter::kMaxEmittedPerUpdate);
    run(emitter, 1);
    // The later frames add up to the limit on live particles, which also shows that setDefinition
    // clamps the 2000000000.
    EXPECT_EQ(emitter.getParticleCount(),
              static_cast<std::size_t>(ParticleDefinition::kMaxParticles));
}

TEST(ParticleEmitter, UnusableLifespanEmitsNothing) {
    // Zero would divide by zero in the rate and a negative value would turn it negative; both have
    // to give a rate of 0.
    for (float lifespan : {0.f, -1.f}) {
        ParticleDefinition d = steadyDefinition();
        d.lifespan = lifespan;
        ParticleEmitter emitter(d);
        run(emitter, 1);
        EXPECT_EQ(emitter.getParticleCount(), 0u);
        EXPECT_EQ(emitter.getEmissionRate(), 0.f);
    }
}

// One particle born at the first frame, followed through its life.
ParticleEmitter::Particle followOne(ParticleDefinition d, float seconds) {
    d.maxParticles = 1;
    ParticleEmitter emitter(d);
    // One birth a frame, so the particle appears at the start. The definition's own rate would be
    // 1 / lifespan, which for a lifespan of 10 means a wait of 10 s. The cap of 1 holds back any
    // others, provided the lifespan is longer than the time run.
    emitter.setEmissionRate(1 / kFrame);
    run(emitter, seconds);
    EXPECT_EQ(emitter.getParticleCount(), 1u);
    // EXPECT above does not stop the function, so an empty list must not be indexed.
    return emitter.getParticles().empty() ? ParticleEmitter::Particle() : emitter.getParticles()[0];
}

TEST(ParticleEmitter, GravityModeFollowsSpeedAngleAndGravity) {
    ParticleDefinition d;
    d.lifespan = 10;
    d.angle = 90;  // straight up
    d.speed = 100;
    d.gravity = Point(20, -100);
    auto p = followOne(d, 1);
    // About 1 s of flight: y = 100 t − 50 t², x = 10 t².
    EXPECT_NEAR(p.position.y, 50, 3);
    EXPECT_NEAR(p.position.x, 10, 1);
    // 100 - 100 * 1 = 0 at the top of the flight. One frame changes the velocity by about 1.6,
    // which the tolerance covers.
    EXPECT_NEAR(p.velocity.y, 0, 3);
}

TEST(ParticleEmitter, RadiusModeCirclesInwardsOverItsLife) {
    ParticleDefinition d;
    d.emitterMode = petal::EmitterMode::Radius;
    d.lifespan = 1;
    d.maxRadius = 100;
    d.minRadius = 0;
    d.rotatePerSecond = 90;
    auto p = followOne(d, 0.5f);
    // Halfway through its life the radius is halfway from 100 to 0.
    EXPECT_NEAR(p.radius, 50, 2);
    EXPECT_NEAR(p.position.length(), p.radius, 0.01);
    EXPECT_NEAR(p.position.x, p.position.y, 3);  // about 45 degrees round
    // Rules out the opposite direction, where x and y would be equal as well.
    EXPECT_GT(p.position.x, 0);
}

TEST(ParticleEmitter, SizeColourAndRotationMoveTowardsTheirFinishValues) {
    ParticleDefinition d;
    d.lifespan = 1;
    d.startSize = 10;
    d.finishSize = 30;
    d.rotationStart = 0;
    d.rotationEnd = 180;
    d.startColor = petal::Color4F(1, 0, 0, 1);
    d.finishColor = petal::Color4F(0, 0, 1, 0);
    // Half of the lifespan, so each value should be midway: size 20 between 10 and 30, rotation 90
    // between 0 and 180.
    auto p = followOne(d, 0.5f);
    EXPECT_NEAR(p.size, 20, 1);
    EXPECT_NEAR(p.rotation, 90, 5);
    EXPECT_NEAR(p.color.r, 0.5, 0.03);
    EXPECT_NEAR(p.color.b, 0.5, 0.03);
    EXPECT_NEAR(p.color.a, 0.5, 0.03);

    // This constant stands for no change, so the size stays 10 and does not move towards the
    // constant's own value.
    d.finishSize = ParticleDefinition::kSizeSameAsStart;
    EXPECT_FLOAT_EQ(followOne(d, 0.5f).size, 10);
}

TEST(ParticleEmitter, FreeParticlesStayWhereTheyWereBornWhenTheOriginMoves) {
    for (auto type :
         {petal::PositionType::Free, petal::PositionType::Relative, petal::PositionType::Grouped}) {
        ParticleDefinition d = steadyDefinition();
        ParticleEmitter emitter(d);
        emitter.setPositionType(type);
        emitter.setOrigin(Point(100, 100));
        // Seven frames at 50 a second give about five particles, so front below has something to
        // return.
        run(emitter, 0.1f);
        emitter.setOrigin(Point(130, 90));
        const Point shift = emitter.originShift(emitter.getParticles().front());
        if (type == petal::PositionType::Grouped) {
            EXPECT_EQ(shift, Point(0, 0));
        } else {
            // The origin at birth less the origin now: (100 - 130, 100 - 90). Adding it to the
            // current origin gives back the birthplace.
            EXPECT_EQ(shift, Point(-30, 10));
        }
    }
}

}  // namespace
