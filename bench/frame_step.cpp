// One frame step of a running scene of 10,000 nodes that each move and turn for ever, done once by
// actions (a repeating spawn of a move and a rotation per node) and once, as the baseline, by one
// hand-written per-frame update that moves and turns every node directly. Prints the time per node
// of each and the ratio of the two.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>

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

// Shows the runs as usual and keeps each benchmark's time for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so that saved output stays plain text.
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration) times[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto actions = reporter.times.find("BM_FrameStepActions");
    const auto baseline = reporter.times.find("BM_FrameStepHandWritten");
    if (actions != reporter.times.end() && baseline != reporter.times.end() && baseline->second > 0) {
        std::printf("frame step: %.1f ns per node with actions, %.1f ns hand-written, ratio %.2f\n",
                    actions->second * 1000 / kNodes, baseline->second * 1000 / kNodes,
                    actions->second / baseline->second);
    }
    benchmark::Shutdown();
    return 0;
}
