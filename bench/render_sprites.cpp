// 2,000 sprites of 64 × 64 drawn headless (SDL's offscreen driver, Mesa's software GL), first all
// from one sprite sheet, then from 8 textures in turn, once by our renderer (the scene graph and
// its batching) and once, as the baseline, by SDL's own renderer on its OpenGL ES 2 backend, which
// gets the same quads, placed and turned on the CPU each frame, through SDL_RenderGeometry, one call
// for each run of one texture. Prints frames per second and draw calls per frame for each, and
// last the ratio of our frame time to SDL's.
#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/OffscreenGL.h"
#include "bench/RunsReporter.h"
#include "engine/director/Director.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kSprites = 2000;
constexpr int kSide = 64;
constexpr int kWidth = 540, kHeight = 960;
constexpr int kTextures = 8;
constexpr int kSheetColumns = 8, kSheetRows = 4;  // 32 different pictures on one sheet

// Where each sprite stands, turned how far, and which picture it shows: the same for both renderers.
struct Placement {
    float x, y, degrees;
    // Runs from 0 to kSprites - 1; sourceOf folds it onto the pictures that exist.
    int picture;
};

// The seed is fixed, so each call gives the same list and both renderers draw the same scene.
// Positions are sprite centres, so sprites near an edge are partly cut off by it.
std::vector<Placement> placements() {
    std::vector<Placement> result;
    unsigned seed = 12345;
    auto next = [&seed](int range) {
        // A linear congruential step that relies on unsigned wrap-around. The low eight bits are
        // dropped because they repeat after short periods. The first step turns 12345 into
        // 3554416254; shifted that is 13884438, and modulo 540 it gives the first x, 498.
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<unsigned>(range));
    };
    for (int i = 0; i < kSprites; ++i) {
        // Values in braces are evaluated left to right, so x, y and the angle take their numbers
        // in a fixed order.
        result.push_back({static_cast<float>(next(kWidth)), static_cast<float>(next(kHeight)),
                          static_cast<float>(next(360)), i});
    }
    return result;
}

// A picture with a soft round shape, so blending has real work to do; `tint` makes each different.
void paintPicture(std::vector<std::uint8_t>& rgba, int stride, int left, int top, int tint) {
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Measured from the middle of the pixel, so the offsets run evenly from -31.5 to 31.5.
            const float dx = x - kSide / 2.0f + 0.5f, dy = y - kSide / 2.0f + 0.5f;
            // Opaque up to about 10.7 pixels from the centre, then fading to nothing at 32, the
            // edge of the cell. Cells side by side on a sheet therefore meet where they are almost
            // transparent.
            const float alpha = std::clamp(1.5f - std::hypot(dx, dy) / (kSide / 3.0f), 0.0f, 1.0f);
            // The stride is in pixels, four bytes each. On the 512 pixel wide sheet, picture 9
            // starts at left 64, top 64, which is byte (64 × 512 + 64) × 4 = 131328.
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(top + y) * stride + left + x) * 4];
            // The tint wraps at 256 first and is then scaled by alpha, which makes the colour
            // premultiplied. Tint 5 gives 265 % 256 = 9 where the picture is opaque.
            p[0] = static_cast<std::uint8_t>((tint * 53) % 256 * alpha);
            p[1] = static_cast<std::uint8_t>((tint * 97 + 80) % 256 * alpha);
            p[2] = static_cast<std::uint8_t>((200 - tint * 31) % 256 * alpha);
            p[3] = static_cast<std::uint8_t>(255 * alpha);
        }
    }
}

struct Picture {
    int width, height;
    std::vector<std::uint8_t> rgba;  // premultiplied
};

// Fills the cells row by row: picture 9 goes to column 1, row 1. sourceOf works out its rectangles
// by the same rule, so the two must change together.
Picture sheetPicture() {
    Picture sheet{kSheetColumns * kSide, kSheetRows * kSide, {}};
    sheet.rgba.resize(static_cast<std::size_t>(sheet.width) * sheet.height * 4);
    for (int i = 0; i < kSheetColumns * kSheetRows; ++i) {
        paintPicture(sheet.rgba, sheet.width, (i % kSheetColumns) * kSide, (i / kSheetColumns) * kSide, i);
    }
    return sheet;
}

Picture singlePicture(int tint) {
    Picture picture{kSide, kSide, std::vector<std::uint8_t>(kSide * kSide * 4)};
    paintPicture(picture.rgba, kSide, 0, 0, tint);
    return picture;
}

// Which texture a sprite draws from and which rectangle of it, in pixels.
struct Source {
    int texture;
    SDL_Rect rect;
};

// Picture 45 on the sheet is cell 45 % 32 = 13, column 5, row 1, so its rectangle starts at (320,
// 64) of texture 0. With separate textures it is the whole of texture 45 % 8 = 5.
Source sourceOf(int picture, bool oneSheet) {
    if (!oneSheet) return {picture % kTextures, {0, 0, kSide, kSide}};
    const int cell = picture % (kSheetColumns * kSheetRows);
    return {0, {(cell % kSheetColumns) * kSide, (cell / kSheetColumns) * kSide, kSide, kSide}};
}

