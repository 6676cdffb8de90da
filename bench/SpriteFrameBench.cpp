// One frame of 500 sprites over 10 textures with 200 running actions, drawn by the engine and by
// a hand-written loop of SDL renderer calls drawing the same quads in the same order with the
// same renderer and textures. Prints the ratio of the two and the engine's own share per sprite
// (traversal, transforms, action updates and command building: the difference of the two).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "OffscreenBench.h"
#include "PlatformHandles.h"
#include "petal/ActionInterval.h"
#include "petal/Director.h"
#include "petal/FrameCapture.h"
#include "petal/GLView.h"
#include "petal/RefPtr.h"
#include "petal/Renderer.h"
#include "petal/Scene.h"
#include "petal/Sprite.h"
#include "petal/TextureCache.h"

using namespace petal;

namespace {

constexpr int kSprites = 500;
constexpr int kTextures = 10;
constexpr int kMoving = 100;   // to-and-fro moves
constexpr int kTurning = 100;  // endless turns
constexpr float kFrame = 1.f / 60;

struct Quad {
    Texture2D* texture;
    Point base;
    bool moving;
    bool turning;
};

struct World {
    std::vector<RefPtr<Texture2D>> textures;
    std::vector<Quad> quads;
    RefPtr<Scene> scene;
};

World& world() {
    static World* instance = [] {
        bench::startOffscreenDirector();
        auto* w = new World();
        for (int t = 0; t < kTextures; ++t) {
            std::vector<std::uint8_t> pixels(48 * 48 * 4);
            for (std::size_t i = 0; i < pixels.size(); i += 4) {
                pixels[i] = static_cast<std::uint8_t>(25 * t);
                pixels[i + 1] = static_cast<std::uint8_t>(255 - 25 * t);
                pixels[i + 2] = 128;
                pixels[i + 3] = static_cast<std::uint8_t>(i % 7 == 0 ? 128 : 255);
            }
            w->textures.emplace_back(Texture2D::createWithRGBA(pixels.data(), 48, 48, 1));
        }
        for (int i = 0; i < kSprites; ++i) {
            Point base(static_cast<float>(24 + (i * 37) % 720),
                       static_cast<float>(24 + (i * 53) % 976));
            w->quads.push_back({w->textures[i % kTextures].get(), base, i < kMoving,
                                i >= kMoving && i < kMoving + kTurning});
        }
        return w;
    }();
    return *instance;
}

void buildScene() {
    World& w = world();
    Scene* scene = Scene::create();
    for (const Quad& quad : w.quads) {
        Sprite* sprite = Sprite::createWithTexture(quad.texture);
        sprite->setPosition(quad.base);
        if (quad.moving)
            sprite->runAction(RepeatForever::create(Sequence::create(
                MoveBy::create(1, Point(40, 0)), MoveBy::create(1, Point(-40, 0)), nullptr)));
        if (quad.turning)
            sprite->runAction(RepeatForever::create(RotateBy::create(2, 360)));
        scene->addChild(sprite);
    }
    w.scene = scene;
    Director::sharedDirector()->runWithScene(scene);
    Director::sharedDirector()->setDrawEnabled(true);
}

// Waits until the renderer has drawn everything queued, so each frame is charged its own work.
void finishDrawing(SDL_Renderer* renderer) {
    std::uint8_t pixel[4];
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);
}

// What a programmer would write by hand for the same picture: positions advanced by the same
// motion, one copy per quad, rotated copies for the turning ones.
class HandWrittenLoop {
public:
    explicit HandWrittenLoop(RenderContext& context) : renderer_(context.renderer) {
        SDL_GetRendererOutputSize(renderer_, &width_, &height_);
        for (const Quad& quad : world().quads)
            natives_.push_back(uploadedTexture(*quad.texture, context));
    }
    void frame() {
        time_ += kFrame;
        double phase = std::fmod(time_, 2.0);
        float offset = static_cast<float>(phase < 1 ? 40 * phase : 40 * (2 - phase));
        double angle = std::fmod(time_, 2.0) * 180;
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        const std::vector<Quad>& quads = world().quads;
        for (std::size_t i = 0; i < quads.size(); ++i) {
            const Quad& quad = quads[i];
            float x = quad.base.x - 24 + (quad.moving ? offset : 0);
            SDL_FRect destination{x, static_cast<float>(height_) - quad.base.y - 24, 48, 48};
            if (quad.turning)
                SDL_RenderCopyExF(renderer_, natives_[i], nullptr, &destination, angle, nullptr,
                                  SDL_FLIP_NONE);
            else
                SDL_RenderCopyF(renderer_, natives_[i], nullptr, &destination);
        }
        SDL_RenderPresent(renderer_);
    }

private:
    SDL_Renderer* renderer_;
    int width_ = 0, height_ = 0;
    double time_ = 0;
    std::vector<SDL_Texture*> natives_;
};

