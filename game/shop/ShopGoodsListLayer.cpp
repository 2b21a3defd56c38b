/*
 * Shows the goods of one category as a table to buy from, with seven thin subclasses that differ
 * in the constants they hand to initList. initList stores those constants, loads the catalogue and
 * the stock, and then builds the frame, whose table asks back for rows. A row's button carries the
 * row number as its tag, and the buy and unlock handlers find the good from that tag and the
 * stored category. A purchase goes through the player and then refreshes the balance and the row's
 * stock count, while a locked good or a lack of coins leads to another screen.
 */
#include "game/shop/ShopGoodsListLayer.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/app/LayerNavigationController.h"
#include "game/app/PlatformBridge.h"
#include "game/logic/Coins.h"
#include "game/logic/LevelData.h"
#include "game/logic/Player.h"
#include "game/shop/ShopFrame.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopItemLockedLayer.h"
#include "game/shop/ShopUI.h"
#include "game/utility/UI.h"
#include "game/utility/Util.h"

namespace shop {
namespace {

using layer::LayerType;

// The badge's centre lies this far in from the right and bottom edges of the good's picture.
constexpr float kStockBadgeInset = 7.5f;
constexpr float kStockBadgeScale = 1.2f;
// The label is a child of the badge and takes on its scale too, so it shows at 0.65 * 1.2 = 0.78.
constexpr float kStockLabelScale = 0.65f;

template <typename List>
List* createList() {
    return engine::createAutoreleased<List>();
}

const layer::ScreenRegistration kDrinks(LayerType::SHOP_DRINKS_LIST,
                                        [] { return ShopDrinksListLayer::create(); });
const layer::ScreenRegistration kFruits(LayerType::SHOP_FRUITS_LIST,
                                        [] { return ShopFruitsListLayer::create(); });
const layer::ScreenRegistration kVegetables(LayerType::SHOP_VEGETABLES_LIST,
                                            [] { return ShopVegetablesListLayer::create(); });
const layer::ScreenRegistration kSweets(LayerType::SHOP_SWEETS_LIST,
                                        [] { return ShopSweetsListLayer::create(); });
const layer::ScreenRegistration kFastFood(LayerType::SHOP_FAST_FOOD_LIST,
                                          [] { return ShopFastFoodListLayer::create(); });
const layer::ScreenRegistration kSpecials(LayerType::SHOP_SPECIALS_LIST,
                                          [] { return ShopSpecialsListLayer::create(); });
const layer::ScreenRegistration kPotions(LayerType::SHOP_POTIONS_LIST,
                                         [] { return ShopPotionsListLayer::create(); });

// The cell a row's button sits in.
engine::Node* cellOf(engine::Node* node) {
    while (node && !dynamic_cast<engine::TableViewCell*>(node)) node = node->parent();
    // Null if the node is null or has no cell above it.
    return node;
}

}  // namespace

// The order matters: the title, the row count and the rows read kind_, goods_ and rotator_, so all
// three are set before initUI builds the table.
bool ShopGoodsListLayer::initList(const GoodsListKind& kind) {
    if (!Layer::init()) return false;
    // Copies the struct but not its strings: titleKey and stockType stay pointers and must outlive
    // the layer, as the literals and constants given by the subclasses do.
    kind_ = kind;
    goods_ = std::make_unique<Goods>(Goods::ImagePath.c_str(), Goods::FILE_NAME);
    rotator_ = Rotator::createWithConsumableType(kind.stockType);
    initUI();
    utility::UI::addCoinsPlusButton(this, [this](engine::MenuItem* item) { onCoinsPlusButton(item); });
    utility::UI::addIndicators(this);
    setKeypadEnabled(true);
    return true;
}

void ShopGoodsListLayer::initUI() {
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0, 0});
    setPosition(0, 0);
    // Shortens the table while it is being set up; this reloads it, so rows may be asked for from
    // here on.
    frame::keepAboveCounter(ShopUI<ShopGoodsListLayer>::createShopListUI(this, FREE_HEIGHT));
    frame::removeTopBarAndCoinsButton(this);
    shiftElements();
    addMainLabel();
}

void ShopGoodsListLayer::shiftElements() { frame::dropBarButtons(this, frame::BAR_BUTTONS_Z_ORDER); }

