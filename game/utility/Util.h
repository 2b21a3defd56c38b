#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/MenuItem.h"
#include "game/app/PackageFiles.h"

namespace engine {
class Array;
class Dictionary;
class Node;
class Sprite;
}  // namespace engine

namespace Puppet {
class PuppetNode;
}

namespace utility {

void anchorToCenter(engine::Node* node);
void anchorToBottomLeft(engine::Node* node);
// A sprite of the package's picture `file`; null when it cannot be read.
engine::Sprite* packagePicture(const std::string& file);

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

    // The writable folder (writableFolder).
    static const std::string& getWritablePath();

    // 0xRRGGBB to a colour with alpha 255; bits above 23 are ignored.
    static engine::Color4B getColor(unsigned rgb);

    // A button of three pictures: normal, selected (the normal picture at SELECTED_PICTURE_SCALE)
    // and disabled; with `isNew`, each carries the new-item star centred on its top-right corner.
    // Null when the normal picture cannot be read.
    static engine::MenuItemSprite* createMenuItem(const std::string& normalPicture,
                                                  const std::string& disabledPicture,
                                                  engine::MenuCallback callback, bool isNew);

    // ---- Dressing the pet and furnishing the rooms (UtilDressing.cpp) ----
    // They read the live shop catalogues and change only the pet's node or the room's nodes.

    // The pet's body sprite: it carries the body colour and shows the dirt.
    static constexpr const char* BODY_SPRITE_NAME = "Character50%_240x239.png";

    // The pet as every screen starts it, before its clothes go on: the pictures only the wardrobe's
    // items show are hidden and the body takes its default colour.
    static void showBareCharacter(Puppet::PuppetNode* node);
    // Puts on the worn item of every wearable type.
    static void updateCharacterSprites(Puppet::PuppetNode* node);
    // The first item that is worn and has patterns.
    static void updateSprites(engine::Dictionary* itemDictionary, Puppet::PuppetNode* node);
    // Each pattern's picture replaces its sprite, which is then shown.
    static void updateNodeSprites(engine::Array* patterns, Puppet::PuppetNode* node);
    // One picture for every pattern's sprite (the blank picture takes clothes off).
    static void replaceSpritesWithPng(engine::Array* patterns, Puppet::PuppetNode* node,
                                      const std::string& picturePath);
    // Tints the pet with the colours of every worn item.
    static void updateCharacterColors(Puppet::PuppetNode* node);
    // The base, then the pattern colours of the first worn item that is owned.
    static void updateColorsForItemDictionary(engine::Dictionary* itemDictionary, Puppet::PuppetNode* node);
    // Every owned colour entry in use, in order: later entries win on a shared sprite.
    static void updateColorsForPatternDictionary(engine::Dictionary* colorDictionary,
                                                 Puppet::PuppetNode* node);
    static void updateColorsForColorArray(engine::Array* colors, Puppet::PuppetNode* node);
    // `hex` is six hexadecimal digits, red first.
    static void colorNodeSprites(const std::string& hex, const std::string& spriteName,
                                 Puppet::PuppetNode* node);
    static void resumeWithColor(engine::Color4B color, engine::Array* colors, Puppet::PuppetNode* node);
    // The body picture for the stored dirt state, keeping the body colour.
    static void updateDirtinessState(Puppet::PuppetNode* node);
    // The pet grows from 0.7 at level 0 to full size at level 20.
    static void updateCharacterSize(Puppet::PuppetNode* node);

    // Puts the chosen (else the default) item of each interior type onto the room's placeholders.
    static void updateLayerElements(engine::Node* layer, const std::vector<std::string>& interiorTypes);
    static void updateLayerElementsForItemDictionary(engine::Dictionary* itemDictionary, engine::Node* layer);
    // Each pattern's picture takes the place, z-order and rotation of the node tagged
    // "TagToReplace", which leaves the room.
    static void updateLayerElementsForPatternArray(engine::Array* patterns, engine::Node* layer);

    // ---- Advertising between screens (UtilInterstitial.cpp) ----

    // Nothing before the tutorial is completed. Otherwise the levels are checked first: a level-up
    // is pending while the level changed upwards to a level other than 1. With `offerWall` the
    // host's offer wall is shown unless a level-up is pending; without, the host's video
    // interstitial is shown only when one is pending.
    static void showInterstitial(bool offerWall);
};

}  // namespace utility
