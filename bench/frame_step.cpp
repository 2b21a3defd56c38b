// One frame step of a running scene of 10,000 nodes that each move and turn for ever, done once by
// actions (a repeating spawn of a move and a rotation per node) and once, as the baseline, by one
// hand-written per-frame update that moves and turns every node directly. Prints the time per node
// of each and the ratio of the two.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/RunsReporter.h"
#include "engine/action/IntervalActions.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kNodes = 10000;
constexpr float kFrame = 1.0f / 60;

engine::Scene* sceneOfNodes() {
    engine::Director& director = engine::Director::shared();
    director.reset();
    director.setDesignResolutionSize({540, 960}, engine::ResolutionPolicy::NoBorder);
    engine::Scene* scene = engine::Scene::create();
    for (int i = 0; i < kNodes; ++i) {
        engine::Node* node = engine::Node::create();
        node->setPosition(static_cast<float>(i % 540), static_cast<float>(i / 540));
        scene->addChild(node);
    }
    director.runWithScene(scene);
    return scene;
}

void stepFrames(benchmark::State& state) {
    engine::Director& director = engine::Director::shared();
    director.drawFrame(kFrame);  // lets the first steps and the autorelease drain happen outside the timing
    for (auto _ : state) director.drawFrame(kFrame);
    state.counters["per_node"] = benchmark::Counter(
        kNodes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    director.reset();
}

void BM_FrameStepActions(benchmark::State& state) {
    engine::Scene* scene = sceneOfNodes();
    for (engine::Node* node : scene->children()) {
        node->runAction(engine::RepeatForever::create(
            engine::Spawn::create({engine::MoveBy::create(1, {30, 0}), engine::RotateBy::create(1, 90)})));
    }
    stepFrames(state);
}
BENCHMARK(BM_FrameStepActions)->Unit(benchmark::kMicrosecond);

void BM_FrameStepHandWritten(benchmark::State& state) {
    engine::Scene* scene = sceneOfNodes();
    engine::Director::shared().scheduler().scheduleUpdate(
        scene, 0,
        [scene](float dt) {
            for (engine::Node* node : scene->children()) {
                node->setPosition(node->position() + engine::Vec2{30 * dt, 0});
                node->setRotation(node->rotation() + 90 * dt);
            }
        },
        false);
    stepFrames(state);
}
BENCHMARK(BM_FrameStepHandWritten)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RunsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto* actions = reporter.find("BM_FrameStepActions");
    const auto* baseline = reporter.find("BM_FrameStepHandWritten");
    if (actions && baseline && baseline->GetAdjustedRealTime() > 0) {
        const double actionsTime = actions->GetAdjustedRealTime(),
                     baselineTime = baseline->GetAdjustedRealTime();
        std::printf("frame step: %.1f ns per node with actions, %.1f ns hand-written, ratio %.2f\n",
                    actionsTime * 1000 / kNodes, baselineTime * 1000 / kNodes, actionsTime / baselineTime);
    }
    benchmark::Shutdown();
    return 0;
}
