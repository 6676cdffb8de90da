// A 500-particle system per frame: the simulation step plus building and queueing its draw batch
// (the engine's work; the renderer runs the queue outside the timing), and the same with every
// frame run through to the end by the renderer (Mesa's software GL off-screen here).
#include <benchmark/benchmark.h>

#include "FinishRendering.h"
#include "OffscreenBench.h"

#include "petal/AutoreleasePool.h"
#include "petal/Director.h"
#include "petal/FileUtils.h"
#include "petal/GLView.h"
#include "petal/ParticleSystem.h"
#include "petal/Renderer.h"
#include "petal/TextureCache.h"

namespace {

// Sets up one particle system, runs it until its population has settled, then times a simulation
// step and a visit per iteration. A flag decides whether the renderer's work is finished inside
// the timing in every iteration, or outside it once every 32. Both benchmarks share the same
// set-up and loop, so the difference between their times is the cost of rendering.
constexpr float kFrame = 1.f / 60;

petal::Renderer* openOffscreen() {
    petal::bench::startOffscreenDirector();
    petal::FileUtils::sharedFileUtils()->setResourceDirectory(VELORA_SOURCE_DIR "/Images");
    return petal::GLView::sharedOpenGLView()->getRenderer();
}

// The angle's variance of 180 around 90 covers the full circle. The lifespan has no variance set
// here, and the warm-up in runParticles is sized to it: a longer lifespan needs more warm-up
// steps.
petal::ParticleDefinition fiveHundred() {
    petal::ParticleDefinition d;
    d.maxParticles = 500;
    d.lifespan = 1;
    d.angle = 90;
    d.angleVariance = 180;
    d.speed = 120;
    d.speedVariance = 40;
    d.gravity = petal::Point(0, -60);
    d.radialAcceleration = 10;
    d.tangentialAcceleration = 5;
    d.sourcePositionVariance = petal::Point(40, 20);
    d.startSize = 14;
    d.startSizeVariance = 4;
    d.finishSize = 4;
    d.rotationStart = 0;
    d.rotationEnd = 180;
    d.rotationEndVariance = 45;
    d.startColor = petal::Color4F(1, 0.9f, 0.7f, 1);
    d.startColorVariance = petal::Color4F(0, 0.1f, 0.2f, 0);
    d.finishColor = petal::Color4F(1, 0.6f, 0.9f, 0.1f);
    d.blendDestination = 1;
    return d;
}

void runParticles(benchmark::State& state, bool flushEveryFrame) {
    petal::Renderer* renderer = openOffscreen();
    if (renderer == nullptr) {
        state.SkipWithError("no off-screen renderer");
        return;
    }
    petal::RefPtr<petal::ParticleSystemQuad> system =
        petal::ParticleSystemQuad::createWithDefinition(fiveHundred());
    system->setTexture(
        petal::TextureCache::sharedTextureCache()->addImage("Particles/sparkle.png"));
    system->setPosition(petal::Point(384, 512));
    // 120 steps of 1/60 s make 2 s, twice the lifespan of 1 s, so the timing does not start on a
    // system that is still filling up.
    for (int i = 0; i < 120; ++i) {
        system->update(kFrame);
    }
    const petal::AffineTransform identity;
    // This frame is drawn before the loop so that the first timed iteration does not pay for the
    // upload.
    renderer->beginFrame(petal::Color4B(0, 0, 0, 255));
    system->visit(*renderer, identity);  // uploads the texture
    renderer->endFrame();

    std::size_t particles = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        system->update(kFrame);
        system->visit(*renderer, identity);
        particles += system->getParticleCount();
        if (flushEveryFrame) {
            petal::bench::finishRendering(renderer);
        } else if (++frames % 32 == 0) {
            // The count is raised before the test, so the first wait comes after iteration 32,
            // when up to 32 × 500 = 16,000 particles have been queued. Waiting less often would
            // let more memory build up.
            state.PauseTiming();
            petal::bench::finishRendering(renderer);
            renderer->beginFrame(petal::Color4B(0, 0, 0, 255));
            state.ResumeTiming();
        }
    }
    renderer->endFrame();
    // The average number of live particles per iteration: 1,000,000 counted over 2,000 iterations
    // shows as 500. A lower figure means that the times belong to a lighter load.
    state.counters["particles"] =
        static_cast<double>(particles) / static_cast<double>(state.iterations());
    // The reference is dropped before the drain, so that whatever its release leaves in the pool
    // is freed here and not carried into the next run.
    system.reset();
    petal::AutoreleasePool::shared().drain();
}

void ParticlesUpdateAndDraw(benchmark::State& state) {
    runParticles(state, false);
}
BENCHMARK(ParticlesUpdateAndDraw)->Unit(benchmark::kMicrosecond);

void ParticlesUpdateDrawAndFlush(benchmark::State& state) {
    runParticles(state, true);
}
BENCHMARK(ParticlesUpdateDrawAndFlush)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
