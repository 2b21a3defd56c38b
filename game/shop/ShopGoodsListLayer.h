#pragma once

#include <memory>

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/TableView.h"
#include "game/app/LayerType.h"
#include "game/location/Rotator.h"
#include "game/logic/Goods.h"

namespace shop {

// What tells one goods list from another.
struct GoodsListKind {
    layer::LayerType type;
    int category;   // GOODS_PLIST_CATEGORY
    int cellCount;  // TABLE_CELL_NUMBER: the spacer row and one row per good
    const char* titleKey;
    const char* stockType;  // the carousel type that holds the stock of these goods
};

// A list of the goods of one category to buy into the player's stock: under the meters, the coins
// button and the title, a table whose first row is a thin spacer and whose other rows each show a
// good with its picture, stock, effects and a buy button, or a locked button while the player's
// level is below the good's. The seven lists are this screen with their own constants.
class ShopGoodsListLayer : public engine::Layer,
                           public engine::TableViewDataSource,
                           public engine::TableViewDelegate {
public:
    static constexpr int STOCK_LABEL_TAG = 50021;
    static constexpr float FREE_HEIGHT = 180;
    static constexpr engine::Size SPACER_ROW_SIZE{540, 10};
    static constexpr engine::Size ROW_SIZE{540, 80};
    static constexpr const char* STOCK_BADGE_PICTURE = "shop/shopList/BackAmount.png";
    static constexpr const char* STOCK_FONT = "fonts/FoodAmount.fnt";

    bool initList(const GoodsListKind& kind);
    const GoodsListKind& kind() const { return kind_; }

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

    // The sender is a row's button, tagged with its row.
    void onBuyButton(engine::MenuItem* sender);
    void onUnlockButton(engine::MenuItem* sender);
    void onCoinsPlusButton(engine::MenuItem* sender);
    void keyBackClicked() override;

    engine::TableView* table() const;
    const Rotator& stock() const { return *rotator_; }

private:
    void initUI();
    void shiftElements();
    void addMainLabel();

    GoodsListKind kind_{};
    std::unique_ptr<Goods> goods_;
    std::unique_ptr<Rotator> rotator_;
};

class ShopDrinksListLayer : public ShopGoodsListLayer {
public:
    static constexpr int GOODS_PLIST_CATEGORY = Goods::CATEGORY_DRINKS;
    static constexpr int TABLE_CELL_NUMBER = 9;
    static ShopDrinksListLayer* create();
    bool init() override;
};

class ShopFruitsListLayer : public ShopGoodsListLayer {
public:
    static constexpr int GOODS_PLIST_CATEGORY = Goods::CATEGORY_FRUITS;
    static constexpr int TABLE_CELL_NUMBER = 11;
    static ShopFruitsListLayer* create();
    bool init() override;
};

class ShopVegetablesListLayer : public ShopGoodsListLayer {
public:
    static constexpr int GOODS_PLIST_CATEGORY = Goods::CATEGORY_VEGETABLES;
    static constexpr int TABLE_CELL_NUMBER = 8;
    static ShopVegetablesListLayer* create();
    bool init() override;
};

class ShopSweetsListLayer : public ShopGoodsListLayer {
public:
    static constexpr int GOODS_PLIST_CATEGORY = Goods::CATEGORY_SWEETS;
    static constexpr int TABLE_CELL_NUMBER = 10;
    static ShopSweetsListLayer* create();
    bool init() override;
};

class ShopFastFoodListLayer : public ShopGoodsListLayer {
public:
    static constexpr int GOODS_PLIST_CATEGORY = Goods::CATEGORY_FAST_FOOD;
    static constexpr int TABLE_CELL_NUMBER = 7;
    static ShopFastFoodListLayer* create();
    bool init() override;
};

class ShopSpecialsListLayer : public ShopGoodsListLayer {
public:
    static constexpr int GOODS_PLIST_CATEGORY = Goods::CATEGORY_SPECIALS;
    static constexpr int TABLE_CELL_NUMBER = 9;
    static ShopSpecialsListLayer* create();
    bool init() override;
};

class ShopPotionsListLayer : public ShopGoodsListLayer {
public:
    static constexpr int GOODS_PLIST_CATEGORY = Goods::CATEGORY_POTIONS;
    static constexpr int TABLE_CELL_NUMBER = 8;
    static ShopPotionsListLayer* create();
    bool init() override;
};

}  // namespace shop
