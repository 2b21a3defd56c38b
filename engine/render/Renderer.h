#pragma once

namespace engine {

class Node;

// Draws frames with OpenGL ES 2.0 into the current context.
class Renderer {
public:
    // Clears the frame, sets the viewport and projection from the director, draws the tree.
    void renderScene(Node& scene);
};

}  // namespace engine
