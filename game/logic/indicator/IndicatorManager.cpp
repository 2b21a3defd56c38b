/*
 * Builds and owns the meters, one per indicator type, all with the same range. Each gets an icon
 * and a settings key chosen by its type; the level meter carries a text label where the needs
 * carry pictures. Other code reaches the meters through the shared instance.
 */
#include "game/logic/indicator/IndicatorManager.h"

#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/app/PackageFiles.h"
#include "game/app/SavedState.h"
#include "game/logic/LevelData.h"

namespace logic::indicator {

using common::indicator::IndicatorType;

namespace {

engine::Node* createIcon(IndicatorType type) {
    engine::Sprite* icon =
        engine::Sprite::create(utility::fullPathForFilename(IndicatorManager::iconPictureForType(type)));
    // A picture that can't be created yields null, which Indicator accepts as no icon.
    if (icon) icon->setAnchorPoint({0, 0});
    return icon;
}

// The text is the level at the moment of the call; nothing here updates it later.
engine::Node* createLevelLabel() {
    engine::Label* label =
        engine::Label::create(std::to_string(LevelData::shared()->getLevel()),
                              IndicatorManager::LEVEL_LABEL_FONT, 0, engine::TextAlignment::Center);
    if (!label) return nullptr;
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(38, 38);
    label->setTag(IndicatorManager::LEVEL_LABEL_TAG);
    return label;
}

}  // namespace

// Built on the first call, which reads the level, the pictures and the stored meters, so those
// must be ready by then.
IndicatorManager* IndicatorManager::shared() {
    static IndicatorManager instance;
    return &instance;
}

IndicatorManager::IndicatorManager() {
    std::map<IndicatorType, engine::Node*> icons;
    for (IndicatorType type : common::indicator::NEED_INDICATOR_TYPES) icons[type] = createIcon(type);
    icons[IndicatorType::LEVEL] = createLevelLabel();
    for (IndicatorType type : common::indicator::ALL_INDICATOR_TYPES) {
        // The icons are made first because each Indicator takes its own in the constructor. A type
        // without an entry in the map would get null from operator[].
        indicators_[type] =
            std::make_unique<Indicator>(MINIMUM_VALUE, MAXIMUM_VALUE, icons[type], keyForType(type));
    }
}

// The manager keeps ownership, so callers must not delete the result.
Indicator* IndicatorManager::getIndicatorForType(IndicatorType type) const {
    auto found = indicators_.find(type);
    return found == indicators_.end() ? nullptr : found->second.get();
}

// Writes the values held in memory, without a fresh read first.
void IndicatorManager::saveData() const {
    for (const auto& [type, indicator] : indicators_) indicator->saveValue();
}

// The names come from the savedstate keys, so the meters share their entries with code using those
// keys directly.
const char* IndicatorManager::keyForType(IndicatorType type) {
    switch (type) {
        case IndicatorType::FUN: return savedstate::FUN_INDICATOR.name;
        case IndicatorType::SATIETY: return savedstate::SATIETY_INDICATOR.name;
        case IndicatorType::HEALTH: return savedstate::HEALTH_INDICATOR.name;
        case IndicatorType::ENERGY: return savedstate::ENERGY_INDICATOR.name;
        case IndicatorType::LEVEL: return savedstate::LEVEL_INDICATOR.name;
    }
    return "";
}

const char* IndicatorManager::iconPictureForType(IndicatorType type) {
    switch (type) {
        case IndicatorType::FUN: return "hud/PictFun.png";
        case IndicatorType::SATIETY: return "hud/PictHunger.png";
        case IndicatorType::HEALTH: return "hud/PictHealth.png";
        case IndicatorType::ENERGY: return "hud/PictEnergy.png";
        case IndicatorType::LEVEL: return "";
    }
    return "";
}

}  // namespace logic::indicator
