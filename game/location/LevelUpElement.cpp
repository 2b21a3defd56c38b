/*
 * Writes the current level into a localized title and passes it, with the level's coins and a
 * fixed layout, to CelebrationElement::init(). It only reads the coin amount and pays nothing out.
 */
#include "game/location/LevelUpElement.h"

#include <cstdio>

#include "game/app/LocalizationManager.h"
#include "game/logic/LevelData.h"

namespace location {
namespace {

// A sign given as 200 by 80 on the 400 by 300 panel gets x = 200 - 100 = 100 and y = 300 - 40 -
// 12.5 = 247.5.
engine::Vec2 levelUpSignPosition(engine::Size panel, engine::Size sign) {
    return {panel.width / 2 - sign.width / 2, panel.height - sign.height / 2 - 12.5f};
}

const CelebrationLayout kLevelUpLayout{
    .panelSize = {400, 300},
    .signPicture = LevelUpElement::SIGN_PICTURE,
    .signScale = 1,
    .signPosition = levelUpSignPosition,
    .amountRowX = 100,
    .titleCentre = {200, 150},
    .titleMargin = 30,
    .panelLeftBase = 200,
    .okButtonPosition = {200, 50},
};

}  // namespace

LevelUpElement* LevelUpElement::create() { return engine::createAutoreleased<LevelUpElement>(); }

bool LevelUpElement::init() {
    logic::LevelData* levels = logic::LevelData::shared();
    // The text is a format taking the level; a text without "%d" shows as it is.
    const std::string format = localization::LocalizationManager::shared()->getLocalizedString(TITLE_TEXT);
    std::string title = format;
    // With "Level %d!" and level 7, the mark is found at 6 and the rest resumes at 8, giving
    // "Level 7!". Only the first "%d" is replaced; other percent signs stay as text.
    if (const std::size_t at = format.find("%d"); at != std::string::npos) {
        title = format.substr(0, at) + std::to_string(levels->getLevel()) + format.substr(at + 2);
    }
    return CelebrationElement::init(kLevelUpLayout, levels->getCoinsForLevelUp(), title);
}

}  // namespace location