void ShopGoodsListLayer::addMainLabel() { frame::addTitle(this, kind_.titleKey); }

engine::TableView* ShopGoodsListLayer::table() const {
    // Null until initUI has built the table, or if the child with that tag is of another type.
    return dynamic_cast<engine::TableView*>(getChildByTag(frame::TABLE_TAG));
}

int ShopGoodsListLayer::numberOfCellsInTableView(engine::TableView*) { return kind_.cellCount; }

engine::Size ShopGoodsListLayer::tableCellSizeForIndex(engine::TableView*, int index) {
    return index == 0 ? SPACER_ROW_SIZE : ROW_SIZE;
}

engine::TableViewCell* ShopGoodsListLayer::tableCellAtIndex(engine::TableView* table, int index) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (cell) {
        // The cell comes back with the picture, badge and buttons of the row it showed before, and
        // these would lie under the new ones.
        cell->removeAllChildren();
    } else {
        cell = engine::TableViewCell::create();
    }
    // The level is read when the row is built, so a row already on show keeps its buy or locked
    // button until it is built again.
    std::unique_ptr<ShopItem> row =
        goods_->GetGood(kind_.category, index, logic::LevelData::shared()->getLevel());
    // A catalogue short of goods leaves the row empty.
    if (!row || !row->GetSprite()) return cell;
    row->setHandlers(this, &ShopGoodsListLayer::onBuyButton, &ShopGoodsListLayer::onUnlockButton);
    // Row 0 is the spacer and has nothing to buy, so its buttons get no tag and it gets no stock
    // badge.
    if (index >= 1) {
        for (engine::MenuItemSprite* button : {row->buyButton(), row->lockedButton()}) {
            if (!button) continue;
            // The handlers know the row by this tag alone. It has to be set at every build, since
            // a cell may serve different rows in turn.
            button->setTag(index);
            if (engine::Node* pressed = button->selectedImage())
                pressed->setScale(utility::UI::SELECTED_SCALE);
        }
    }
    engine::Sprite* root = row->GetSprite();
    root->setAnchorPoint({0, 0});
    root->setPosition(0, 0);
    // The cell keeps the sprite; the ShopItem itself is freed on return, so no pointer to it may
    // be kept.
    cell->addChild(root);

    engine::Sprite* picture = row->picture();
    if (index >= 1 && picture) {
        engine::Sprite* badge = engine::Sprite::create(utility::fullPathForFilename(STOCK_BADGE_PICTURE));
        if (badge) {
            // On a picture 64 points wide the badge is centred at 56.5, 7.5.
            badge->setPosition(picture->contentSize().width - kStockBadgeInset, kStockBadgeInset);
            badge->setScale(kStockBadgeScale);
            picture->addChild(badge);
            // Rows count from 1 after the spacer and the stock from 0, so row 3 shows the count at
            // 2.
            const std::string count = std::to_string(rotator_->consumableCount(index - 1));
            if (engine::Label* label =
                    engine::Label::create(count, utility::fullPathForFilename(STOCK_FONT))) {
                label->setScale(kStockLabelScale);
                label->setPosition(badge->contentSize().width / 2, badge->contentSize().height / 2);
                // The tag lets onBuyButton find the label again without building the row anew.
                badge->addChild(label, 1, STOCK_LABEL_TAG);
            }
        }
    }
    return cell;
}

// Buys one good and updates the screen in place. Too few coins opens the coin packs with this list
// on the back stack; any other outcome but Done leaves the screen as it is.
void ShopGoodsListLayer::onBuyButton(engine::MenuItem* sender) {
    const int row = sender->tag();
    const VisibleElements* good = goods_->GetRowDescription(kind_.category, row);
    // Rows below 1 are refused because row - 1 is used as a stock index further down.
    if (!good || row < 1) return;
    const logic::Player::Outcome outcome = logic::Player::shared().buy(*good);
    if (outcome == logic::Player::Outcome::TooFewCoins) {
        frame::open(this, kind_.type, LayerType::SHOP_COINS_LIST);
        return;
    }
    if (outcome != logic::Player::Outcome::Done) return;
    frame::showBalance(this);
    // The search starts at the sender's own cell: every row's label has the same tag, so a search
    // from the screen could hit another row. If nothing is found, the count is simply not redrawn.
    if (auto* stock =
            dynamic_cast<engine::Label*>(utility::Util::getChildByTag(STOCK_LABEL_TAG, cellOf(sender)))) {
        stock->setString(std::to_string(rotator_->consumableCount(row - 1)));
    }
}

