// A 30-word label in a box: its first render (layout, glyphs, texture, and the first draw that
// queues its upload), the same with the renderer's work flushed and finished as well (Mesa's
// software GL here), and drawing it again, which must not render the text anew ("renders" per
// iteration). Iterations are fixed: the untimed waits for the renderer dwarf the timed work.
#include <benchmark/benchmark.h>

#include "FinishRendering.h"
#include "OffscreenBench.h"

#include "FontCache.h"
#include "petal/AutoreleasePool.h"
#include "petal/Director.h"
#include "petal/FileUtils.h"
#include "petal/GLView.h"
#include "petal/LabelTTF.h"
#include "petal/Renderer.h"
#include "services/FontRegistry.h"

namespace {

const char* const kThirtyWords =
    "As a designer of kids games, we understand how important privacy is in this modern, "
    "digital world. This app contains advertisements which may take you outside of our lovely "
    "app.";

petal::Renderer* openOffscreen() {
    petal::bench::startOffscreenDirector();
    petal::FileUtils::sharedFileUtils()->setResourceDirectory(VELORA_SOURCE_DIR "/Images");
    return petal::GLView::sharedOpenGLView()->getRenderer();
}

petal::LabelTTF* boxedLabel() {
    auto* label =
        petal::LabelTTF::create(kThirtyWords, "Arial", 20, petal::Size(500, 300),
                                petal::TextAlignment::Left, petal::VerticalTextAlignment::Top);
    label->setPosition(petal::Point(384, 512));
    return label;
}

void runFirstRender(benchmark::State& state, bool finishInTiming) {
    petal::Renderer* renderer = openOffscreen();
    if (renderer == nullptr) {
        state.SkipWithError("no off-screen renderer");
        return;
    }
    // The font file is opened once per process, not per label.
    petal::FontCache::sharedFontCache()->openFont(
        petal::FontRegistry::sharedFontRegistry()->resolve("Arial"), 20);
    const petal::AffineTransform identity;
    renderer->beginFrame(petal::Color4B(0, 0, 0, 255));
    for (auto _ : state) {
        petal::LabelTTF* label = boxedLabel();
        label->visit(*renderer, identity);
        if (finishInTiming) {
            petal::bench::finishRendering(renderer);
        }
        state.PauseTiming();
        petal::bench::finishRendering(renderer);
        petal::AutoreleasePool::shared().drain();
        renderer->beginFrame(petal::Color4B(0, 0, 0, 255));
        state.ResumeTiming();
    }
    renderer->endFrame();
}

void LabelFirstRender(benchmark::State& state) {
    runFirstRender(state, false);
}
BENCHMARK(LabelFirstRender)->Iterations(300)->Unit(benchmark::kMicrosecond);

void LabelFirstRenderFinished(benchmark::State& state) {
    runFirstRender(state, true);
}
BENCHMARK(LabelFirstRenderFinished)->Iterations(300)->Unit(benchmark::kMicrosecond);

void LabelRedraw(benchmark::State& state) {
    petal::Renderer* renderer = openOffscreen();
    if (renderer == nullptr) {
        state.SkipWithError("no off-screen renderer");
        return;
    }
    petal::RefPtr<petal::LabelTTF> label = boxedLabel();
    const petal::AffineTransform identity;
    renderer->beginFrame(petal::Color4B(0, 0, 0, 255));
    label->visit(*renderer, identity);
    const unsigned long rendersBefore = petal::TextRasterizer::renderCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        label->visit(*renderer, identity);
        if (++frames % 64 == 0) {
            state.PauseTiming();
            petal::bench::finishRendering(renderer);
            renderer->beginFrame(petal::Color4B(0, 0, 0, 255));
            state.ResumeTiming();
        }
    }
    renderer->endFrame();
    state.counters["renders"] =
        static_cast<double>(petal::TextRasterizer::renderCount() - rendersBefore) /
        static_cast<double>(state.iterations());
    label.reset();
    petal::AutoreleasePool::shared().drain();
}
BENCHMARK(LabelRedraw)->Iterations(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
