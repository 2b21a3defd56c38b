#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include "engine/director/Director.h"
#include "engine/scene/Node.h"

namespace engine {

void Renderer::renderScene(Node& scene) {
    const Director& director = Director::shared();
    const Size frame = director.frameSize();
    glViewport(0, 0, static_cast<GLsizei>(frame.width), static_cast<GLsizei>(frame.height));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    scene.visit(*this, AffineTransform::identity(), DisplayState{});
}

}  // namespace engine
