/*
 * Picks one wish of the pet from the monitor, the saved dirtiness and the meters, and shows it as
 * an icon on a cloud-shaped menu button. setupVisibility() makes the choice and hides the button
 * when there is nothing to show. A click clears the static mustSetupVisibility, hides the button
 * through that same method and leaves a short puff on the parent node. Since the flag is shared by
 * all clouds, a dismissal also holds for clouds built later, until other code sets it to true
 * again.
 */
#include "game/location/InformationCloud.h"

#include <cstdio>

#include "engine/action/Action.h"
#include "engine/action/Animate.h"
#include "engine/action/InstantActions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "game/app/SavedState.h"
#include "game/logic/indicator/IndicatorManager.h"
#include "game/logic/indicator/IndicatorMonitor.h"
#include "game/utility/Util.h"

namespace location {

using logic::indicator::IndicatorMonitor;

// Starts true, so the first cloud of a run looks for a wish. It lives in memory only and is not
// written to the saved state.
bool InformationCloud::mustSetupVisibility = true;

namespace {

constexpr int kPuffFrameCount = 6;

// Gives a new sprite on each call, as every state of the button needs its own picture node; null
// when the picture can't be made.
engine::Sprite* cloudPicture(bool mirrored) {
    engine::Sprite* sprite =
        engine::Sprite::create(utility::fullPathForFilename(InformationCloud::CLOUD_PICTURE));
    if (sprite) sprite->setFlippedX(mirrored);
    return sprite;
}

}  // namespace

InformationCloud* InformationCloud::create(engine::Vec2 menuPosition, bool mirrored) {
    return engine::createAutoreleased<InformationCloud>(menuPosition, mirrored);
}

bool InformationCloud::init(engine::Vec2 menuPosition, bool mirrored) {
    if (!engine::Node::init()) return false;
    menuPosition_ = menuPosition;
    mirrored_ = mirrored;
    engine::Sprite* normal = cloudPicture(mirrored);
    // Only the normal picture is required. The selected and disabled ones may be null, which is
    // why the loops over the three pictures test each of them.
    if (!normal) return false;
    menuItemSprite =
        engine::MenuItemSprite::create(normal, cloudPicture(mirrored), cloudPicture(mirrored),
                                       [this](engine::MenuItem* sender) { onInformationCloudClick(sender); });
    engine::Menu* menu = engine::Menu::create({menuItemSprite.get()});
    menu->setPosition(menuPosition);
    addChild(menu, MENU_Z_ORDER);
    setupVisibility();
    return true;
}

bool InformationCloud::isVisible() const { return menuItemSprite->isVisible(); }

// The first match wins: toilet, then dirtiness, then a critical meter. A pet that is both dirty
// and critically hungry gets the shower icon.
void InformationCloud::setupVisibility() {
    // After a dismissal only the button is hidden; the icon and iconPicture_ keep their last
    // values.
    if (!mustSetupVisibility) {
        menuItemSprite->setVisible(false);
        return;
    }
    // The old icon goes before the new choice, or a second one would be laid over it. On the path
    // without a wish this also leaves iconPicture_ empty.
    removeInfoItem();
    IndicatorMonitor* monitor = IndicatorMonitor::shared();
    // The monitor's state may be up to a second old (and at launch it has not looked yet): the
    // cloud decides on the meters as they are now.
    monitor->checkIndicators();
    if (monitor->isCharacterWantsRestroom()) {
        addInfoItem(TOILET_ICON);
    } else if (savedstate::get(savedstate::DIRTINESS_STATE) >= 1) {
        addInfoItem(SHOWER_ICON);
    } else if (monitor->getCharacterState() != IndicatorMonitor::STATE_CRITICAL) {
        menuItemSprite->setVisible(false);
        return;
    } else {
        addIndicatorInfoItem();
    }
    menuItemSprite->setVisible(true);
}

// Adds the icon to each picture of the button, so it stays in view while the button is pressed or
// disabled. It doesn't remove an earlier icon: call removeInfoItem() first.
void InformationCloud::addInfoItem(const std::string& picturePath) {
    engine::Node* normal = menuItemSprite->normalImage();
    const engine::Size size = normal->contentSize();
    for (engine::Node* picture : {normal, menuItemSprite->selectedImage(), menuItemSprite->disabledImage()}) {
        if (!picture) continue;
        engine::Sprite* icon = engine::Sprite::create(utility::fullPathForFilename(picturePath));
        if (!icon) return;
        // The centre comes from the normal picture for all three: on a 120 by 80 cloud the icon
        // stands at (60, 40).
        icon->setPosition(size.width / 2, size.height / 2);
        picture->addChild(icon, 0, ICON_TAG);
    }
    iconPicture_ = picturePath;
}

void InformationCloud::addIndicatorInfoItem() {
    using common::indicator::IndicatorType;
    const std::pair<IndicatorType, const char*> order[] = {{IndicatorType::HEALTH, HEALTH_ICON},
                                                           {IndicatorType::SATIETY, FOOD_ICON},
                                                           {IndicatorType::ENERGY, SLEEP_ICON},
                                                           {IndicatorType::FUN, PLAY_ICON}};
    logic::indicator::IndicatorManager* meters = logic::indicator::IndicatorManager::shared();
    // Stops at the first meter at or below the critical value: with health fine and both satiety
    // and energy critical, the food icon is shown. If no meter qualifies, no icon is added.
    for (const auto& [type, icon] : order) {
        logic::indicator::Indicator* meter = meters->getIndicatorForType(type);
        if (meter && meter->getValue() <= IndicatorMonitor::CRITICAL_POINT_VALUE) {
            addInfoItem(icon);
            return;
        }
    }
}

void InformationCloud::removeInfoItem() {
    for (engine::Node* picture :
         {menuItemSprite->normalImage(), menuItemSprite->selectedImage(), menuItemSprite->disabledImage()}) {
        if (picture) picture->removeChildByTag(ICON_TAG);
    }
    iconPicture_.clear();
}

void InformationCloud::onInformationCloudClick(engine::MenuItem* /*sender*/) {
    // Must be cleared before setupVisibility(), which then takes its early exit and hides the
    // button instead of choosing a wish again.
    mustSetupVisibility = false;
    setupVisibility();
    // Plays even if the button was hidden already, so rooms check isVisible() before they call
    // this with a null sender.
    playAnimationDisappearing();
}

void InformationCloud::playAnimationDisappearing() {
    engine::Node* room = parent();
    if (!room) return;
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::shared();
    cache.addSpriteFramesWithFile(utility::fullPathForFilename(PUFF_FRAMES),
                                  utility::fullPathForFilename(PUFF_TEXTURE));
    std::vector<std::string> names;
    char name[32];
    // The frame names count from 1 with four digits, DesiresSFX0001 to DesiresSFX0006; at 0.04 s
    // each the puff lasts 0.24 s.
    for (int frame = 1; frame <= kPuffFrameCount; ++frame) {
        std::snprintf(name, sizeof name, "DesiresSFX%04d", frame);
        names.emplace_back(name);
    }
    engine::Sprite* puff = engine::Sprite::createWithSpriteFrameName(names.front());
    engine::Animation* animation = engine::Animation::createWithSpriteFrameNames(names, PUFF_FRAME_SECONDS);
    if (!puff || !animation) return;
    puff->setFlippedX(mirrored_);
    puff->setPosition(menuPosition_);
    room->addChild(puff, MENU_Z_ORDER);
    // The puff is a child of the room, not of the cloud, and takes itself off once the frames have
    // run.
    puff->runAction(
        engine::Sequence::create({engine::Animate::create(animation), engine::RemoveSelf::create()}));
}

}  // namespace location
