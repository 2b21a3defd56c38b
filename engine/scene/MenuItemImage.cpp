/*
 * Turns picture paths into sprites and hands them to MenuItemSprite, which does the showing and
 * swapping.
 */
#include "engine/scene/MenuItemImage.h"

#include "engine/scene/Sprite.h"

namespace engine {
namespace {

// Gives null for an empty path without attempting a load, and MenuItemSprite accepts null for the
// selected and disabled pictures.
Sprite* pictureOrNothing(const std::string& path) { return path.empty() ? nullptr : Sprite::create(path); }

}  // namespace

MenuItemImage* MenuItemImage::create(const std::string& normalPath, const std::string& selectedPath,
                                     MenuCallback callback) {
    return create(normalPath, selectedPath, "", std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normalPath, const std::string& selectedPath,
                                     const std::string& disabledPath, MenuCallback callback) {
    return createAutoreleased<MenuItemImage>(normalPath, selectedPath, disabledPath, std::move(callback));
}

bool MenuItemImage::init(const std::string& normalPath, const std::string& selectedPath,
                         const std::string& disabledPath, MenuCallback callback) {
    Sprite* normal = Sprite::create(normalPath);
    // The && stops at a missing normal sprite, so init fails before the other two pictures are
    // loaded.
    return normal && MenuItemSprite::init(normal, pictureOrNothing(selectedPath),
                                          pictureOrNothing(disabledPath), std::move(callback));
}

}  // namespace engine
