// The CPU side of handing 2,000 ready quads of 64 × 64 to GL, from 8 textures in runs of one
// texture, once through our renderer (a drawQuad per sprite, as sprites draw, then the flush) and
// once through SDL's renderer on its OpenGL ES 2 backend (an SDL_RenderGeometry per run, then
// SDL_RenderFlush), on an offscreen GL context. Only the submitting is collected under callgrind
// (client requests toggle the collection), so that
//
//   valgrind --tool=callgrind --collect-atstart=no build/bench/bench_submit_path ours|sdl
//
// counts the instructions of exactly that; bench/frame_report leaves out those of the GL driver,
// the same for both, and prints the ratio. Outside valgrind it prints the time per frame.
#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <valgrind/callgrind.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"

namespace {

// Both paths draw the same input: sprites() generates the corners and picture() the texels, and
// main() runs either runOurs() or runSdl() in a process. Each path builds its textures and
// geometry, submits one frame uncounted so that first-use work is over, then repeats the frame
// with collection switched on just around the submission. The swap or present and glFinish stay
// out of the counted instructions but are part of the printed wall time.
constexpr int kSprites = 2000;
constexpr int kSide = 64;
constexpr int kWidth = 540, kHeight = 960;
constexpr int kTextures = 8;
// 2000 / 8 = 250 sprites for each texture. The division has to be exact: with 7 textures it would
// give 285, and sprite 1999 would ask for texture 7, past the end of the list.
constexpr int kRun = kSprites / kTextures;

// One sprite's corners in design points, y up, turned by a fixed angle about its centre.
struct Corners {
    float x[4], y[4];  // top-left, bottom-left, top-right, bottom-right
    float u[4], v[4];
};

// The seed is fixed, so both paths and every run get the same sprites in the same order.
std::vector<Corners> sprites() {
    std::vector<Corners> result;
    unsigned seed = 12345;
    auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        // The low bits of such a generator repeat after short periods, so they are shifted out.
        // The unsigned remainder keeps the result within 0 to range - 1.
        return static_cast<int>((seed >> 8) % static_cast<unsigned>(range));
    };
    for (int i = 0; i < kSprites; ++i) {
        const float cx = static_cast<float>(next(kWidth)), cy = static_cast<float>(next(kHeight));
        const float radians = static_cast<float>(next(360)) * 3.14159265f / 180;
        const float s = std::sin(radians), c = std::cos(radians);
        Corners corners{};
        int k = 0;
        // This order is the one Corners names, and both the quads and the SDL indices count on it.
        for (auto [sx, sy] : {std::pair{-1, 1}, {-1, -1}, {1, 1}, {1, -1}}) {
            const float x = sx * kSide / 2.0f, y = sy * kSide / 2.0f;
            // The turn is clockwise with y up: at 90 degrees s is 1 and c is 0, so the top-left
            // offset (-32, 32) becomes (32, 32).
            corners.x[k] = c * x + s * y + cx;
            corners.y[k] = -s * x + c * y + cy;
            corners.u[k] = sx > 0 ? 1.0f : 0.0f;
            // v runs down the picture while y runs up, so the top corners take v 0.
            corners.v[k] = sy > 0 ? 0.0f : 1.0f;
            ++k;
        }
        result.push_back(corners);
    }
    return result;
}

std::vector<std::uint8_t> picture(int tint) {
    std::vector<std::uint8_t> rgba(kSide * kSide * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        // The red byte wraps at 256: tint 7 gives 371, stored as 115. Alpha is 255 throughout, so
        // the colours are the same premultiplied or not.
        rgba[i] = static_cast<std::uint8_t>(tint * 53), rgba[i + 1] = 128, rgba[i + 2] = 200,
        rgba[i + 3] = 255;
    }
    return rgba;
}

// Submits every sprite as one quad, as a scene of sprites does.
class QuadsNode : public engine::Node {
public:
    std::vector<engine::Quad> quads;
    std::vector<engine::Retained<engine::Texture2D>> textures;
    void draw(engine::Renderer& renderer, const engine::AffineTransform&,
              const engine::DisplayState&) override {
        // The corners are already in design points, so the node's transform is not applied.
        // Consecutive sprites share a texture, which changes only every kRun quads.
        for (std::size_t i = 0; i < quads.size(); ++i)
            renderer.drawQuad(quads[i], textures[i / kRun], nullptr);
    }
};

double seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int runOurs(int frames) {
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window =
        SDL_CreateWindow("ours", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) return 1;
    // Without this the swap could wait for the display and the printed time would include the
    // wait.
    SDL_GL_SetSwapInterval(0);
    auto renderer = std::make_unique<engine::Renderer>();
    engine::Director& director = engine::Director::shared();
    director.setSurfaceSize({kWidth, kHeight});
    director.setDesignResolutionSize({kWidth, kHeight}, engine::ResolutionPolicy::ShowAll);
    director.setRenderer(renderer.get());

    engine::Retained<engine::Scene> scene = engine::Scene::create();
    auto* node = engine::createAutoreleased<QuadsNode>();
    for (int i = 0; i < kTextures; ++i) {
        node->textures.emplace_back(
            engine::Texture2D::create(engine::Image::createWithPixels(kSide, kSide, picture(i))));
    }
    const engine::Color4B white{255, 255, 255, 255};
    for (const Corners& c : sprites()) {
        auto corner = [&](int k) { return engine::Vertex{{c.x[k], c.y[k]}, white, {c.u[k], c.v[k]}}; };
        node->quads.push_back({corner(0), corner(1), corner(2), corner(3)});
    }
    scene->addChild(node);
    // Textures go up before anything is counted.
    renderer->renderScene(*scene, director.frameGeometry());
    const double start = seconds();
    for (int frame = 0; frame < frames; ++frame) {
        // The toggles must stay paired: collection starts off, the first switches it on and the
        // second off again. Outside valgrind they do nothing.
        CALLGRIND_TOGGLE_COLLECT;
        renderer->renderScene(*scene, director.frameGeometry());
        CALLGRIND_TOGGLE_COLLECT;
        SDL_GL_SwapWindow(window);
        // Waits until GL has finished the frame, so that its drawing does not run on into the next
        // submission.
        glFinish();
    }
    std::printf("ours: %.3f ms a frame, %d draw calls\n", (seconds() - start) * 1000 / frames,
                renderer->stats().drawCalls);
    // The director was given a raw pointer, so it is cleared before the renderer is destroyed,
    // which in turn happens while the GL context still exists.
    director.setRenderer(nullptr);
    renderer.reset();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    return 0;
}

int runSdl(int frames) {
    // The hint must precede SDL_CreateRenderer and is only a request, hence the check of the name
    // below.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_Window* window =
        SDL_CreateWindow("sdl", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    SDL_RendererInfo info;
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || std::string(info.name) != "opengles2") {
        std::fprintf(stderr, "no opengles2 renderer from SDL\n");
        return 1;
    }
    std::vector<SDL_Texture*> textures;
    for (int i = 0; i < kTextures; ++i) {
        SDL_Texture* texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
        const std::vector<std::uint8_t> rgba = picture(i);
        SDL_UpdateTexture(texture, nullptr, rgba.data(), kSide * 4);
        // Blending for premultiplied alpha: the source is added as it is, over the destination
        // scaled by one minus the source's alpha.
        SDL_SetTextureBlendMode(
            texture, SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
        textures.push_back(texture);
    }
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (const Corners& c : sprites()) {
        // Indices restart in each run, because each SDL_RenderGeometry call gets a pointer to its
        // own run's vertices. Sprite 250 finds 1000 vertices and gets base 0 again; sprite 251
        // gets 4.
        const int base = static_cast<int>(vertices.size() % (kRun * 4));
        for (int k = 0; k < 4; ++k) {
            // SDL's y runs down from the top, so the design's y is flipped: 960 becomes 0.
            vertices.push_back({{c.x[k], kHeight - c.y[k]}, {255, 255, 255, 255}, {c.u[k], c.v[k]}});
        }
        // Two triangles that share the edge between bottom-left and top-right.
        indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
    }
    auto submit = [&] {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (int run = 0; run < kTextures; ++run) {
            // Run 3, for example, starts at vertex 3000 and index 4500.
            SDL_RenderGeometry(renderer, textures[run], vertices.data() + run * kRun * 4, kRun * 4,
                               indices.data() + run * kRun * 6, kRun * 6);
        }
        // SDL queues its commands, so without the flush the GL calls would be made in
        // SDL_RenderPresent, outside the counted part.
        SDL_RenderFlush(renderer);
    };
    submit();
    SDL_RenderPresent(renderer);
    const double start = seconds();
    for (int frame = 0; frame < frames; ++frame) {
        CALLGRIND_TOGGLE_COLLECT;
        submit();
        CALLGRIND_TOGGLE_COLLECT;
        SDL_RenderPresent(renderer);
        glFinish();
    }
    std::printf("sdl: %.3f ms a frame\n", (seconds() - start) * 1000 / frames);
    // Textures go before their renderer, since destroying the renderer frees those it still has
    // and would leave these pointers dangling.
    for (SDL_Texture* texture : textures) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string which = argc > 1 ? argv[1] : "";
    // Text that is not a number reads as 0 and is raised to 1, so the time per frame never divides
    // by zero.
    const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    if (which != "ours" && which != "sdl") {
        std::fprintf(stderr, "usage: %s ours|sdl [FRAMES]\n", argv[0]);
        return 2;
    }
    // Must come before SDL_Init, which picks the driver. A driver already set in the environment
    // is kept.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no SDL video: %s\n", SDL_GetError());
        return 1;
    }
    const int status = which == "ours" ? runOurs(frames) : runSdl(frames);
    SDL_Quit();
    return status;
}
