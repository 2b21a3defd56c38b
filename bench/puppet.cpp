// The pet's animation file and drawing. Parsing "character/Character50%.pup" is timed against, as
// the baseline, one pass that only adds up the file's bytes; drawing the pet is timed as the node's
// own work for a frame (its draw list, no GL) and as whole frames on Mesa's software GL through
// SDL's offscreen driver, against a frame that draws one sprite of the pet's body picture. Prints
// time per file and MB/s, CPU time and draw calls per frame, and the ratios.
#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>

#include "bench/OffscreenGL.h"
#include "bench/RunsReporter.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/data/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/animation/PuppetNode.h"

namespace {

// The path holds a percent sign, so main prints it as an argument to %s, not as the format itself.
constexpr const char* kPet = "character/Character50%.pup";
constexpr const char* kBodyPicture = "character/Character50%_240x239.png";
constexpr float kFrame = 1.0f / 30;

// Reads the file on the first call and keeps the bytes for the rest of the run, so no disk access
// falls inside a timed loop. A failed read gives an empty string, which main checks before it runs
// any benchmark.
const std::string& petBytes() {
    static const std::string bytes = engine::FileUtils::shared().readFile(kPet).value_or("");
    return bytes;
}

void BM_ParsePet(benchmark::State& state) {
    const std::string& bytes = petBytes();
    for (auto _ : state) {
        // The definition is made and destroyed within each pass, so the time covers freeing it as
        // well as parsing.
        std::optional<Puppet::PuppetMainDef> def = Puppet::PuppetMainDef::parse(bytes);
        benchmark::DoNotOptimize(def);
    }
    // Iterations times file size is the total read; the library divides it by the time to show
    // bytes per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParsePet)->Unit(benchmark::kMicrosecond);

void BM_AddUpPetBytes(benchmark::State& state) {
    const std::string& bytes = petBytes();
    for (auto _ : state) {
        // Each byte goes through unsigned char because plain char may be signed, and a byte such
        // as 200 would then count as -56. The unsigned total may wrap, which is well defined.
        unsigned sum = std::accumulate(bytes.begin(), bytes.end(), 0u, [](unsigned total, char c) {
            return total + static_cast<unsigned char>(c);
        });
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_AddUpPetBytes)->Unit(benchmark::kMicrosecond);

// A fresh director for the 540 × 960 design; it drops what the pool held.
void resetDirector() {
    engine::Director& director = engine::Director::shared();
    director.reset();
    director.setSurfaceSize({540, 960});
    director.setDesignResolutionSize({540, 960}, engine::ResolutionPolicy::ShowAll);
}

// The running scene shows `node` alone at the centre.
void showAlone(engine::Node* node) {
    engine::Director& director = engine::Director::shared();
    // Half of the 540 × 960 design in each direction.
    node->setPosition(270, 480);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(node);
    director.runWithScene(scene);
    // One frame is drawn here, before the callers start timing, so the work of a first draw is not
    // counted.
    director.drawFrame(kFrame);
}

// Null when the pet can't be created; both benchmarks that call this check for it and skip.
Puppet::PuppetNode* breathingPet() {
    Puppet::PuppetNode* pet = Puppet::PuppetNode::create(kPet, 0, nullptr);
    if (!pet) return nullptr;
    pet->setColorForSprite("Character50%_240x239.png", Puppet::PuppetNode::DEFAULT_BODY_COLOR);
    pet->PlaySection("IdleBreathLoop", true);
    return pet;
}

void BM_PetDrawList(benchmark::State& state) {
    // This pet is in no scene, so the Retained keeps it alive, and the loop calls update itself
    // instead of going through the director.
    engine::Retained<Puppet::PuppetNode> pet = breathingPet();
    if (!pet) {
        state.SkipWithError("no pet");
        return;
    }
    // Declared outside the loop so that its storage can serve every pass and its size can be read
    // for the counter afterwards.
    std::vector<Puppet::PuppetDrawInfo> infos;
    for (auto _ : state) {
        pet->update(kFrame);
        pet->IterateAnimObjDrawInfo(infos);
        benchmark::DoNotOptimize(infos.data());
    }
    state.counters["objects"] = static_cast<double>(infos.size());
}
BENCHMARK(BM_PetDrawList)->Unit(benchmark::kMicrosecond);

// Expects the scene to be running already. glFinish waits until GL has carried out the frame's
// commands, so the drawing belongs to the frame that asked for it. The statistics are read before
// the director is reset.
void drawFrames(benchmark::State& state) {
    engine::Director& director = engine::Director::shared();
    for (auto _ : state) {
        director.drawFrame(kFrame);
        glFinish();
    }
    state.counters["draw_calls"] = engine::Director::shared().renderer()->stats().drawCalls;
    state.counters["quads"] = engine::Director::shared().renderer()->stats().quads;
    director.reset();
}

void BM_PetFrame(benchmark::State& state) {
    // The reset has to come before the pet is made: it drops what the pool held, and a new pet
    // that is not yet in a scene could go with it.
    resetDirector();
    Puppet::PuppetNode* pet = breathingPet();
    if (!pet) {
        state.SkipWithError("no pet");
        return;
    }
    showAlone(pet);
    drawFrames(state);
}

void BM_BodySpriteFrame(benchmark::State& state) {
    resetDirector();
    engine::Sprite* body = engine::Sprite::create(kBodyPicture);
    if (!body) {
        state.SkipWithError("no body picture");
        return;
    }
    showAlone(body);
    drawFrames(state);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (petBytes().empty()) {
        std::fprintf(stderr, "%s is not in the package; build the package first\n", kPet);
        return 1;
    }
    // Lives until main returns, so the context is still there when the pool is drained below.
    bench::OffscreenGL gl;
    if (gl.renderer()) {
        // Registered at run time because these two need a context. Without one they never run,
        // find() gives null and their summary line is left out.
        benchmark::RegisterBenchmark("BM_PetFrame", BM_PetFrame)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BM_BodySpriteFrame", BM_BodySpriteFrame)->Unit(benchmark::kMicrosecond);
    } else {
        std::fprintf(stderr, "no offscreen GL context (%s): frames are not measured\n", SDL_GetError());
    }
    bench::RunsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const auto* parse = reporter.find("BM_ParsePet");
    const auto* addUp = reporter.find("BM_AddUpPetBytes");
    if (parse && addUp) {
        // The reported times are in microseconds because the benchmarks ask for kMicrosecond, so
        // dividing by 1e6 gives seconds; another unit there would break this sum. A file of
        // 250,000 bytes parsed in 500 us is 0.25 MB in 0.0005 s, printed as 250.0 kB and 500.0
        // MB/s.
        const double megabytes = static_cast<double>(petBytes().size()) / 1e6;
        const double parseSeconds = parse->GetAdjustedRealTime() / 1e6;
        std::printf(
            "parse: %.1f us per file of %.1f kB, %.1f MB/s; %.1f times one pass adding up its bytes\n",
            parse->GetAdjustedRealTime(), megabytes * 1000, megabytes / parseSeconds,
            parse->GetAdjustedRealTime() / addUp->GetAdjustedRealTime());
    }
    if (const auto* list = reporter.find("BM_PetDrawList")) {
        std::printf("pet draw list: %.1f us CPU per frame for %.0f objects\n", list->GetAdjustedCPUTime(),
                    list->counters.at("objects").value);
    }
    const auto* pet = reporter.find("BM_PetFrame");
    const auto* body = reporter.find("BM_BodySpriteFrame");
    if (pet && body) {
        std::printf(
            "pet frame: %.1f us CPU, %.0f draw calls, %.0f quads; one body sprite %.1f us; ratio %.2f\n",
            pet->GetAdjustedCPUTime(), pet->counters.at("draw_calls").value, pet->counters.at("quads").value,
            body->GetAdjustedCPUTime(), pet->GetAdjustedCPUTime() / body->GetAdjustedCPUTime());
    }
    engine::AutoreleasePool::shared().drain();
    benchmark::Shutdown();
    return 0;
}
