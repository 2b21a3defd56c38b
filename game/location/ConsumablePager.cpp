/*
 * Shows one consumable of a stock in the room, with arrows to its usable neighbours, or a buy
 * button when there is nothing to show. The rotator holds the current index and the counts; the
 * pager moves that index and redraws from it. What it draws becomes a child of the room, and the
 * item and the buy button are found again by tag. The arrows are made only by build and turnTo, so
 * one of these comes before paging.
 */
#include "game/location/ConsumablePager.h"

#include "engine/core/Log.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "game/utility/Util.h"

namespace location {

namespace {

// The left arrow is the same picture mirrored.
engine::Sprite* arrowPicture(bool mirrored, float scale) {
    engine::Sprite* picture = engine::Sprite::create(ConsumablePager::ARROW_PICTURE);
    if (!picture) return nullptr;
    picture->setFlippedX(mirrored);
    picture->setScale(scale);
    return picture;
}

}  // namespace

ConsumablePager::ConsumablePager(engine::Node* room, const std::string& consumableType, Places places,
                                 BuyButtonFactory buyButton)
    : room_(room),
      rotator_(Rotator::createWithConsumableType(consumableType)),
      places_(places),
      buyButton_(std::move(buyButton)) {}

ConsumablePager::~ConsumablePager() = default;

engine::Sprite* ConsumablePager::item() const {
    // Null when no item is shown or the child with this tag is not a sprite.
    return dynamic_cast<engine::Sprite*>(room_->getChildByTag(TAG_ITEM));
}

void ConsumablePager::returnItemHome() {
    engine::Sprite* shown = item();
    if (!shown) return;
    // Restores the place and the order that showItem gave it.
    shown->setPosition(places_.item);
    shown->setLocalZOrder(places_.itemZOrder);
}

void ConsumablePager::build() {
    if (rotator_->containerSize() == 0) {
        showBuyButton();
        return;
    }
    rotator_->setToFirst();
    // The first good may be used up: with counts 0, 0, 3 this moves to index 2. If the count is
    // still below one after that, the whole stock is spent.
    if (rotator_->consumableCount() < 1) rotator_->setToIndex(rotator_->getNextUsableConsumableIndex());
    if (rotator_->consumableCount() < 1) {
        room_->removeChildByTag(TAG_ITEM);
        // Arrows left from an earlier build would otherwise stay visible.
        updateArrows();
        showBuyButton();
        return;
    }
    // Reused on a rebuild, so arrows do not pile up in the room.
    if (!leftArrow_) leftArrow_ = createArrow(true);
    if (!rightArrow_) rightArrow_ = createArrow(false);
    updateArrows();
    showItem();
}

void ConsumablePager::turnTo(const std::string& picture) {
    for (int index = 0; index < rotator_->containerSize(); ++index) {
        const VisibleElements* record = rotator_->getConsumableData(index);
        // Matches the tail of the path and stops at the first hit, so the caller passes enough of
        // the path to be unambiguous. No match leaves the pager as it was.
        if (!record || !record->picturePath.ends_with(picture)) continue;
        rotator_->setToIndex(index);
        if (!leftArrow_) leftArrow_ = createArrow(true);
        if (!rightArrow_) rightArrow_ = createArrow(false);
        updateArrows();
        if (rotator_->consumableCount() >= 1) {
            showItem();
        } else {
            // A used-up good stays the current one but shows the buy button, and the arrows still
            // lead to its usable neighbours.
            room_->removeChildByTag(TAG_ITEM);
            showBuyButton();
        }
        return;
    }
}

void ConsumablePager::clear() {
    // Goes through the members' addresses so that they can be nulled; build and turnTo create an
    // arrow only where the member is null.
    for (engine::Menu** arrow : {&leftArrow_, &rightArrow_}) {
        if (*arrow) (*arrow)->removeFromParent();
        *arrow = nullptr;
    }
    room_->removeChildByTag(TAG_ITEM);
}

// Does not check that a neighbour exists: the arrow is hidden when there is none, and useCurrent
// asks first.
void ConsumablePager::pageLeft() { pageTo(rotator_->getPreviousUsableConsumableIndex()); }

void ConsumablePager::pageRight() { pageTo(rotator_->getNextUsableConsumableIndex()); }

void ConsumablePager::hideArrows() {
    for (engine::Menu* arrow : {leftArrow_, rightArrow_}) {
        // Lasts until the next updateArrows, which sets visibility from the stock again.
        if (arrow) arrow->setVisible(false);
    }
}

void ConsumablePager::useCurrent() {
    // Fetched before the count drops and still used after it, so the decrease must leave the
    // record valid.
    const VisibleElements* record = rotator_->getConsumableData();
    if (!record) return;
    rotator_->decreaseConsumable(1);
    Goods::ApplyEffects(*record);
    if (rotator_->consumableCount() >= 1) return;
    // The previous good is preferred: with counts 2, 1, 4 at index 1, using the last one moves to
    // index 0.
    if (rotator_->hasPreviousUsableConsumable()) {
        pageLeft();
    } else if (rotator_->hasNextUsableConsumable()) {
        pageRight();
    } else {
        room_->removeChildByTag(TAG_ITEM);
        updateArrows();
        showBuyButton();
    }
}

engine::Menu* ConsumablePager::createArrow(bool left) {
    engine::MenuItemSprite* button = engine::MenuItemSprite::create(
        arrowPicture(left, 1), arrowPicture(left, utility::Util::SELECTED_PICTURE_SCALE),
        arrowPicture(left, 1), [this, left](engine::MenuItem*) {
            if (left) {
                pageLeft();
            } else {
                pageRight();
            }
        });
    if (!button) {
        engine::logWarning("stock pager: no arrow picture %s", ARROW_PICTURE);
        return nullptr;
    }
    engine::Menu* menu = engine::Menu::create({button});
    menu->setPosition(left ? places_.leftArrow : places_.rightArrow);
    room_->addChild(menu, ARROW_Z_ORDER);
    return menu;
}

void ConsumablePager::showItem() {
    // The item and the buy button exclude each other, and both go before the new picture is
    // loaded, even if that then fails.
    room_->removeChildByTag(TAG_ITEM);
    room_->removeChildByTag(places_.buyButtonTag);
    engine::Sprite* shown = engine::Sprite::create(rotator_->getConsumablePicturePath());
    if (!shown) {
        engine::logWarning("stock pager: no picture for %s", rotator_->getSettingsKey().c_str());
        return;
    }
    shown->setPosition(places_.item);
    room_->addChild(shown, places_.itemZOrder, TAG_ITEM);
}

void ConsumablePager::showBuyButton() {
    // Repeated calls keep the button already there.
    if (room_->getChildByTag(places_.buyButtonTag)) return;
    // The factory may be empty or give null; both end in the warning.
    engine::MenuItem* button = buyButton_ ? buyButton_() : nullptr;
    if (!button) {
        engine::logWarning("stock pager: no buy button");
        return;
    }
    engine::Menu* menu = engine::Menu::create({button});
    menu->setPosition(places_.buyButton);
    room_->addChild(menu, BUY_BUTTON_Z_ORDER, places_.buyButtonTag);
}

void ConsumablePager::updateArrows() {
    // An arrow is null if build found no stock or its picture was missing.
    if (leftArrow_) leftArrow_->setVisible(rotator_->hasPreviousUsableConsumable());
    if (rightArrow_) rightArrow_->setVisible(rotator_->hasNextUsableConsumable());
}

void ConsumablePager::pageTo(int index) {
    // Comes first, because both calls below read the rotator's current index.
    rotator_->setToIndex(index);
    showItem();
    updateArrows();
}

}  // namespace location
