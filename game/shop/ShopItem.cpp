/*
 * Builds one table row as a small tree of nodes under a divider sprite and fits that tree to the
 * screen. Construction makes the root, then the picture, the title and the line of effects below
 * it; setHandlers comes afterwards and adds the two buttons, whose visibility depends on the
 * player's level. The good is borrowed and is read again in setHandlers, so it must outlive that
 * call. Creation can fail at several points, so node pointers are tested before use, and a missing
 * root or good leaves the row without content.
 */
#include "game/shop/ShopItem.h"

#include <cstdlib>

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "game/app/LocalizationManager.h"
#include "game/logic/Goods.h"
#include "game/utility/Util.h"

namespace {

constexpr const char* kDivider = "ShopDivider.png";
constexpr const char* kTitleFont = "FoodTitle.fnt";
constexpr const char* kEffectFont = "FoodDescription.fnt";
constexpr const char* kBuyButton = "ButGreenBuy1.png";
constexpr const char* kCoin = "PictShopCoin.png";
constexpr const char* kRowPriceFont = "WhiteOk.fnt";
constexpr const char* kLockedButton = "PictLocked.png";
constexpr const char* kRowLevelFont = "LockedLevel.fnt";
// Fun, health and energy show from this much on; satiety from this much either way.
constexpr int kShownEffect = 5;
// The title's room, from its left end to just before the buy button, as a share of the row's
// width: long names keep the size of short ones.
constexpr float kTitleWidth = 0.6f;
// Between one effect's label and the next effect's icon.
constexpr float kEffectGap = 4;

std::string itemRowFile(const char* name) { return utility::fullPathForFilename(ShopItem::ImagePath + name); }

// "+20%", "-10%", "0%": the sign only for a gain.
std::string effectText(int value, const std::string& description) {
    // A negative number brings its own minus from to_string, so the prefix is needed just for
    // gains.
    return (value > 0 ? "+" : "") + std::to_string(value) + description;
}

// The good's name in the player's language where the texts have one, else the catalogue's.
std::string displayName(const VisibleElements& good) {
    // With no slash in the path, find_last_of gives npos, and npos + 1 wraps to 0, so the whole
    // path is taken as the file name.
    const std::string stem = good.picturePath.substr(good.picturePath.find_last_of('/') + 1);
    // The key uses the file name up to its first dot: a path such as "a/b/Apple.png" gives
    // "Shop_Good_Apple". Renaming a picture therefore also changes which text is looked up.
    const std::string key = "Shop_Good_" + stem.substr(0, stem.find('.'));
    const std::string localized = localization::LocalizationManager::shared()->getLocalizedString(key);
    // An empty result counts as "no translation" and falls back to the catalogue's name.
    return localized.empty() ? good.name : localized;
}

}  // namespace

const std::string ShopItem::ImagePath = "shop/temp_goods/";
const std::string ShopItem::FontPath = "shop/temp_goods/";

MiniIcon::MiniIcon(engine::Node* parent, const std::string& iconPath, const std::string& text,
                   const std::string& fontPath)
    : icon_(VisualObject<engine::Sprite>::Sprite(parent, iconPath)),
      label_(VisualObject<engine::Label>::BMLabel(parent, text, fontPath)) {
    // With the anchor at the left middle, a position means the left end of the node; PutIcon and
    // GetEndPosition both count on this.
    if (icon_) icon_->setAnchorPoint({0, 0.5f});
    if (label_) label_->setAnchorPoint({0, 0.5f});
}

// Works from left to right: `right` starts at the given x and moves past the icon if there is one.
// An icon 40 wide and 40 high at x 100 puts the label at x 140, and a label 20 high is scaled by
// 2. Without an icon the label itself starts at `start`.
void MiniIcon::PutIcon(engine::Vec2 start) {
    float height = 0, right = start.x;
    if (icon_) {
        icon_->setPosition(start);
        const engine::Size size = VisualObject<engine::Sprite>::GetRealSize(icon_);
        height = size.height;
        right += size.width;
    }
    if (!label_) return;
    const float labelHeight = label_->contentSize().height;
    // Both heights must be positive: this avoids a division by zero, and a missing icon leaves the
    // label's scale alone instead of shrinking it to nothing.
    if (height > 0 && labelHeight > 0) label_->setScale(height / labelHeight);
    label_->setPosition(right, start.y);
}

// Call it after PutIcon, since it reads the label's position and scaled width. Without a label,
// `end` keeps the value the caller passed in.
void MiniIcon::GetEndPosition(engine::Vec2& end) const {
    if (!label_) return;
    end = {label_->position().x + VisualObject<engine::Label>::GetRealSize(label_).width,
           label_->position().y};
}

ShopItem::ShopItem(const VisibleElements* good, int playerLevel, bool spacer)
    : good_(good), playerLevel_(playerLevel), spacer_(spacer) {
    root_ = VisualObject<engine::Sprite>::Sprite(nullptr, itemRowFile(kDivider));
    if (!root_) return;
    const engine::Size visible = engine::Director::shared().visibleSize();
    // The rectangle spans the visible width and a fifth of the visible height, so 200 points on a
    // screen 1000 high.
    root_->FitToRectangle({0, 0}, visible.width, visible.height / 5, false);
    if (spacer_ || !good_) return;

    picture_ = VisualObject<engine::Sprite>::Sprite(root_.get(), good_->picturePath);
    if (picture_) picture_->RelateToParent(root_.get(), 0.08f, 8, 1, 12, false);

    title_ = VisualObject<engine::Label>::BMLabel(root_.get(), displayName(*good_), itemRowFile(kTitleFont));
    if (title_) {
        title_->setAnchorPoint({0, 0.5f});
        title_->RelateToParent(root_.get(), 0.15f, 10, kTitleWidth, 4, false);
        // Position and height are read after RelateToParent has laid out the title. The effects
        // start at its left end, one title height below its middle: a title 30 high at y 100 puts
        // them at y 70. Without a title they have no start and are left out.
        const float titleHeight = VisualObject<engine::Label>::GetRealSize(title_).height;
        addEffects({title_->position().x, title_->position().y - titleHeight});
    }
}

