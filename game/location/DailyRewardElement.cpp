/*
 * Collects the day's reward from the player, then passes the amount, a localized title and a fixed
 * layout to CelebrationElement::init(), which sets up the pop-up.
 */
#include "game/location/DailyRewardElement.h"

#include "game/app/LocalizationManager.h"
#include "game/logic/Player.h"

namespace location {
namespace {

// A sign given as 200 by 80 on the 500 by 300 panel gets x = 250 - 100 + 15 = 165 and y = 300 - 40
// - 12.5 = 247.5.
engine::Vec2 dailyRewardSignPosition(engine::Size panel, engine::Size sign) {
    return {panel.width / 2 - sign.width / 2 + 15, panel.height - sign.height / 2 - 12.5f};
}

const CelebrationLayout kDailyRewardLayout{
    .panelSize = {500, 300},
    .signPicture = DailyRewardElement::SIGN_PICTURE,
    .signScale = 0.5f,
    .signPosition = dailyRewardSignPosition,
    .amountRowX = 186.66667f,
    .titleCentre = {265, 125},
    .titleMargin = 60,
    .panelLeftBase = 250,
    .okButtonPosition = {250, 50},
};

}  // namespace

DailyRewardElement* DailyRewardElement::create() { return engine::createAutoreleased<DailyRewardElement>(); }

bool DailyRewardElement::init() {
    // Collected before the base is set up, because the panel shows this amount.
    const int coins = logic::Player::shared().collectDailyReward();
    return CelebrationElement::init(
        kDailyRewardLayout, coins,
        localization::LocalizationManager::shared()->getLocalizedString(TITLE_TEXT));
}

}  // namespace location
