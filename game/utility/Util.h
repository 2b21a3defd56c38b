#pragma once

#include <ctime>
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/MenuItem.h"

namespace engine {
class Node;
}

namespace utility {

// The engine's full path of a package file; every picture, font and data file is opened through it.
std::string fullPathForFilename(const std::string& name);

void anchorToCenter(engine::Node* node);
void anchorToBottomLeft(engine::Node* node);

// Shared operations of every screen.
class Util {
public:
    // The star that marks a menu item as new, on each of its pictures.
    static constexpr int NEW_ITEM_STAR_TAG = 50018;
    static constexpr const char* NEW_ITEM_STAR_PICTURE = "shop/shopMain/StarNewItemsSmall.png";
    static constexpr float SELECTED_PICTURE_SCALE = 0.9f;

    // Depth first: a direct child of `root` with the tag wins; otherwise the children are searched
    // the same way in child order and the first hit is returned. Null when none has it.
    static engine::Node* getChildByTag(int tag, engine::Node* root);

    // The current local calendar time (from the engine's clock).
    static std::tm getTime();

    // The writable folder, ending in "/". The engine is asked up to 30 times until its answer is an
    // existing folder; the answer is then reused for as long as that folder exists.
    static const std::string& getWritablePath();

    // 0xRRGGBB to a colour with alpha 255; bits above 23 are ignored.
    static engine::Color4B getColor(unsigned rgb);

    // A button of three pictures: normal, selected (the normal picture at SELECTED_PICTURE_SCALE)
    // and disabled; with `isNew`, each carries the new-item star centred on its top-right corner.
    // Null when the normal picture cannot be read.
    static engine::MenuItemSprite* createMenuItem(const std::string& normalPicture,
                                                  const std::string& disabledPicture,
                                                  engine::MenuCallback callback, bool isNew);
};

}  // namespace utility
