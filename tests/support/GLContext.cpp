/*
 * Builds a hidden SDL window, a GLES2 context on it and a renderer on that, in this order, and
 * stops with a test failure at the first step that fails. The renderer comes last, so its presence
 * tells that the whole chain stands. The director gets only a bare pointer to it; ownership stays
 * here until loseContext() hands it out.
 */
#include "tests/support/GLContext.h"

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/director/Director.h"

namespace testing_support {

GLContext::GLContext(int width, int height) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        // The GL library stays loaded for the whole run (SDL would unload it with each window),
        // so that the leak checker can still name the driver's own allocations at exit.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || SDL_GL_LoadLibrary(nullptr) != 0) {
            ADD_FAILURE() << "SDL video: " << SDL_GetError();
            return;
        }
    }
    // SDL reads these attributes when a window or context is created, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    window_ = SDL_CreateWindow("render test", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window_) {
        ADD_FAILURE() << "SDL window: " << SDL_GetError();
        return;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        ADD_FAILURE() << "GLES2 context: " << SDL_GetError();
        return;
    }
    renderer_ = std::make_unique<engine::Renderer>();
    engine::Director::shared().setRenderer(renderer_.get());
}

GLContext::~GLContext() {
    // The director may hold another renderer by now; only a pointer to this one is cleared.
    if (engine::Director::shared().renderer() == renderer_.get())
        engine::Director::shared().setRenderer(nullptr);
    // Destroyed before the context, so that its destructor can still make GL calls.
    renderer_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
}

// isReady() is false from here until adopt() brings the next renderer.
std::unique_ptr<engine::Renderer> GLContext::loseContext() {
    SDL_GL_DeleteContext(context_);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) ADD_FAILURE() << "GLES2 context: " << SDL_GetError();
    SDL_GL_MakeCurrent(window_, context_);
    return std::move(renderer_);
}

engine::Color4B GLContext::pixel(int x, int y) const {
    std::uint8_t rgba[4] = {};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

}  // namespace testing_support
