/*
 * Keeps a batch to one texture: init refuses null and holds the texture, and addChild compares new
 * children against it.
 */
#include "engine/scene/SpriteBatchNode.h"

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& path) {
    return createWithTexture(TextureCache::shared().addImage(path));
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture) {
    return createAutoreleased<SpriteBatchNode>(texture);
}

bool SpriteBatchNode::init(Texture2D* texture) {
    if (!texture) return false;
    texture_ = texture;
    return true;
}

void SpriteBatchNode::addChild(Node* child, int localZOrder, int tag) {
    const auto* sprite = dynamic_cast<const Sprite*>(child);
    // A null child fails the cast and is refused too. Textures are compared by pointer, and only
    // at this moment, not when a child changes its texture later.
    if (!sprite || sprite->texture() != texture_.get()) {
        logWarning("a sprite batch node takes only sprites of its own texture");
        return;
    }
    Node::addChild(child, localZOrder, tag);
}

}  // namespace engine
