/*
 * Small helpers for screens: loading pictures, finding nodes by tag, building menu items, and
 * reading the time, the writable path and colours. Pictures are loaded through packagePicture,
 * which resolves the file name in the package first; createMenuItem goes through
 * pictureStarredIfNew on top of that, so that each state's picture can have its own star.
 */
#include "game/utility/Util.h"

#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace utility {

namespace {

engine::Sprite* pictureStarredIfNew(const std::string& name, bool isNew) {
    engine::Sprite* sprite = packagePicture(name);
    if (!sprite || !isNew) return sprite;
    // A star that cannot be loaded is left out and the picture is still returned.
    if (engine::Sprite* star = packagePicture(Util::NEW_ITEM_STAR_PICTURE)) {
        const engine::Size size = sprite->contentSize();
        star->setPosition(size.width, size.height);
        sprite->addChild(star, 0, Util::NEW_ITEM_STAR_TAG);
    }
    return sprite;
}

}  // namespace

void anchorToCenter(engine::Node* node) {
    if (node) node->setAnchorPoint({0.5f, 0.5f});
}

void anchorToBottomLeft(engine::Node* node) {
    if (node) node->setAnchorPoint({0, 0});
}

engine::Sprite* packagePicture(const std::string& file) {
    return engine::Sprite::create(fullPathForFilename(file));
}

engine::Node* Util::getChildByTag(int tag, engine::Node* root) {
    if (!root) return nullptr;
    if (engine::Node* direct = root->getChildByTag(tag)) return direct;
    // The whole subtree of the first child is searched before the second child, so a deep match
    // under the first beats a direct child of the second. The tag of `root` itself is not looked
    // at.
    for (engine::Node* child : root->children()) {
        if (engine::Node* found = getChildByTag(tag, child)) return found;
    }
    return nullptr;
}

std::tm Util::getTime() { return engine::Clock::localTime(engine::Clock::now()); }

const std::string& Util::getWritablePath() { return writableFolder(); }

engine::Color4B Util::getColor(unsigned rgb) {
    // For example 0x12FF8040 gives red 255, green 128 and blue 64; the mask drops the 0x12.
    return {static_cast<std::uint8_t>((rgb >> 16) & 0xff), static_cast<std::uint8_t>((rgb >> 8) & 0xff),
            static_cast<std::uint8_t>(rgb & 0xff), 255};
}

engine::MenuItemSprite* Util::createMenuItem(const std::string& normalPicture,
                                             const std::string& disabledPicture,
                                             engine::MenuCallback callback, bool isNew) {
    engine::Sprite* normal = pictureStarredIfNew(normalPicture, isNew);
    if (!normal) return nullptr;
    // The normal picture is loaded a second time because each state needs its own node. The star
    // is a child of the picture, so it shrinks along with it.
    engine::Sprite* selected = pictureStarredIfNew(normalPicture, isNew);
    selected->setScale(SELECTED_PICTURE_SCALE);
    return engine::MenuItemSprite::create(normal, selected, pictureStarredIfNew(disabledPicture, isNew),
                                          std::move(callback));
}

}  // namespace utility
