#pragma once

#include <SDL2/SDL.h>

#include <cstdlib>
#include <memory>

#include "engine/director/Director.h"
#include "engine/render/Renderer.h"

namespace bench {

// A hidden window with a GLES2 context (a stencil, no waiting for the display) and our renderer
// in it, on SDL's video, which the caller starts.
class GLWindow {
public:
    GLWindow() = default;
    GLWindow(const GLWindow&) = delete;
    GLWindow& operator=(const GLWindow&) = delete;
    ~GLWindow() { close(); }

    // False when SDL gives no context (SDL_GetError says why).
    bool open(const char* title, int width, int height) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        window_ = SDL_CreateWindow(title, 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
        if (!context_) return false;
        SDL_GL_SetSwapInterval(0);
        renderer_ = std::make_unique<engine::Renderer>();
        return true;
    }
    void close() {
        renderer_.reset();
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
        context_ = nullptr;
        window_ = nullptr;
    }
    void makeCurrent() const { SDL_GL_MakeCurrent(window_, context_); }
    void swap() const { SDL_GL_SwapWindow(window_); }

    SDL_Window* window() const { return window_; }
    engine::Renderer* renderer() const { return renderer_.get(); }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<engine::Renderer> renderer_;
};

// For a benchmark's whole run: SDL's video on its offscreen driver (Mesa's software rasteriser,
// unless SDL_VIDEODRIVER asks for another), a 540 × 960 GLWindow, and the director drawing with
// its renderer. renderer() is null when there is no context.
class OffscreenGL {
public:
    OffscreenGL() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_Init(SDL_INIT_VIDEO) != 0 || !window_.open("bench", 540, 960)) return;
        engine::Director::shared().setRenderer(window_.renderer());
    }
    OffscreenGL(const OffscreenGL&) = delete;
    OffscreenGL& operator=(const OffscreenGL&) = delete;
    ~OffscreenGL() {
        engine::Director::shared().reset();
        engine::Director::shared().setRenderer(nullptr);
        window_.close();
        SDL_Quit();
    }
    engine::Renderer* renderer() const { return window_.renderer(); }
    const GLWindow& window() const { return window_; }

private:
    GLWindow window_;
};

}  // namespace bench
