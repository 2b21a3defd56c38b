// One frame of Match Color's own work (no drawing), CPU time per frame: the 7 × 6 grid idle with
// every creature pulsing and one blinking, and the grid while a popped bottom row bursts, the
// five rows above it fall and new creatures grow in at the top. The baseline is a frame of a game
// that only counts its clock, measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/data/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "game/app/LocalizationManager.h"
#include "game/minigames/MatchColor.h"

namespace {

constexpr float kFrame = 1.0f / 30;

class ClockOnly : public MiniGame {
public:
    static ClockOnly* create() { return engine::createAutoreleased<ClockOnly>(); }
    void update(float dt) override {
        MiniGame::update(dt);
        GameTimer(dt);
        elapsed = 0;
    }
};

engine::Scene* freshScene() {
    engine::Director& director = engine::Director::shared();
    director.reset();
    director.setSurfaceSize({540, 960});
    director.setDesignResolutionSize({540, 960}, engine::ResolutionPolicy::ShowAll);
    engine::Scene* scene = engine::Scene::create();
    director.runWithScene(scene);
    return scene;
}

void BM_ClockOnlyFrame(benchmark::State& state) {
    engine::Retained<ClockOnly> game = ClockOnly::create();
    freshScene()->addChild(game.get());
    game->SetDefault();
    for (auto _ : state) game->update(kFrame);
}
BENCHMARK(BM_ClockOnlyFrame)->Unit(benchmark::kMicrosecond);

void BM_MatchColorIdleFrame(benchmark::State& state) {
    engine::Retained<MatchColor> game = MatchColor::create();
    freshScene()->addChild(game.get());
    game->SetDefault();
    game->grid()->forEach([](Bloppo& bloppo) { bloppo.pulsing = true; });
    for (auto _ : state) {
        game->update(kFrame);
        game->elapsed = 0;
    }
}
BENCHMARK(BM_MatchColorIdleFrame)->Unit(benchmark::kMicrosecond);

void BM_MatchColorFallingFrame(benchmark::State& state) {
    engine::Retained<MatchColor> game = MatchColor::create();
    freshScene()->addChild(game.get());
    game->SetDefault();
    BloppoGrid& grid = *game->grid();
    long frames = 0, moving = 0;
    for (auto _ : state) {
        if (game->phase() == MatchColor::IDLE) {
            state.PauseTiming();
            for (int column = 0; column < MatchColor::COLUMNS; ++column) grid.at(0, column).colourIndex = 0;
            for (int column = 0; column < MatchColor::COLUMNS; ++column) grid.at(1, column).colourIndex = 1;
            game->elapsed = 0;
            game->Tap(grid.cellCentre(0, 0));
            state.ResumeTiming();
        }
        game->update(kFrame);
        ++frames;
        moving += static_cast<long>(grid.shiftingPairs.size());
    }
    state.counters["falling_per_frame"] =
        frames ? static_cast<double>(moving) / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_MatchColorFallingFrame)->Unit(benchmark::kMicrosecond);

// Shows the runs as usual and then each frame's CPU time as a multiple of the baseline's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration)
                cpuPerFrame[run.benchmark_name()] = run.GetAdjustedCPUTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const double baseline = cpuPerFrame["BM_ClockOnlyFrame"];
        if (baseline <= 0) return;
        for (const char* name : {"BM_MatchColorIdleFrame", "BM_MatchColorFallingFrame"}) {
            std::printf("%s: %.1f us per frame, %.0f times the clock-only frame\n", name, cpuPerFrame[name],
                        cpuPerFrame[name] / baseline);
        }
    }
    std::map<std::string, double> cpuPerFrame;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!engine::FileUtils::shared().isFileExist("bloppo/HeadBase.png")) {
        std::fprintf(stderr, "the Bloppo pictures are not in the package; build the package first\n");
        return 1;
    }
    engine::random::seedArc4random(1);
    localization::LocalizationManager::shared()->initWithLanguageType(localization::LanguageType::ENGLISH);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
