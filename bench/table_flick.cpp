// A table of 200 rows of 80 points, each row a background, a picture, a button and two small
// icons from one texture, drawn headless (SDL's offscreen driver, Mesa's software GL) for 300
// frames: once flicked up and down by a finger the whole time (rows scroll in and out, so cells are
// given back and filled again), and once, as the baseline, standing still. Prints the main
// thread's CPU time per frame of each (the scene walk, the cells, the batching and the GL calls;
// Mesa rasterises on threads of its own) and their ratio.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/OffscreenGL.h"
#include "bench/RunsReporter.h"
#include "engine/director/Director.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TableView.h"

namespace {

constexpr int kRows = 200;
constexpr int kFrames = 300;
constexpr int kWidth = 540, kHeight = 960;
constexpr float kFrame = 1.0f / 30;
// A flick: the finger moves this far over these frames, then lets go; the table is thrown again
// in the other direction every kFlickPeriod frames.
constexpr float kFlickDistance = 240;
constexpr int kFlickFrames = 4;
constexpr int kFlickPeriod = 40;

bench::GLWindow gContext;

// One 64 × 64 texture: a round picture on its left half, a square icon on its right.
engine::Texture2D* pictureTexture() {
    std::vector<std::uint8_t> rgba(128 * 64 * 4);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 128; ++x) {
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * 128 + x) * 4];
            const bool inside = x < 64 ? (x - 32) * (x - 32) + (y - 32) * (y - 32) < 900 : true;
            p[0] = inside ? 240 : 0;
            p[1] = inside ? static_cast<std::uint8_t>(x * 2) : 0;
            p[2] = inside ? 60 : 0;
            p[3] = inside ? 255 : 0;
        }
    }
    return engine::Texture2D::create(engine::Image::createWithPixels(128, 64, std::move(rgba)));
}

// Rows like a shop list's, refilled into the cells the table gives back.
class Rows : public engine::TableViewDataSource {
public:
    explicit Rows(engine::Texture2D* texture) : texture_(texture) {}
    int numberOfCellsInTableView(engine::TableView*) override { return kRows; }
    engine::Size tableCellSizeForIndex(engine::TableView*, int) override { return {540, 80}; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int) override {
        engine::TableViewCell* cell = table->dequeueCell();
        if (cell) {
            cell->removeAllChildren();
        } else {
            cell = engine::TableViewCell::create();
        }
        cell->addChild(engine::LayerColor::create({255, 240, 220, 255}, 540, 76));
        engine::Sprite* picture = engine::Sprite::createWithTexture(texture_.get(), {0, 0, 64, 64});
        picture->setPosition(48, 40);
        cell->addChild(picture);
        for (int icon = 0; icon < 2; ++icon) {
            engine::Sprite* small = engine::Sprite::createWithTexture(texture_.get(), {64, 0, 64, 64});
            small->setScale(0.3f);
            small->setPosition(110 + icon * 30.0f, 26);
            cell->addChild(small);
        }
        auto* button = engine::MenuItemSprite::create(
            engine::Sprite::createWithTexture(texture_.get(), {64, 0, 64, 64}), nullptr, nullptr);
        button->setPosition(480, 40);
        engine::Menu* menu = engine::Menu::create({button});
        menu->setPosition(0, 0);
        cell->addChild(menu);
        return cell;
    }

private:
    engine::Retained<engine::Texture2D> texture_;
};

void run(benchmark::State& state, bool flicking) {
    gContext.makeCurrent();
    engine::Director& director = engine::Director::shared();
    director.reset();
    director.setSurfaceSize({kWidth, kHeight});
    director.setDesignResolutionSize({kWidth, kHeight}, engine::ResolutionPolicy::ShowAll);
    director.setRenderer(gContext.renderer());
    Rows rows(pictureTexture());
    engine::Scene* scene = engine::Scene::create();
    engine::TableView* table = engine::TableView::create(&rows, {540, 780});
    scene->addChild(table);
    director.runWithScene(scene);
    table->reloadData();
    table->setContentOffset(table->minOffset() + 40 * 80);  // in the middle: room both ways
    director.drawFrame(kFrame);

    int builtDuringFlicks = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < kFrames; ++frame) {
            const int phase = frame % kFlickPeriod;
            if (flicking && phase <= kFlickFrames) {
                const float direction = (frame / kFlickPeriod) % 2 ? -1 : 1;
                const engine::Vec2 start{270, direction > 0 ? 300.0f : 700.0f};
                const engine::Vec2 at{start.x, start.y + direction * kFlickDistance * phase / kFlickFrames};
                const engine::TouchPhase touch = phase == 0              ? engine::TouchPhase::Began
                                                 : phase == kFlickFrames ? engine::TouchPhase::Ended
                                                                         : engine::TouchPhase::Moved;
                director.handleTouches(touch, {engine::FrameTouch{0, director.designToSurface(at)}});
            }
            director.drawFrame(kFrame);
            gContext.swap();
        }
        builtDuringFlicks = table->numberOfBuiltCells();
    }
    state.counters["per_frame"] = benchmark::Counter(
        kFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["cells"] = builtDuringFlicks;
    director.reset();
}

void BM_TableFlicked(benchmark::State& state) { run(state, true); }
void BM_TableStill(benchmark::State& state) { run(state, false); }
BENCHMARK(BM_TableFlicked)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableStill)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!SDL_getenv("SDL_VIDEODRIVER")) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !gContext.open("table", kWidth, kHeight)) {
        std::fprintf(stderr, "no GL context: %s\n", SDL_GetError());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    bench::RunsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto* flicked = reporter.find("BM_TableFlicked");
    const auto* still = reporter.find("BM_TableStill");
    if (flicked && still && still->GetAdjustedCPUTime() > 0) {
        const double flickedTime = flicked->GetAdjustedCPUTime(), stillTime = still->GetAdjustedCPUTime();
        std::printf("table of %d rows, %d frames: %.3f ms CPU per frame flicked, %.3f ms still, ratio %.2f\n",
                    kRows, kFrames, flickedTime / kFrames, stillTime / kFrames, flickedTime / stillTime);
    }
    benchmark::Shutdown();
    gContext.close();
    SDL_Quit();
    return 0;
}