// Destroying `effects_` frees the MiniIcon objects but not their nodes, which they hold by plain
// pointer.
ShopItem::~ShopItem() = default;

// Uses `good_` and `root_` untested, so it may run only after the constructor's early returns.
void ShopItem::addEffects(engine::Vec2 start) {
    struct Effect {
        int value;
        bool shown;
        const char* icon;
        const std::string& description;
    };
    // The order is the index order of effect(), and the number of entries must match the size of
    // `effects_`, which bounds the loop. With the limit at 5, a satiety of -5 is shown while a
    // health of -5 is not.
    const Effect effects[] = {
        {good_->fun, good_->fun >= kShownEffect, "PictShopFun.png", good_->funDescription},
        {good_->satiety, std::abs(good_->satiety) >= kShownEffect, "PictShopHunger.png",
         good_->satietyDescription},
        {good_->health, good_->health >= kShownEffect, "PictShopHealth.png", good_->healthDescription},
        {good_->energy, good_->energy >= kShownEffect, "PictShopEnergy.png", good_->energyDescription},
    };
    engine::Vec2 next = start;
    for (std::size_t index = 0; index < effects_.size(); ++index) {
        const Effect& effect = effects[index];
        // A hidden effect leaves its slot null and `next` unmoved, so the shown ones close up
        // without holes.
        if (!effect.shown) continue;
        effects_[index] = std::make_unique<MiniIcon>(root_.get(), itemRowFile(effect.icon),
                                                     effectText(effect.value, effect.description),
                                                     itemRowFile(kEffectFont));
        effects_[index]->PutIcon(next);
        effects_[index]->GetEndPosition(next);
        next.x += kEffectGap;
    }
}

// Call it once per row, because each call builds new buttons and a new menu. A spacer row returns
// here and stays without buttons.
void ShopItem::setHandlers(engine::MenuCallback buy, engine::MenuCallback unlock) {
    if (spacer_ || !good_ || !root_) return;
    buyButton_ = VisualObject<engine::MenuItemImage>::MenuItem(itemRowFile(kBuyButton), std::move(buy));
    if (buyButton_) {
        buyButton_->RelateToParent(root_.get(), 0.9f, 7, 1, 10, false);
        coinIcon_ = VisualObject<engine::Sprite>::Sprite(buyButton_, itemRowFile(kCoin));
        if (coinIcon_) coinIcon_->RelateToParent(buyButton_, 0.25f, 0.5f, 0.4f, 0.4f, false);
        priceLabel_ = VisualObject<engine::Label>::BMLabel(buyButton_, std::to_string(good_->price),
                                                           itemRowFile(kRowPriceFont));
        if (priceLabel_) priceLabel_->RelateToParent(buyButton_, 0.67f, 0.5f, 0.6f, 0.6f, false);
    }
    // Both buttons are built whatever the level and are placed with the same arguments, so
    // changing state later is just a matter of swapping visibility.
    lockedButton_ =
        VisualObject<engine::MenuItemImage>::MenuItem(itemRowFile(kLockedButton), std::move(unlock));
    if (lockedButton_) {
        lockedButton_->RelateToParent(root_.get(), 0.9f, 7, 1, 10, false);
        levelLabel_ = VisualObject<engine::Label>::BMLabel(lockedButton_, std::to_string(good_->unlockLevel),
                                                           itemRowFile(kRowLevelFont));
        if (levelLabel_) levelLabel_->RelateToParent(lockedButton_, 0.5f, 0.5f, 0.5f, 0.5f, false);
    }
    menu_ = VisualObject<engine::Menu>::Menu(root_.get(), {buyButton_, lockedButton_});
    // Reaching the level is enough: with an unlock level of 5, a player at 4 sees the locked
    // button and a player at 5 can buy.
    if (playerLevel_ < good_->unlockLevel) {
        StateLocked();
    } else {
        StateUnlocked();
    }
}

// Has no effect before setHandlers, while both button pointers are still null.
void ShopItem::StateLocked() {
    if (buyButton_) buyButton_->setVisible(false);
    if (lockedButton_) lockedButton_->setVisible(true);
}

void ShopItem::StateUnlocked() {
    if (buyButton_) buyButton_->setVisible(true);
    if (lockedButton_) lockedButton_->setVisible(false);
}

void ShopItem::setPosition(engine::Vec2 position) {
    if (root_) root_->setPosition(position);
}

// The catalogue's row builder is defined with the row it builds, so the catalogue stays below the
// shop's screens.
std::unique_ptr<ShopItem> Goods::GetGood(const int& category, const int& row, const int& extra) const {
    // `extra` carries the player's level here. Even row 0, which becomes the spacer, needs a
    // description, as a null one ends the call without a row.
    const VisibleElements* good = GetRowDescription(category, row);
    if (!good) return nullptr;
    // The caller owns the returned row, but the row merely points at the catalogue's entry.
    return std::make_unique<ShopItem>(good, extra, row == 0);
}
