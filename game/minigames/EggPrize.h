#pragma once

#include <array>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/data/Dictionary.h"
#include "game/logic/Player.h"

namespace Puppet {
class PuppetNode;
}

// The egg game's prize: a wearable of the shop's catalogue together with a base or a pattern colour
// of it that the player does not own yet. Drawing changes nothing; the egg's break gives it and the
// put-on button wears it, both through the player's model.
class EggPrize {
public:
    static constexpr std::array<const char*, 5> TYPES = {"WEARABLE_HAT", "WEARABLE_SCARF", "WEARABLE_GLOVES",
                                                         "WEARABLE_BOOTS", "WEARABLE_EYEGLASSES"};
    static constexpr int MOST_ATTEMPTS = 10000;
    static constexpr int COLOUR_DRAWS = 20;

    // False when no attempt found an item with a locked colour.
    bool draw();
    // The item in its two colours; no item when nothing was found.
    logic::Player::Wearable wearable() const;
    // The pet wears the item in its colours.
    void dress(Puppet::PuppetNode* node) const;

    bool found() const { return item_ != nullptr; }
    engine::Dictionary* item() const { return item_.get(); }
    engine::Dictionary* items() const { return items_.get(); }
    const std::string& baseColorKey() const { return baseColorKey_; }
    const std::string& patternColorKey() const { return patternColorKey_; }
    engine::Color4B baseColor() const { return baseColor_; }
    engine::Color4B patternColor() const { return patternColor_; }

private:
    // A random key of the dictionary whose entry has "IsLocked" true, within 20 draws.
    static bool findLockedColor(const engine::Dictionary* colours, std::string& key);
    static std::string randomKey(const engine::Dictionary* dictionary);
    static engine::Color4B colourOf(const engine::Dictionary* entry, const char* what);

    std::string type_;
    engine::Retained<engine::Dictionary> items_;
    engine::Retained<engine::Dictionary> item_;
    std::string baseColorKey_;
    std::string patternColorKey_;
    engine::Color4B baseColor_;
    engine::Color4B patternColor_;
};