// The order matters: a position in this list is the texture number that sourceOf returns.
std::vector<Picture> pictures(bool oneSheet) {
    if (oneSheet) return {sheetPicture()};
    std::vector<Picture> all;
    for (int i = 0; i < kTextures; ++i) all.push_back(singlePicture(i));
    return all;
}

// --- our renderer

bench::GLWindow gOurs;

// Our window, the director drawing the design one to one into it.
bool openOurs() {
    if (!gOurs.open("ours", kWidth, kHeight)) return false;
    engine::Director& director = engine::Director::shared();
    director.setSurfaceSize({kWidth, kHeight});
    director.setDesignResolutionSize({kWidth, kHeight}, engine::ResolutionPolicy::ShowAll);
    // gOurs owns the renderer, so main takes it away from the director again before closing the
    // window.
    director.setRenderer(gOurs.renderer());
    return true;
}

void BM_Ours(benchmark::State& state, bool oneSheet) {
    // The benchmarks of the two renderers take turns on one thread, and SDL's leaves its own
    // context current. Ours must be current before any texture is made.
    gOurs.makeCurrent();
    engine::Director& director = engine::Director::shared();
    // Held until the function returns, after the director has dropped the scene whose sprites use
    // them.
    std::vector<engine::Retained<engine::Texture2D>> textures;
    for (Picture& picture : pictures(oneSheet)) {
        // The pixels are moved, since each picture is used only once.
        textures.emplace_back(engine::Texture2D::create(
            engine::Image::createWithPixels(picture.width, picture.height, std::move(picture.rgba))));
    }
    engine::Scene* scene = engine::Scene::create();
    for (const Placement& p : placements()) {
        const Source source = sourceOf(p.picture, oneSheet);
        const SDL_Rect& r = source.rect;
        engine::Sprite* sprite =
            engine::Sprite::createWithTexture(textures[source.texture], engine::Rect(r.x, r.y, r.w, r.h));
        sprite->setPosition(p.x, p.y);
        sprite->setRotation(p.degrees);
        scene->addChild(sprite);
    }
    director.runWithScene(scene);
    director.drawFrame(1.0f / 60);  // textures go up before the timing starts
    for (auto _ : state) {
        director.drawFrame(1.0f / 60);
        gOurs.swap();
        // Waits for the frame to be finished after the swap, in the same order as the SDL side, so
        // both times cover the same work.
        glFinish();
    }
    // A count of one per iteration, divided by the elapsed time, is frames per second.
    state.counters["fps"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["draw_calls"] = gOurs.renderer()->stats().drawCalls;
    director.reset();
}

// --- SDL's renderer

struct Sdl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;

    bool open() {
        // A hint is only a request, and SDL may fall back on another driver. The name is therefore
        // checked below, so that the baseline is not quietly something else.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        window = SDL_CreateWindow("sdl", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        // No vsync flag is given, so presenting is not asked to wait for a display.
        renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        SDL_RendererInfo info;
        if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return false;
        if (std::string(info.name) != "opengles2") {
            std::fprintf(stderr, "SDL gave the %s renderer, not opengles2\n", info.name);
            return false;
        }
        return true;
    }
};

Sdl gSdl;

