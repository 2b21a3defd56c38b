#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

struct SDL_Window;

namespace testing_support {

// A real OpenGL ES 2.0 context for render tests, with no display: SDL's offscreen video driver
// (SDL_VIDEODRIVER=offscreen, which ctest sets) makes an EGL pbuffer window, and Mesa's llvmpipe
// draws into it in software. Asking SDL for the ES profile 2.0 with 8 stencil bits is enough there:
// Mesa answers with an ES 3.x context, which runs ES 2.0 code unchanged.
//
// The context draws into the window's default framebuffer of the given pixel size and holds an
// engine::Renderer that it hands to the director, so Director::drawFrame really draws. SDL is only
// linked into test folders named "render".
class GLContext {
public:
    GLContext(int width, int height);
    ~GLContext();
    GLContext(const GLContext&) = delete;
    GLContext& operator=(const GLContext&) = delete;

    // False, with the reason in a test failure, when SDL could not give a context.
    bool isReady() const { return renderer_ != nullptr; }
    engine::Renderer& renderer() { return *renderer_; }

    // What a phone does with its surface: the GL context is dropped and a new one made current,
    // without a word to the engine. The renderer of the lost context is handed over (the director
    // still holds it); adopt() takes the one that replaces it.
    std::unique_ptr<engine::Renderer> loseContext();
    void adopt(std::unique_ptr<engine::Renderer> renderer) { renderer_ = std::move(renderer); }

    // The pixel (x, y) of the last frame drawn, counted from the bottom-left corner.
    engine::Color4B pixel(int x, int y) const;

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<engine::Renderer> renderer_;
};

}  // namespace testing_support