void ShopGoodsListLayer::onUnlockButton(engine::MenuItem* sender) {
    // These statics tell the locked screen which good was tapped, so they are set before the
    // transition starts. sItem is cleared so that no item from an earlier use stays in place.
    ShopItemLockedLayer::sItem = nullptr;
    ShopItemLockedLayer::s_goods_category = kind_.category;
    ShopItemLockedLayer::s_shopitem_index = sender->tag();
    frame::open(this, kind_.type, LayerType::SHOP_ITEM_LOCKED);
}

void ShopGoodsListLayer::onCoinsPlusButton(engine::MenuItem*) {
    frame::open(this, kind_.type, LayerType::SHOP_COINS_LIST);
    sendFlurryEvent("CoinsPlusButton");
}

void ShopGoodsListLayer::keyBackClicked() { utility::UI::onBackButtonClick(this); }

ShopDrinksListLayer* ShopDrinksListLayer::create() { return createList<ShopDrinksListLayer>(); }
// The type must be the one this class is registered under above, because it is what goes on the
// back stack when another screen opens. The cell number counts the spacer: 9 means eight drinks,
// in rows 1 to 8 with stock indices 0 to 7.
bool ShopDrinksListLayer::init() {
    return initList({LayerType::SHOP_DRINKS_LIST, GOODS_PLIST_CATEGORY, TABLE_CELL_NUMBER, "Shop_10",
                     Goods::CONSUMABLE_FOOD_DRINKS});
}

ShopFruitsListLayer* ShopFruitsListLayer::create() { return createList<ShopFruitsListLayer>(); }
bool ShopFruitsListLayer::init() {
    return initList({LayerType::SHOP_FRUITS_LIST, GOODS_PLIST_CATEGORY, TABLE_CELL_NUMBER, "Shop_12",
                     Goods::CONSUMABLE_FOOD_FRUITS});
}

ShopVegetablesListLayer* ShopVegetablesListLayer::create() { return createList<ShopVegetablesListLayer>(); }
bool ShopVegetablesListLayer::init() {
    return initList({LayerType::SHOP_VEGETABLES_LIST, GOODS_PLIST_CATEGORY, TABLE_CELL_NUMBER, "Shop_14",
                     Goods::CONSUMABLE_FOOD_VEGETABLES});
}

ShopSweetsListLayer* ShopSweetsListLayer::create() { return createList<ShopSweetsListLayer>(); }
bool ShopSweetsListLayer::init() {
    return initList({LayerType::SHOP_SWEETS_LIST, GOODS_PLIST_CATEGORY, TABLE_CELL_NUMBER, "Shop_13",
                     Goods::CONSUMABLE_FOOD_SWEETS});
}

ShopFastFoodListLayer* ShopFastFoodListLayer::create() { return createList<ShopFastFoodListLayer>(); }
// The shortest list, with 7 cells for six goods. The category picks the goods from the catalogue
// and the last value picks their stock, so the two have to name the same group.
bool ShopFastFoodListLayer::init() {
    return initList({LayerType::SHOP_FAST_FOOD_LIST, GOODS_PLIST_CATEGORY, TABLE_CELL_NUMBER, "Shop_11",
                     Goods::CONSUMABLE_FOOD_FASTFOOD});
}

ShopSpecialsListLayer* ShopSpecialsListLayer::create() { return createList<ShopSpecialsListLayer>(); }
bool ShopSpecialsListLayer::init() {
    return initList({LayerType::SHOP_SPECIALS_LIST, GOODS_PLIST_CATEGORY, TABLE_CELL_NUMBER, "Shop_15",
                     Goods::CONSUMABLE_FOOD_SPECIALS});
}

ShopPotionsListLayer* ShopPotionsListLayer::create() { return createList<ShopPotionsListLayer>(); }
// Potions use the same screen as the food lists, but have no card in the food menu.
bool ShopPotionsListLayer::init() {
    return initList({LayerType::SHOP_POTIONS_LIST, GOODS_PLIST_CATEGORY, TABLE_CELL_NUMBER, "Shop_9",
                     Goods::CONSUMABLE_POTIONS});
}

}  // namespace shop
