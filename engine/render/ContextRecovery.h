#pragma once

#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

// What a program does when the GL context it drew with was lost and a new one is current (a phone
// drops its context with its surface): the renderer of the lost context is let go without
// touching GL, a new one takes its place in the director, the cached shader programs are built
// again and the cached textures are read again from the package and uploaded. Other GL objects
// rebuild themselves on their next use. Returns the new renderer, which the caller owns.
std::unique_ptr<Renderer> recoverLostContext(std::unique_ptr<Renderer> lost);

}  // namespace engine
