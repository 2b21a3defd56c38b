#include "engine/render/ContextRecovery.h"

#include "engine/director/Director.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

std::unique_ptr<Renderer> recoverLostContext(std::unique_ptr<Renderer> lost) {
    Director& director = Director::shared();
    if (lost) {
        if (director.renderer() == lost.get()) director.setRenderer(nullptr);
        lost->abandonContext();
        lost.reset();
    }
    // The new context number must be in force before anything builds in it.
    auto renderer = std::make_unique<Renderer>();
    ShaderCache::shared().reloadPrograms();
    TextureCache::shared().reloadAllTextures();
    director.setRenderer(renderer.get());
    return renderer;
}

}  // namespace engine