void BM_Sdl(benchmark::State& state, bool oneSheet) {
    std::vector<SDL_Texture*> textures;
    for (const Picture& picture : pictures(oneSheet)) {
        // RGBA32 means the bytes lie in the order R, G, B, A on any machine, as paintPicture
        // writes them.
        SDL_Texture* texture = SDL_CreateTexture(gSdl.renderer, SDL_PIXELFORMAT_RGBA32,
                                                 SDL_TEXTUREACCESS_STATIC, picture.width, picture.height);
        SDL_UpdateTexture(texture, nullptr, picture.rgba.data(), picture.width * 4);
        // The source factor is one because the colours are already multiplied by alpha. SDL's
        // usual blend mode would multiply again: a 200 at half alpha is stored as 100 and would be
        // added as 50, darkening the soft edges.
        SDL_SetTextureBlendMode(
            texture, SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        textures.push_back(texture);
    }
    const std::vector<Placement> sprites = placements();
    // Kept between frames: clear() leaves the capacity, so later frames need not allocate again.
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    int calls = 0;
    auto frame = [&] {
        SDL_SetRenderDrawColor(gSdl.renderer, 0, 0, 0, 255);
        SDL_RenderClear(gSdl.renderer);
        // Starts again each frame, so the counter shows the calls of one frame, not of the whole
        // run.
        calls = 0;
        // No texture has this number, so the first sprite starts a run. sendRun returns early
        // then, as there are no indices yet, and -1 is never used to index textures.
        int runTexture = -1;
        auto sendRun = [&] {
            if (indices.empty()) return;
            SDL_RenderGeometry(gSdl.renderer, textures[runTexture], vertices.data(),
                               static_cast<int>(vertices.size()), indices.data(),
                               static_cast<int>(indices.size()));
            ++calls;
            vertices.clear();
            indices.clear();
        };
        for (const Placement& p : sprites) {
            const Source source = sourceOf(p.picture, oneSheet);
            // Sprites stay in list order, because they overlap and blend. From one sheet all 2,000
            // form one run and one call; from eight textures in turn each sprite differs from the
            // one before, which makes 2,000 calls.
            if (source.texture != runTexture) {
                sendRun();
                runTexture = source.texture;
            }
            // The same placement as a node: turned clockwise about its centre, y up from the bottom.
            const float radians = p.degrees * 3.14159265358979f / 180.0f;
            const float s = std::sin(radians), c = std::cos(radians);
            const float texW = oneSheet ? kSheetColumns * kSide : kSide,
                        texH = oneSheet ? kSheetRows * kSide : kSide;
            const SDL_Rect& r = source.rect;
            // Indices count from the start of the run, and sendRun empties the vertices, so this
            // begins at 0 again for each run.
            const int base = static_cast<int>(vertices.size());
            // Top left, bottom left, top right, bottom right, with y up; the index list below
            // depends on this order.
            for (auto [cx, cy] : {std::pair{-1, 1}, {-1, -1}, {1, 1}, {1, -1}}) {
                const float x = cx * kSide / 2.0f, y = cy * kSide / 2.0f;
                // At 90 degrees s is 1 and c is 0, so the top left corner (-32, 32) moves to (32,
                // 32), the top right: a clockwise turn.
                const float worldX = c * x + s * y + p.x, worldY = -s * x + c * y + p.y;
                // Picture rows count from the top, so the upper corners take r.y and the lower
                // ones r.y + r.h. Cell 13 of the sheet spans u 0.625 to 0.75 and v 0.25 to 0.5.
                const float u = (r.x + (cx > 0 ? r.w : 0)) / texW, v = (r.y + (cy > 0 ? 0 : r.h)) / texH;
                // SDL's y runs down from the top, hence the flip. White leaves the texture's
                // colours as they are.
                vertices.push_back({{worldX, kHeight - worldY}, {255, 255, 255, 255}, {u, v}});
            }
            // Two triangles that share the edge from bottom left to top right.
            indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
        }
        // The last run has no change of texture after it to send it.
        sendRun();
        SDL_RenderPresent(gSdl.renderer);
        glFinish();
    };
    // One untimed frame, which also lets the vectors grow to their full size.
    frame();
    for (auto _ : state) frame();
    state.counters["fps"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["draw_calls"] = calls;
    for (SDL_Texture* texture : textures) SDL_DestroyTexture(texture);
}

// Real time counts work done on other threads too. It also adds "/real_time" to the benchmark's
// name, which main needs when it looks up the runs.
BENCHMARK_CAPTURE(BM_Ours, one_sheet, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Sdl, one_sheet, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Ours, eight_textures, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Sdl, eight_textures, false)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The order counts: video must be up before either window is opened, and a failure stops the
    // steps after it.
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !gSdl.open() || !openOurs()) {
        std::fprintf(stderr, "no GLES2 context: %s\n", SDL_GetError());
        return 1;
    }
    bench::RunsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double ours = 0, sdl = 0;
    for (const char* scenario : {"one_sheet", "eight_textures"}) {
        const auto* mine = reporter.find(std::string("BM_Ours/") + scenario + "/real_time");
        const auto* theirs = reporter.find(std::string("BM_Sdl/") + scenario + "/real_time");
        // A scenario missing either run, for instance through a filter, adds to neither sum, so
        // the ratio compares like with like.
        if (!mine || !theirs) continue;
        // Milliseconds a frame, as the benchmarks report them.
        const double myFrame = mine->GetAdjustedRealTime(), theirFrame = theirs->GetAdjustedRealTime();
        std::printf(
            "%s, %d sprites: ours %.0f fps, %.0f draw calls per frame; sdl %.0f fps, %.0f draw calls "
            "per frame\n",
            scenario, kSprites, 1000 / myFrame, mine->counters.at("draw_calls").value, 1000 / theirFrame,
            theirs->counters.at("draw_calls").value);
        // The final ratio is one of sums, so slower scenarios weigh more: 10 and 30 ms against 10
        // and 20 ms gives 40 / 30 = 1.33.
        ours += myFrame;
        sdl += theirFrame;
    }
    // An SDL benchmark may have run last. close() destroys our renderer before its context, so
    // that context should be current by then.
    gOurs.makeCurrent();
    engine::Director::shared().setRenderer(nullptr);
    gOurs.close();
    benchmark::Shutdown();
    if (sdl > 0) std::printf("ratio ours/sdl: %.2f\n", ours / sdl);
    return 0;
}