struct Figures {
    double engine = 0;
    double hand = 0;
    double medianDifference = 0;  // per frame; robust against other work on the machine
};
Figures fullFrame;
Figures tinyTarget;

void resizeView(float width, float height) {
    GLView* view = GLView::sharedOpenGLView();
    view->close();
    view->setFrameSize(width, height);
    view->open();
}

// Nanoseconds of wall time, or of this thread's processor time: on the tiny target what counts
// is the work the engine does itself, not waits for the renderer's threads.
double now(bool threadTime) {
    timespec time;
    clock_gettime(threadTime ? CLOCK_THREAD_CPUTIME_ID : CLOCK_MONOTONIC, &time);
    return static_cast<double>(time.tv_sec) * 1e9 + static_cast<double>(time.tv_nsec);
}

// Both frames in every iteration, in alternating order, each timed on its own. On a tiny target
// the pixels cost next to nothing, leaving the work of issuing the same draw calls: what the
// engine adds to that is its own share.
void SideBySide(benchmark::State& state) {
    bool tiny = state.range(0) != 0;
    resizeView(tiny ? 8 : 768, tiny ? 8 : 1024);
    buildScene();
    Director* director = Director::sharedDirector();
    RenderContext& context = GLView::sharedOpenGLView()->getRenderer()->context();
    SDL_Renderer* renderer = context.renderer;
    HandWrittenLoop hand(context);
    double engineTotal = 0, handTotal = 0;
    std::vector<double> differences;
    bool engineFirst = true;
    for (auto _ : state) {
        double pair[2] = {0, 0};
        for (int turn = 0; turn < 2; ++turn) {
            bool engine = (turn == 0) == engineFirst;
            double start = now(tiny);
            if (engine)
                director->mainLoop(kFrame);
            else
                hand.frame();
            finishDrawing(renderer);
            double spent = now(tiny) - start;
            (engine ? engineTotal : handTotal) += spent;
            pair[engine ? 0 : 1] = spent;
        }
        differences.push_back(pair[0] - pair[1]);
        engineFirst = !engineFirst;
    }
    std::nth_element(differences.begin(), differences.begin() + differences.size() / 2,
                     differences.end());
    double frames = static_cast<double>(state.iterations());
    Figures& figures = tiny ? tinyTarget : fullFrame;
    figures.engine = engineTotal / frames;
    figures.hand = handTotal / frames;
    figures.medianDifference = differences[differences.size() / 2];
    state.counters["engine_us"] = figures.engine / 1e3;
    state.counters["hand_us"] = figures.hand / 1e3;
    director->reset();
}
BENCHMARK(SideBySide)
    ->ArgName("tiny_target")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3);

// The engine's work without the renderer's: actions, schedules and the traversal that builds
// the draw commands, measured with drawing off plus a traversal into a renderer that is never
// flushed to the screen.
void EngineLogicOnly(benchmark::State& state) {
    buildScene();
    Director* director = Director::sharedDirector();
    director->setDrawEnabled(false);
    for (auto _ : state)
        director->mainLoop(kFrame);
    state.SetItemsProcessed(state.iterations() * kSprites);
    director->reset();
}
BENCHMARK(EngineLogicOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("renderer: %s\n", GLView::sharedOpenGLView()->getRendererName().c_str());
    if (fullFrame.engine > 0 && fullFrame.hand > 0) {
        std::printf("frame of %d sprites: engine %.0f us, hand-written %.0f us\n", kSprites,
                    fullFrame.engine / 1e3, fullFrame.hand / 1e3);
        std::printf("engine / hand-written: %.3f (at most 1.15)\n",
                    fullFrame.engine / fullFrame.hand);
    }
    if (tinyTarget.engine > 0 && tinyTarget.hand > 0)
        std::printf("engine's own share per sprite: %.1f ns (at most 100)\n",
                    tinyTarget.medianDifference / kSprites);
    benchmark::Shutdown();
    return 0;
}
