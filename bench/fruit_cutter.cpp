// A Fruit Cutter frame at its busiest: five fruits in the air, two of them cut with their halves
// flying apart, their blade traces and juice splashes, and a burning bomb. Timed as the game's own
// work for a frame (rules and sprites, no GL) and as whole frames drawn on Mesa's software GL
// through SDL's offscreen driver; the baseline is the same screen with nothing in the air. Each
// frame starts from the same moment of play, so the numbers do not drift as fruits land. Prints CPU
// time and draw calls per frame and the ratios.
#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/OffscreenGL.h"
#include "bench/RunsReporter.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Random.h"
#include "engine/data/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "game/app/LocalizationManager.h"
#include "game/minigames/ninja/Ninja.h"

namespace {

constexpr float kFrame = 1.0f / 30;

// A fresh director for the 540 × 960 screen with the game in its running scene.
Ninja* showGame() {
    engine::Director& director = engine::Director::shared();
    director.reset();
    director.setSurfaceSize({540, 960});
    director.setDesignResolutionSize({540, 960}, engine::ResolutionPolicy::ShowAll);
    engine::random::seedArc4random(6);
    Ninja* game = Ninja::create();
    if (!game) return nullptr;
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(game);
    director.runWithScene(scene);
    director.drawFrame(kFrame);
    return game;
}

// Five lanes throwing at once, two fruits cut on the way up, a bomb burning.
void fillTheAir(Ninja& game) {
    FruitCutterRules& rules = game.editRules();
    for (int lane = 0; lane < FruitCutterRules::LANES; ++lane) {
        FruitCutterRules::Lane& l = rules.lane(lane);
        l.countdown = FruitCutterRules::FLYING;
        l.kind = 1 + lane;
        // Six frames apart along the arc, so the five are spread over the screen.
        l.flying().clock = 4.0f * static_cast<float>(1 + lane);
    }
    rules.bomb(0).launched = true;
    rules.bomb(0).clock = 12;
    rules.Update(kFrame);
    for (int lane : {1, 3}) {
        const engine::Vec2 at = rules.lanes()[lane].flying().half1;
        rules.TouchBegan(at - engine::Vec2{0, 10});
        rules.TouchMoved(at);
        rules.TouchEnded();
    }
    rules.Update(kFrame);
    game.Show();
}

struct Scene {
    Ninja* game = nullptr;
    FruitCutterRules moment{{540, 960}, 108, 108};
};

bool prepare(Scene& scene, bool busy, benchmark::State& state) {
    scene.game = showGame();
    if (!scene.game) {
        state.SkipWithError("no game screen");
        return false;
    }
    if (busy) fillTheAir(*scene.game);
    scene.moment = scene.game->rules();
    return true;
}

void counts(benchmark::State& state, const Ninja& game) {
    int inTheAir = game.rules().FlyingCount();
    int splashes = 0;
    for (const auto& splash : game.rules().splashes()) splashes += splash.visible ? 1 : 0;
    state.counters["fruits"] = inTheAir;
    state.counters["splashes"] = splashes;
}

void gameFrame(benchmark::State& state, bool busy) {
    Scene scene;
    if (!prepare(scene, busy, state)) return;
    for (auto _ : state) {
        scene.game->editRules() = scene.moment;
        scene.game->update(kFrame);
        benchmark::DoNotOptimize(scene.game);
    }
    scene.game->editRules() = scene.moment;
    counts(state, *scene.game);
    engine::Director::shared().reset();
}

void drawnFrame(benchmark::State& state, bool busy) {
    Scene scene;
    if (!prepare(scene, busy, state)) return;
    engine::Director& director = engine::Director::shared();
    for (auto _ : state) {
        scene.game->editRules() = scene.moment;
        scene.game->update(kFrame);
        director.drawFrame(kFrame);
        glFinish();
    }
    scene.game->editRules() = scene.moment;
    counts(state, *scene.game);
    state.counters["draw_calls"] = engine::Director::shared().renderer()->stats().drawCalls;
    state.counters["quads"] = engine::Director::shared().renderer()->stats().quads;
    director.reset();
}

void BM_BusyGameFrame(benchmark::State& state) { gameFrame(state, true); }
void BM_EmptyGameFrame(benchmark::State& state) { gameFrame(state, false); }
void BM_BusyDrawnFrame(benchmark::State& state) { drawnFrame(state, true); }
void BM_EmptyDrawnFrame(benchmark::State& state) { drawnFrame(state, false); }

void summary(const bench::RunsReporter& reporter, const char* what, const char* busyName,
             const char* emptyName) {
    const auto* busy = reporter.find(busyName);
    const auto* empty = reporter.find(emptyName);
    if (!busy || !empty) return;
    std::printf(
        "%s: %.1f us CPU per frame with %.0f fruits and %.0f splashes in the air, %.1f us with none; "
        "ratio %.2f",
        what, busy->GetAdjustedCPUTime(), busy->counters.at("fruits").value,
        busy->counters.at("splashes").value, empty->GetAdjustedCPUTime(),
        busy->GetAdjustedCPUTime() / empty->GetAdjustedCPUTime());
    if (busy->counters.count("draw_calls")) {
        std::printf("; %.0f draw calls, %.0f quads", busy->counters.at("draw_calls").value,
                    busy->counters.at("quads").value);
    }
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!engine::FileUtils::shared().isFileExist(Ninja::BACKGROUND)) {
        std::fprintf(stderr, "%s is not in the package; build the package first\n", Ninja::BACKGROUND);
        return 1;
    }
    // The game pays its coins into a wallet: keep it away from the player's saved game.
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "tobble-bench-fruit-cutter";
    engine::FileUtils::shared().setWritablePath(data.string());
    localization::LocalizationManager::shared()->initWithLanguageType(localization::LanguageType::ENGLISH);
    bench::OffscreenGL gl;
    benchmark::RegisterBenchmark("BM_BusyGameFrame", BM_BusyGameFrame)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_EmptyGameFrame", BM_EmptyGameFrame)->Unit(benchmark::kMicrosecond);
    if (gl.renderer()) {
        benchmark::RegisterBenchmark("BM_BusyDrawnFrame", BM_BusyDrawnFrame)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BM_EmptyDrawnFrame", BM_EmptyDrawnFrame)->Unit(benchmark::kMicrosecond);
    } else {
        std::fprintf(stderr, "no offscreen GL context (%s): drawn frames are not measured\n", SDL_GetError());
    }
    bench::RunsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    summary(reporter, "game frame (no GL)", "BM_BusyGameFrame", "BM_EmptyGameFrame");
    summary(reporter, "drawn frame (Mesa)", "BM_BusyDrawnFrame", "BM_EmptyDrawnFrame");
    engine::AutoreleasePool::shared().drain();
    std::filesystem::remove_all(data);
    benchmark::Shutdown();
    return 0;
}
