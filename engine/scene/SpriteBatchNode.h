#pragma once

#include <string>

#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

// A parent that holds only sprites of its one texture, so that its children go out in a single
// draw call (while they keep the default program and blend). A child that is not a sprite of that
// texture is refused with a warning.
class SpriteBatchNode : public Node {
public:
    // Null, with a warning, when the picture is missing or broken.
    static SpriteBatchNode* create(const std::string& path);
    static SpriteBatchNode* createWithTexture(Texture2D* texture);
    bool init(Texture2D* texture);

    Texture2D* texture() const { return texture_.get(); }

    using Node::addChild;
    void addChild(Node* child, int localZOrder, int tag) override;

private:
    Retained<Texture2D> texture_;
};

}  // namespace engine
