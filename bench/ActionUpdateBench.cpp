// Cost of one frame of action updates, per running action: idle-animation shapes (a pulse, a
// wobble, a to-and-fro and a twinkle) spread over nodes, stepped by an action manager.
#include <benchmark/benchmark.h>

#include <vector>

#include "petal/ActionInstant.h"
#include "petal/ActionInterval.h"
#include "petal/ActionManager.h"
#include "petal/AutoreleasePool.h"
#include "petal/Node.h"
#include "petal/RefPtr.h"

namespace {

using namespace petal;

// Gives each node one endless action of four kinds in turn, then times a single manager step over
// all of them. Every kind repeats forever, so no action finishes and the load holds from the first
// iteration to the last. Set-up and teardown stay outside the timed loop, and the nodes are
// declared outside the manager's block so that they outlive it.
Action* idleAnimation(int kind, Node* node) {
    switch (kind % 4) {
        case 0:
            return RepeatForever::create(Sequence::create(ScaleTo::create(0.7f, 0.8f),
                                                          ScaleTo::create(0.7f, 0.7f), nullptr));
        case 1: {
            auto* out = RotateBy::create(0.7f, 10);
            auto* back = out->reverse();
            // The turns are +10, -10, -10, +10, so the node passes through 10, 0, -10 and 0
            // degrees and each round ends where it began.
            return RepeatForever::create(Sequence::create(out, back, back, out, nullptr));
        }
        case 2:
            return RepeatForever::create(Sequence::create(MoveTo::create(0.5f, Point(300, 50)),
                                                          MoveTo::create(0.5f, Point(100, 50)),
                                                          nullptr));
        default:
            // The position is read once, while the node is still where it was created, so this
            // MoveTo acts as a 0.8 s pause at scale 0.
            return RepeatForever::create(Sequence::create(
                Blink::create(1, 3), ScaleTo::create(0.1f, 0),
                MoveTo::create(0.8f, node->getPosition()), ScaleTo::create(0.1f, 0.7f), nullptr));
    }
}

void ActionFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<RefPtr<Node>> nodes;
    {
        ActionManager manager;
        for (int i = 0; i < count; ++i) {
            nodes.emplace_back(Node::create());
            manager.addAction(idleAnimation(i, nodes.back()), nodes.back(), false);
        }
        AutoreleasePool::shared().drain();
        for (auto _ : state)
            manager.update(1.f / 60);
        // Inverted, the rate becomes seconds per action: a 10 µs step over 200 actions gives 50
        // ns.
        state.counters["ns_per_action"] = benchmark::Counter(
            static_cast<double>(count),
            benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    }
    nodes.clear();
    AutoreleasePool::shared().drain();
}
BENCHMARK(ActionFrame)->Arg(200)->Arg(2000);

}  // namespace

BENCHMARK_MAIN();
